#pragma once

#include "engine/particles/particles.h"

namespace nuffo {

// Throws twenty drops of the sauce of one kind of pancakes into the air. The first call in a scene settles their look.
void splash_drops(Group& layer, Vec2 at, int pancake_variant, Vec2 drop_size);

}  // namespace nuffo
