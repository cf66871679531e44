#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class RoundButton;

// The dinner bell, which ends the decorating. It brings a next button that does the same, and rings only once.
class Bell : public GameObject {
public:
    struct Params {
        Vec2 at{};
        Group* ui = nullptr;  // gets the next button
        Callback on_touch{};
        Callback on_rung{};
    };

    Bell(Group& parent, const Params& params);

    void enable_touch();
    bool listening() const { return takes_touch(); }
    // Does nothing unless it is listening.
    void press();

private:
    Picture& add_part(std::string_view name, Vec2 size, double y, Vec2 part_anchor = kCentre);
    void show_pressed(bool pressed);

    Params params_;
    Picture& base_ = add_part("bell_base.png", {75, 60}, -10);
    Picture& ring_ = add_part("bell_ring.png", {60, 55}, -55, kTopCentre);
    Picture& up_ = add_part("bell_up.png", {25, 30}, -50);
    Picture& down_ = add_part("bell_down.png", {25, 30}, -55);
    RoundButton& next_button_;
};

}  // namespace nuffo
