/*
 * Turns a press into a click: `touch` follows the finger, `tap` shuts the layer and bounces, and
 * `act` opens it again and runs the action when the bounce ends.
 */
#include "components/popups/popup_button.h"

namespace nuffo {
namespace {

constexpr std::string_view kPressTween = "press";

}  // namespace

PopupButton::PopupButton(Group& parent, PopupLayer& layer, const Params& params)
    : GameObject(parent, params.at),
      layer_(layer),
      params_(params),
      picture_(add_picture(params.picture, params.size)) {
    on_touch([this](const Touch& event) { touch(event); });
}

void PopupButton::tap() {
    if (!layer_.is_enabled()) return;
    layer_.enable(false);
    play_sound("button_sound");
    bounce(*this, {{80ms, 1.1}, {70ms, 0.9}, {60ms, 1}}, {.callback = [this] { act(); }, .name = kPressTween});
}

void PopupButton::touch(const Touch& touch) {
    if (touch.began() && layer_.is_enabled()) take_focus();
    if (!has_focus()) return;
    // Focus is given back before the layer is checked, so a layer shut during the press cannot
    // leave it held.
    if (touch.released()) release_focus();
    if (!layer_.is_enabled()) return;
    const bool inside = !touch.has_position || bounds().contains(touch.position);
    show_held(inside && !touch.released());
    // A press that is released in another phase lets go of the button but does not click.
    if (inside && touch.phase == Touch::Phase::ended) tap();
}

void PopupButton::show_held(bool held) {
    // Moves that leave the state as it was stop here, so they do not restart the tween.
    if (std::exchange(held_, held) == held) return;
    if (!params_.pressed_picture.empty()) picture_.set_file(held ? params_.pressed_picture : params_.picture);
    cancel_transition(kPressTween);
    animate(kPressTween).to({.scale = held ? 0.95 : 1}, 40ms);
}

// The layer comes back first: an action that fails must not leave the whole scene deaf.
void PopupButton::act() {
    layer_.enable(true);
    params_.action();
}

}  // namespace nuffo
