#pragma once

#include "foundation/game_object.h"

namespace nuffo {

inline constexpr double kMapWidth = 2430;

// Scrolls the map sideways: under the finger, after a fling, or to a place that it is told.
class MapWrapper : public GameObject {
public:
    explicit MapWrapper(Group& parent);

    // What moves, and takes the touches that nothing on the map consumes. Its y 0 is the middle of the screen.
    Group& back() const { return back_; }

    // The first slide; the finger moves the map only after it.
    void open_on(double x);
    // Brings the map's `x` as near to the middle of the screen as the map's ends allow.
    Tween set_position(double x, Millis time = 500ms);

private:
    void touch(const Touch& touch);
    Tween slide(double offset, Millis time, Ease ease);
    double within_limits(double offset) const { return std::clamp(offset, screen().width() - kMapWidth, 0.0); }

    Group& back_ = add_group();
    double grab_offset_ = 0;
    Millis grab_time_{};
};

}  // namespace nuffo
