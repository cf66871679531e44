#pragma once

#include "foundation/game_object.h"

namespace nuffo {

enum class TouchBehaviour {
    bounce_release,        // calls back after a bounce
    plain_bounce_release,  // the same, without showing the pressed base
    instant_release,       // calls back at the release
    drag_through,          // the same, without the pressed base; a finger that leaves is passed on
    one_shot,              // calls back at the release, and never reacts again
};

// A round base with an icon. A press clicks and shrinks it; the tap counts if the finger stays inside the circle
// until the touch ends or is cancelled.
class RoundButton : public GameObject {
public:
    struct Params {
        Vec2 at{};
        double scale = 1;  // of its pictures; the button's own scale belongs to its animations
        Callback callback{};
    };

    RoundButton(Group& parent, const Params& params, TouchBehaviour behaviour);

    Callback callback;
    // For `drag_through`: gets the touch with which the finger left, when the focus is already free.
    std::function<void(const Touch&)> moved_off_callback;

    // A whole tap, with its click and its bounce.
    void tap();

protected:
    Picture& add_icon(std::string_view name);
    void show_pressed(bool pressed);
    // A wobble that draws the eye to the button.
    void wobble(Callback on_end = {});

    bool dont_cancel_bounce_ = false;
    Group& back_ = add_group();
    Group& front_ = add_group();

private:
    void touch(const Touch& touch);
    void press();
    void slide_off(const Touch& touch);
    void release_after_bounce();
    void release_at_once();
    bool swaps_base() const;

    TouchBehaviour behaviour_;
    Picture& pressed_base_ = add_icon("button_active.png");
    Picture& base_ = add_icon("button_unactive.png");
};

}  // namespace nuffo
