/*
 * Builds the strip of variants in two stages and reports the choice through two callbacks. The
 * constructor makes only the darkness and the empty board, and `spawn_items` fills the strip. A
 * touch leads to `choose`, which runs `on_choice` at once and `on_done` after the bounce. The
 * darkness stays until `fade_darkness` is called.
 */
#include "minigames/frame/options_shelf.h"

#include <fmt/format.h>

#include "foundation/layout.h"
#include "minigames/frame/shelf_board.h"

namespace nuffo {

OptionsShelf::OptionsShelf(Group& parent, const Params& params)
    : GameObject(parent, params.at),
      params_(params),
      darkness_(add_rect(screen().size() * Vec2{1, 2}, {0, -kContentCentre.y}, kBlack.with_alpha(0.4))),
      orders_menu_(add_shelf_board(*this, {.size = {screen().width(), params.strip.height},
                                           .at = {0, params.strip.y},
                                           .margin_start = get_safe_offset(engine()),
                                           .margin_end = get_safe_offset(engine())})) {}

void OptionsShelf::spawn_items() {
    // `choose` looks a variant up at index `variant - 1`, so they have to be stored in ascending
    // order.
    for (int variant = 1; variant <= kVariantCount; ++variant) variants_.push_back(&spawn_variant(variant));
}

Group& OptionsShelf::spawn_variant(int variant) {
    // On a screen 800 wide a column is 160, so variant 1 stands at x = 80 and variant 5 at 720.
    const double column = screen().width() / kVariantCount;
    Group& group = orders_menu_.content().add_group({(variant - 0.5) * column, params_.strip.variants_y});
    Picture& picture = group.add_picture(OrderId{params_.food, variant}.picture(), {96, 125}, {}, kBottomCentre);

    // Each wobbles at its own pace, so that they drift apart.
    const Millis step = 400ms + variant * 100ms;
    bounce(picture, {{step, 0.97, 1}, {step, 1, 0.97}, {step, 0.97, 1.01}, {step, 1, 0.96}},
           {.start_scale = Vec2{0.9, 0.9}, .loop = true});

    // Variant 1 pops up at once and variant 5 after 800ms. The group does this while its picture
    // wobbles, so the two scalings do not disturb each other.
    const Millis turn = (variant - 1) * 200ms;
    animate(group).wait(turn).from({.scale = 0.0001}, 400ms, Ease::out_bounce);
    after(turn + 100ms, [this, variant] { play_sound(fmt::format("tea_pot_0{}", variant)); });
    on_touch(group, [this, variant](const Touch& touch) {
        if (touch.began()) choose(variant);
    });
    return group;
}

void OptionsShelf::choose(int variant) {
    sounds().button_sound();
    // Touch goes from all the variants before the callback runs, so no second choice can come in
    // during the 285ms of the bounce.
    for (Group* group : variants_) group->remove_touch();
    params_.on_choice(variant);
    bounce(*variants_[variant - 1], {{75ms, 0.95}, {60ms, 1}, {50ms, 1.05}, {100ms, 1}},
           {.start_scale = Vec2{1, 1}, .callback = params_.on_done});
}

void OptionsShelf::fade_darkness() { animate(darkness_).to({.alpha = 0}, 400ms, Ease::out_sine); }

}  // namespace nuffo
