/*
 * Lights and bounces the to-do button, and supplies the hidden glow that PresentButton uses too.
 */
#include "components/buttons/todo_button.h"

#include "components/glow_pair.h"

namespace nuffo {

TodoButton::TodoButton(Group& parent, const Params& params)
    : RoundButton(parent, params, TouchBehaviour::instant_release), shine_(add_hud_shine(back_)) {
    add_icon("to_do.png");
}

void TodoButton::collect_anim() {
    set_shine_visible(true);
    // An order that arrives while the glow is on restarts its 1000ms. The bounce below also takes
    // 1000ms, so both end together.
    cancel_timer("hide_shine");
    after("hide_shine", 1000ms, [this] { set_shine_visible(false); });
    show_pressed(true);
    stop_bounce(*this);
    bounce(*this, {{250ms, 1.1}, {250ms, 1}, {250ms, 1.05}, {250ms, 1}}, {.callback = [this] { show_pressed(false); }});
}

void TodoButton::bounce_hint() {
    // The wobble may cut off the bounce of collect_anim, so it puts the normal base back itself.
    wobble([this] { show_pressed(false); });
}

Group& add_hud_shine(Group& layer) {
    Group& shine = layer.add<GlowPair>({.shine_size = 80, .ring_divisor = 1.75});
    shine.visible = false;
    return shine;
}

}  // namespace nuffo
