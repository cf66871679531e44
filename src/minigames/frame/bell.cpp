/*
 * Plays the bell that ends the decorating, where the bell and its next button both lead to press.
 * A press calls on_touch at once, and on_rung follows when the ring has stopped shaking.
 */
#include "minigames/frame/bell.h"

#include "components/buttons/icon_buttons.h"
#include "foundation/layout.h"

namespace nuffo {

Bell::Bell(Group& parent, const Params& params)
    : GameObject(parent, params.at),
      params_(params),
      next_button_(params.ui->add<NextButton>({.at = next_button_pos(engine())})) {
    show_pressed(false);
    animate(next_button_).wait(400ms).from({.scale = 0.0001}, 500ms, Ease::out_bounce);
}

void Bell::enable_touch() {
    next_button_.callback = [this] { press(); };
    on_touch([this](const Touch& touch) {
        if (touch.began()) press();
    });
}

void Bell::press() {
    if (!listening()) return;
    // Comes first because next_button_ keeps its callback: with the touch gone, listening() turns
    // false and a second press stops at the check above.
    remove_touch();
    params_.on_touch();
    show_pressed(true);
    play_sound("dinner_bell");
    shake(ring_, {.angle = 30, .time = 250ms, .loops = 5, .angle_decrease_factor = 0.1, .callback = [this] {
                      show_pressed(false);
                      params_.on_rung();
                  }});
}

Picture& Bell::add_part(std::string_view name, Vec2 size, double y, Vec2 part_anchor) {
    return add_picture("images/mini_games/decoration/" + std::string(name), size, {0, y}, part_anchor);
}

void Bell::show_pressed(bool pressed) {
    up_.visible = !pressed;
    down_.visible = pressed;
}

}  // namespace nuffo
