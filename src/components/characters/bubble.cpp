/*
 * Builds a speech bubble around an icon for a wish, a hint or a finished order. It starts hidden;
 * pop_in grows it to its resting scale and hide puts it away for the next time.
 */
#include "components/characters/bubble.h"

#include <fmt/format.h>

namespace nuffo {
namespace {

constexpr Vec2 kSize{108, 108};
constexpr double kShownScale = 0.8;
constexpr double kHiddenScale = 0.0001;

}  // namespace

Bubble::Icon Bubble::Icon::of(OrderId wish) {
    return {wish.picture(), {96, 125}, {0, -10}, 0.5, "bubble_group_character_703"};
}

Bubble::Icon Bubble::Icon::of(ChefHint hint) {
    constexpr std::string_view kNames[] = {"dirt", "money", "todo"};
    return {.file = fmt::format("images/main_scene_bar/bubble_{}.png", kNames[static_cast<int>(hint) - 1]),
            .size = kSize,
            .breadcrumb = "bubble_group_character_708"};
}

Bubble::Icon Bubble::Icon::done() {
    return {.file = "images/ui/bubble_done.png", .size = kSize, .breadcrumb = "bubble_group_character_718"};
}

// Cancels the animal's own scale: at (-0.5, 0.5) the bubble rests at 1.6 both ways, which comes to
// 0.8 inside it. Neither part may be zero.
Bubble::Bubble(Group& parent, Vec2 at, const Icon& icon, Vec2 animal_scale)
    : GameObject(parent, at), resting_scale_{kShownScale / std::abs(animal_scale.x), kShownScale / animal_scale.y} {
    const Breadcrumb background_step(analytics(), "bubble_group_character_684");
    add_picture("images/ui/bubble.png", kSize);

    const Breadcrumb icon_step(analytics(), icon.breadcrumb);
    icon_ = add_picture(icon.file, icon.size, icon.at);
    icon_->set_scale(icon.scale);

    const Breadcrumb scale_step(analytics(), "bubble_group_character_731");
    scale = resting_scale_;
    visible = false;
}

void Bubble::pop_in() {
    visible = true;
    set_scale(kHiddenScale);
    // Nothing shows for the first 500ms, and the bubble is at full size after 1000ms.
    animate("t1").wait(500ms).to({.scale_x = resting_scale_.x, .scale_y = resting_scale_.y}, 500ms, Ease::out_bounce);
}

void Bubble::hide() {
    // Otherwise a pop-in still waiting would go on to scale the hidden bubble.
    cancel_transition("t1");
    visible = false;
    set_scale(kHiddenScale);
}

}  // namespace nuffo
