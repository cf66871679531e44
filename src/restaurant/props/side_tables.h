#pragma once

#include "engine/display/group.h"

namespace nuffo {

// The low table that the lamp, the pencils and the aquarium each stand on. Its top is centred 23 above `at`.
inline void add_low_table(Group& layer, Vec2 at) {
    layer.add_picture("images/main_scene/mini_tables/table.png", {145, 105}, at);
}

inline void add_low_table_on_rug(Group& layer, Vec2 at) {
    layer.add_picture("images/main_scene/mini_tables/table_rug.png", {155, 80}, at + Vec2{0, 30});
    add_low_table(layer, at);
}

}  // namespace nuffo
