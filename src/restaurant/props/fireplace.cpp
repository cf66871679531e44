/*
 * Lights and puts out the oven's fire, keeping the crackle's handle so that put_out() can fade the
 * sound that light() began.
 */
#include "restaurant/props/fireplace.h"

namespace nuffo {

Fireplace::Fireplace(Group& parent, const Site& site) : Prop(parent, site.at) {
    glow_.color = Color::hex(0xff4646);
    glow_.set_scale(0.0001);
    const auto toggle = [this, no_touch = site.no_touch](const Touch&) {
        if (no_touch) return;
        // Lighting again while the glow shrinks must drop the pending step that hides it, or the
        // new fire would lose its glow.
        cancel_transition("set_glow");
        is_burning_ = !is_burning_;
        is_burning_ ? light() : put_out();
    };
    on_press(front.add_touch_area({130, 110}),
             {.began = toggle, .captures = false, .hand_over_log = "fireplace send focus to market"});
}

void Fireplace::light() {
    crackle_ = play_sound("fireplace", {.loops = kForever, .channel = channel::kFireplace, .fade_in = 300ms});
    glow_.visible = true;
    waver(glow_, {0.08, 10, 2});
    animate(glow_, "set_glow").to({.scale = 0.7, .alpha = 1}, 500ms, Ease::out_sine);
}

void Fireplace::put_out() {
    crackle_.fade_out(250ms);
    // Ends the waver that light() set.
    glow_.effect = {};
    animate(glow_, "set_glow").to({.scale = 0.01, .alpha = 0}, 500ms, Ease::in_sine).then([this] {
        glow_.visible = false;
    });
}

}  // namespace nuffo
