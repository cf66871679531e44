/*
 * Shows a wrapped present with a lock and a label that is kept tiny until refuse makes it grow,
 * and shrink again once the lock has stopped shaking.
 */
#include "minigames/frame/locked_present.h"

#include <fmt/format.h>

namespace nuffo {
namespace {

constexpr double kHidden = 0.0001;
constexpr std::string_view kLabelTween = "label";

}  // namespace

LockedPresent::LockedPresent(Group& parent, int number)
    : GameObject(parent),
      present_(
          add_picture(fmt::format("images/map/map_presents/level_{}.png", number), {60, 70}, {0, -10}, kBottomCentre)) {
    // The last present's picture has a number of its own, beyond the last level that is shown.
    const int level = std::min(number, kLastLevel - 1);
    Group& label = unlocked_at_.add_group({0, -20});
    label.add_picture("images/ui/pop_up_bg.png", {70, 40});
    label.add_text("unlocks at", {.font = Font::display, .size = 10}, {0, -8}).set_scale(0.8);
    label.add_text(fmt::format("level {}", level), {.font = Font::display, .size = 12}, {0, 2});
    unlocked_at_.set_scale(kHidden);
}

void LockedPresent::refuse() {
    bounce(present_, {{75ms, 0.89}, {60ms, 0.9}, {50ms, 0.91}, {100ms, 0.9}}, {.start_scale = Vec2{1, 1}});
    // Quick taps restart the sound instead of piling it up.
    rattle_.stop();
    rattle_ = play_sound("locker");

    // Growing and shrinking share one name, so a tap during the shrinking cancels it and the label
    // grows again.
    cancel_transition(kLabelTween);
    animate(unlocked_at_, kLabelTween).to({.scale = 1}, 500ms, Ease::out_bounce);
    stop_shake(lock_);
    shake(lock_, {.angle = 30, .time = 350ms, .loops = 2, .angle_decrease_factor = 0.1, .callback = [this] {
                      // The end of the shake starts the shrinking, so the label stays up for as
                      // long as the lock moves.
                      animate(unlocked_at_, kLabelTween).to({.scale = kHidden}, 500ms, Ease::in_sine);
                  }});
}

}  // namespace nuffo
