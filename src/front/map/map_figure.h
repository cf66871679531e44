#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// A picture that stands on the map, centred on its group's origin. It wobbles while it waits, and squashes
// towards its feet.
class MapFigure : public InGame<Picture> {
public:
    MapFigure(Group& parent, std::string_view file, Vec2 size);

    void start_hint();
    // Leaves it at its present scale.
    void stop_hint() { stop_bounce(*this, scale); }
    // A hop of 900 ms, after which it wobbles again.
    void jump_animation(double squash, Callback on_landed);
};

}  // namespace nuffo
