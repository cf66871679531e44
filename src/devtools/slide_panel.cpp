/*
 * Builds a panel that slides in from the right edge of the screen and follows the finger while its
 * handle is dragged. The constructor and a released handle both go through show, which picks the
 * target, records the state and then jumps or tweens there. The panel's x is the frame's left
 * edge, so the open and the parked place differ in that one number.
 */
#include "devtools/slide_panel.h"

namespace nuffo {
namespace {

constexpr double kSpeed = 0.75;  // units a millisecond
constexpr double kMargin = 20;   // around the frame
constexpr Vec2 kHandleSize{15, 50};
constexpr double kSwipe = 50;
constexpr double kTap = 2;
constexpr double kStroke = 3;

// A screen of 480 by 320 gives a frame of 440 by 280.
Vec2 frame_size(const Rect& screen) { return screen.size() - Vec2{2 * kMargin, 2 * kMargin}; }

Shape& add_outlined(Group& group, Vec2 size, double corner, Color fill, Color stroke, Vec2 at, Vec2 anchor) {
    Shape& shape = group.add<Shape>(size, at, fill, corner);
    shape.anchor = anchor;
    shape.stroke_width = kStroke;
    shape.stroke_color = stroke;
    return shape;
}

}  // namespace

SlidePanel::SlidePanel(Group& parent, const Params& params)
    : GameObject(parent, {0, kContentCentre.y}),
      bg(add_group()),
      menu_layer(add_group()),
      frame(add_outlined(bg, frame_size(engine().screen().whole), 10, params.colors.bg, params.colors.stroke, {},
                         kCentreLeft)),
      handle_group(bg.add_group({-2, params.handle_y})),
      handle(add_outlined(handle_group, kHandleSize, kHandleSize.x / 2, params.colors.handle, params.colors.stroke, {},
                          kCentreRight)),
      menu(menu_layer.add<ScrollView>({
          .size = frame.size - params.menu_inset,
          .at = Vec2{10, -frame.size.y / 2 + 10} + (frame.size - params.menu_inset) / 2,
          .margin_start = params.menu_margin_start,
          .margin_end = params.menu_margin_end,
      })),
      params_(params) {
    Text& logo = handle_group.add_text("DEV", {.font = Font::bold, .size = 8, .color = params.colors.logo},
                                       {-kHandleSize.x / 2, 0});
    logo.rotation = 270;
    on_touch(frame, [](const Touch&) {});
    on_touch(handle, [this](const Touch& touch) { touch_handle(touch); });
    show(false, true);
}

// Far enough that the frame's outline, which straddles its edge, stays off the screen too.
double SlidePanel::parked_x() const { return engine().screen().whole.right + kStroke / 2; }

// The open frame ends 10 units beyond the screen: with the screen's right at 240 and a frame 440
// wide, x is -190 and the frame's right edge is at 250.
double SlidePanel::open_x() const { return engine().screen().whole.right - frame.size.x + 10; }

double SlidePanel::handle_y(bool open) const {
    return open && params_.handle_to_top ? -frame.size.y / 2 + kHandleSize.y / 2 : params_.handle_y;
}

void SlidePanel::show(bool open, bool immediate) {
    cancel_transition("slide");
    cancel_transition("handle slide");
    const double target = open ? open_x() : parked_x();
    // Set before the slide begins, so shown() tells where the panel is going, not where it is.
    shown_ = open;
    to_front();
    if (immediate) {
        position.x = target;
        handle_group.position.y = handle_y(open);
        return;
    }
    // The time follows the distance left, so a start from half-way is shorter: 300 units take 400
    // ms. The handle gets the same time, and both arrive together.
    const Millis time{std::abs(position.x - target) / kSpeed};
    animate("slide").to({.x = target}, time, Ease::out_bounce);
    animate(handle_group, "handle slide").to({.y = handle_y(open)}, time, Ease::out_bounce);
}

void SlidePanel::touch_handle(const Touch& touch) {
    // Measured in the parent's space, because the panel's own space moves along with the drag.
    const auto finger = [&](Vec2 point) { return parent()->from_screen(point).x; };
    if (touch.began() && touch.has_position) {
        cancel_transition("slide");
        handle.take_focus();
        grip_ = finger(touch.position) - position.x;
    }
    // The focus is taken where `grip_` is set, so a move or release that had no such beginning is
    // ignored.
    if (!handle.has_focus()) return;
    if (touch.moved() && touch.has_position) {
        position.x = std::clamp(finger(touch.position) - grip_, open_x(), parked_x());
    }
    if (touch.released()) {
        handle.release_focus();
        // A drag to the left opens it and one to the right parks it; a tap switches; anything between goes back.
        const double swipe = touch.has_position ? finger(touch.start) - finger(touch.position) : (kTap + kSwipe) / 2;
        // A release without a position counts as (2 + 50) / 2 = 26, between the two limits, so the
        // panel returns to the state it had.
        if (std::abs(swipe) >= kSwipe) {
            show(swipe > 0);
        } else if (std::abs(swipe) <= kTap) {
            show(!shown_);
        } else {
            show(shown_);
        }
    }
}

}  // namespace nuffo
