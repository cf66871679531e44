/*
 * Turns touches into taps. A press takes the focus and shrinks the button; later touches count
 * only while it has that focus, until the finger slides off or the touch ends. The behaviour then
 * decides whether the callback comes at once or after a bounce. In both cases the focus is free
 * before the callback runs.
 */
#include "components/buttons/round_button.h"

namespace nuffo {
namespace {

constexpr double kDiameter = 53;
constexpr double kPressedScale = 0.9;
constexpr auto kReleaseTimer = "release";

BounceSteps five_beats(double dip, double rise) {
    return {{70ms, 1}, {70ms, dip}, {70ms, rise}, {40ms, 0.95}, {40ms, 1}};
}
// The sum of the five steps above, 70 + 70 + 70 + 40 + 40. The release timer relies on it, so
// change them together.
constexpr Millis kFiveBeatsTime = 290ms;

}  // namespace

RoundButton::RoundButton(Group& parent, const Params& params, TouchBehaviour behaviour)
    : GameObject(parent, params.at), callback(params.callback), behaviour_(behaviour) {
    back_.set_scale(params.scale);
    front_.set_scale(params.scale);
    show_pressed(false);
    on_touch([this](const Touch& event) { touch(event); });
}

void RoundButton::tap() {
    send_touch(Touch::synthetic(Touch::Phase::began));
    send_touch(Touch::synthetic(Touch::Phase::ended));
}

Picture& RoundButton::add_icon(std::string_view name) {
    return front_.add_picture("images/ui/buttons/" + std::string(name), {kDiameter, kDiameter});
}

void RoundButton::show_pressed(bool pressed) {
    pressed_base_.visible = pressed;
    base_.visible = !pressed;
}

void RoundButton::wobble(Callback on_end) {
    stop_bounce(*this);
    bounce(*this, five_beats(0.8, 1.1), {.callback = std::move(on_end)});
}

void RoundButton::touch(const Touch& touch) {
    if (touch.began()) return press();
    // Without the focus the finger came from elsewhere or has already slid off, and coming back
    // does not revive the tap.
    if (!has_focus()) return;
    if (touch.moved()) {
        // Measured with the scale of the pictures, not the button's own, so the shrinking of a
        // press does not narrow the circle. At scale 1 the limit is 26.5.
        if (distance(touch.position, to_screen()) >= kDiameter * front_.scale.x / 2) slide_off(touch);
        return;
    }
    show_pressed(false);
    if (behaviour_ == TouchBehaviour::bounce_release || behaviour_ == TouchBehaviour::plain_bounce_release) {
        release_after_bounce();
    } else {
        release_at_once();
    }
}

void RoundButton::press() {
    take_focus();
    sounds().button_sound();
    // A press during the release bounce drops the callback still to come, so two quick taps call
    // back once.
    cancel_timer(kReleaseTimer);
    if (!dont_cancel_bounce_) stop_bounce(*this);
    set_scale(kPressedScale);
    show_pressed(swaps_base());
}

void RoundButton::slide_off(const Touch& touch) {
    show_pressed(false);
    set_scale(1);
    release_focus();
    if (moved_off_callback) moved_off_callback(touch);
}

// The tap ends on a timer of its own, since another bounce may replace this one, and the focus must still be freed.
void RoundButton::release_after_bounce() {
    bounce(*this, five_beats(0.9, 1));
    cancel_timer(kReleaseTimer);
    // One tick longer than the bounce, so that the callback finds it finished.
    after(kReleaseTimer, kFiveBeatsTime + kTick, [this] {
        release_focus();
        if (callback) callback();
    });
}

// The button lets go first, so that a callback that fails or takes the focus leaves it at rest.
void RoundButton::release_at_once() {
    set_scale(1);
    release_focus();
    if (!callback) return;
    // Reached only with a callback set: a one_shot button without one keeps listening.
    if (behaviour_ == TouchBehaviour::one_shot) remove_touch();
    callback();
}

bool RoundButton::swaps_base() const {
    return behaviour_ != TouchBehaviour::plain_bounce_release && behaviour_ != TouchBehaviour::drag_through;
}

}  // namespace nuffo
