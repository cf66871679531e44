/*
 * Draws a button from one or two looks and turns a touch into its callbacks. Focus marks a press
 * under way: touch() takes it at the start, ignores later phases without it, and lets
 * show_pressed() swap the looks as the finger leaves and returns.
 */
#include "engine/widgets/stock_button.h"

namespace nuffo {

// add_look() reads `params_`, which must therefore stay declared before the two looks.
StockButton::StockButton(Group& parent, const Params& params)
    : Group(parent, params.at),
      params_(params),
      normal_(add_look(params.normal)),
      pressed_look_(params.pressed ? &add_look(*params.pressed) : nullptr) {
    if (!params.label.empty()) set_label(params.label);
    show_pressed(false);
    on_touch([this](const Touch& event) { return touch(event); });
}

void StockButton::set_label(std::string text) {
    if (!label_) label_ = &add_text({}, params_.label_style);
    label_->set_text(std::move(text));
}

Node& StockButton::add_look(const Look& look) {
    if (!look.picture.empty()) return add_picture(look.picture, params_.size);
    auto& shape = add<Shape>(params_.size, Vec2{}, look.fill, params_.corner_radius);
    shape.stroke_width = params_.stroke_width;
    shape.stroke_color = look.stroke;
    return shape;
}

bool StockButton::touch(const Touch& touch) {
    if (touch.began() && enabled) take_focus();
    if (!has_focus()) return touch.began();
    if (touch.released()) release_focus();
    if (params_.on_event) params_.on_event(touch);

    // Measured on the normal look even while that is hidden, so the target stays the same. Focus
    // is already released on the last phase, which brings the normal look back.
    const bool inside = !touch.has_position || normal_.extent().contains(from_screen(touch.position));
    show_pressed(inside && has_focus());
    // `on_event` may have destroyed the button, hence alive().
    if (alive() && touch.phase == Touch::Phase::ended && inside && params_.on_release) params_.on_release();
    return true;
}

void StockButton::show_pressed(bool pressed) {
    pressed_ = pressed;
    if (!pressed_look_) return;
    pressed_look_->visible = pressed;
    normal_.visible = !pressed;
    if (label_) label_->color = (pressed ? *params_.pressed : params_.normal).label.value_or(params_.label_style.color);
}

}  // namespace nuffo
