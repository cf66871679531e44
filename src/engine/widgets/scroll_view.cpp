/*
 * Turns the finger's movement along one axis into the position of the content group, and carries
 * the motion on after release. touch() drags and measures speed, glide() slows it tick by tick,
 * and settle() ends in scroll_to(), which springs back if needed and reports the rest. Glide and
 * spring are both held in `motion_`, so a new touch can stop whichever is running.
 */
#include "engine/widgets/scroll_view.h"

namespace nuffo {
namespace {

constexpr double kGiveBeyondEnd = 0.5;
constexpr double kFrictionBeyondEnd = 0.5;
constexpr double kTopSpeed = 40;
constexpr double kRestSpeed = 0.1;
constexpr Millis kLongestFlingPause = 100ms;
constexpr Millis kSpringTime = 400ms;

}  // namespace

ScrollView::ScrollView(Group& parent, const Params& params)
    : Container(parent, params.size, params.at), params_(params), content_(add_group(-params.size / 2)) {
    // Sent behind the content, so that children there are offered a touch first.
    add_touch_area(size).to_back();
    set_offset(0);
    on_touch([this](const Touch& event) { touch(event); });
}

// Positions count from the view's centre. In a view 200 high with a start margin of 10, a content
// position of -120 gives 10 - (100 - 120) = 30; set_offset() is the exact inverse.
double ScrollView::offset() const { return params_.margin_start - along(size / 2 + content_.position); }

void ScrollView::set_offset(double offset) {
    double& coordinate = params_.axis == Axis::horizontal ? content_.position.x : content_.position.y;
    coordinate = params_.margin_start - along(size / 2) - offset;
}

// A view of 200 with content of 500 and margins of 10 gives 320. Content that fits gives 0, never
// a negative range.
double ScrollView::max_offset() const {
    const Rect reach = content_.local_bounds();
    const double length = content_length_.value_or(along({reach.right, reach.bottom}));
    return std::max(0.0, params_.margin_start + length + params_.margin_end - along(size));
}

void ScrollView::scroll_to(double goal, Millis time, Callback on_arrival) {
    motion_.cancel();
    // After this jump `start` equals `goal`, so the sequence below moves nothing but still
    // delivers `on_arrival`.
    if (time <= 0ms) set_offset(goal);
    motion_ = sequence()
                  .over(time, Ease::out_quad,
                        [this, goal, start = offset()](double share) { set_offset(std::lerp(start, goal, share)); })
                  .then(std::move(on_arrival));
}

bool ScrollView::moving() const { return has_focus() || motion_.active(); }

void ScrollView::take_touch(const Touch& touch) {
    if (touch.target) touch.target->hand_over(touch, *this);
}

void ScrollView::touch(const Touch& touch) {
    // `locked` is read only here, so setting it during a drag does not stop that drag.
    if (touch.began() && !locked) {
        take_focus();
        motion_.cancel();
        speed_ = 0;
    }
    if (!has_focus()) return;

    if (touch.moved()) {
        const double step = finger_ - along(from_screen(touch.position));
        const bool beyond_end = offset() < 0 || offset() > max_offset();
        set_offset(offset() + step * (beyond_end ? kGiveBeyondEnd : 1));
        // Speed is per tick and ignores the halving beyond the ends: a step of 12 over two ticks
        // gives 6. Events less than a tick apart count as a whole tick, which keeps close ones
        // from inflating it.
        speed_ = std::clamp(step / std::max(1.0, (touch.time - last_move_) / kTick), -kTopSpeed, kTopSpeed);
    }
    if (touch.released()) {
        release_focus();
        // A finger that paused before lifting does not fling. The glide starts all the same, since
        // its first tick then leads to settle() and `on_rest`.
        if (touch.time - last_move_ > kLongestFlingPause) speed_ = 0;
        motion_ = each_tick("scroll view", [this] { glide(); });
    }
    finger_ = along(from_screen(touch.position));
    last_move_ = touch.time;
    if (on_drag) on_drag(touch);
}

void ScrollView::glide() {
    const bool beyond_end = offset() < 0 || offset() > max_offset();
    // At the default friction the top speed takes about 210 ticks to fall to rest; beyond an end,
    // nine.
    speed_ *= beyond_end ? kFrictionBeyondEnd : params_.friction;
    if (std::abs(speed_) < kRestSpeed) return settle();
    set_offset(offset() + speed_);
}

void ScrollView::settle() {
    const double rest = std::clamp(offset(), 0.0, max_offset());
    scroll_to(rest, rest == offset() ? 0ms : kSpringTime, on_rest);
}

}  // namespace nuffo
