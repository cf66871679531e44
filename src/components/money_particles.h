#pragma once

#include "engine/particles/particles.h"

namespace nuffo {

// The five coloured stars that particles choose from, 85 x 85.
std::vector<std::string> star_pictures();

ParticlePreset money_burst_particles();

// That burst with its sound, for something served, grown or finished. There is one emitter for it: while that is
// still firing, a call only moves it and plays the sound again.
Emitter& shoot_money_particles(Group& layer, Vec2 at);

}  // namespace nuffo
