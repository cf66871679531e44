#include "restaurant/service/order_clock.h"

#include <fmt/format.h>

#include "restaurant/hub.h"
#include "restaurant/hud.h"

namespace nuffo {
namespace {

// In order-clock units, of which two pass in a second.
constexpr double kTimePerTick = 1.0 / 30;
constexpr double kFullDial = 121;
constexpr double kHintFrom = 11;
constexpr double kHintUntil = 8;
constexpr double kWarningFrom = 10;

}  // namespace

OrderClock::OrderClock(Group& parent, HubGame& hub, const OrderRecord& order, Vec2 at, Callback on_time_up)
    : GameObject(parent, at),
      hub_(hub),
      guest_(order.character_id),
      current_time_(order.remaining_time),
      on_time_up_(std::move(on_time_up)),
      left_face_(add_half("halfCircleBg2", kCentreLeft, /*mirrored=*/true)),
      right_time_(add_half("halfCircleTime", kCentreRight, /*mirrored=*/true)),
      left_time_(add_half("halfCircleTime", kCentreRight, /*mirrored=*/false)),
      hand_(add_picture("images/ui/to_do/clock_stick.png", {5, 13}, {}, {0.5, 0.9})) {
    add_half("halfCircleBg2", kCentreLeft, /*mirrored=*/false).to_back();
    draw_dial();
    ticker_ = each_tick("order clock", [this] { tick(); });
}

Picture& OrderClock::add_half(std::string_view picture, Vec2 anchor, bool mirrored) {
    Picture& half = discs_.add_picture(fmt::format("images/ui/to_do/{}.png", picture), {17, 35}, {}, anchor);
    half.scale.x = mirrored ? -1 : 1;
    return half;
}

void OrderClock::tick() {
    current_time_ -= kTimePerTick;
    auto& orders = game_data().taken_orders_array;
    const auto order = std::ranges::find(orders, guest_, &OrderRecord::character_id);
    if (order != orders.end()) order->remaining_time = current_time_;
    draw_dial();
    warn();
    if (current_time_ >= 0) return;

    hub_.save_data();
    ticker_.cancel();
    warning_ = {};  // it plays to its end
    on_time_up_();
}

void OrderClock::warn() {
    if (kHintUntil < current_time_ && current_time_ < kHintFrom && !std::exchange(hinted_, true)) {
        hub_.hud().todo_btn.collect_anim();
    }
    if (current_time_ <= kWarningFrom && !warned_) {
        warning_ = play_sound("time_5_sec");
        warned_ = warning_.playing();
    }
}

// The time that is left fills the dial from twelve o'clock to the hand. Below one half, the left half of the face
// covers what the time's half discs show too much.
void OrderClock::draw_dial() {
    const double angle = 360 * std::clamp(current_time_ / kFullDial, 0.0, 1.0);
    const bool over_half = angle > 180;
    hand_.rotation = angle;
    left_time_.rotation = angle;
    right_time_.rotation = over_half ? 0 : angle + 180;
    over_half ? left_face_.to_back() : left_face_.to_front();
}

}  // namespace nuffo
