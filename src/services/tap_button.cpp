/*
 * Turns touches into taps: touch() follows a finger by holding the focus, and tap() disables the
 * button, bounces it and runs the action at the end.
 */
#include "services/tap_button.h"

namespace nuffo {

// The header declares picture before params_, so params is still whole when the picture is made
// from it.
TapButton::TapButton(Group& parent, Params params)
    : GameObject(parent, params.at), picture(add_picture(params.picture, params.size)), params_(std::move(params)) {
    on_touch([this](const Touch& event) { touch(event); });
}

void TapButton::tap() {
    enabled = false;
    sounds().button_sound();
    bounce(*this, params_.bounce, {.flipped = scale.x < 0 ? -1.0 : 1.0, .callback = [this] {
                                       // Enabled before the action runs, so an action that
                                       // disables the button has the last word.
                                       enabled = true;
                                       if (params_.action) params_.action();
                                   }});
}

void TapButton::touch(const Touch& touch) {
    if (!enabled) return;
    if (touch.began()) {
        if (params_.check_enabled && !params_.check_enabled()) return;
        take_focus();
        if (params_.on_began) params_.on_began();
    }
    if (!has_focus() || !touch.released()) return;
    release_focus();
    if (params_.on_released) params_.on_released();
    if (!touch.has_position || bounds().contains(touch.position)) tap();
}

}  // namespace nuffo
