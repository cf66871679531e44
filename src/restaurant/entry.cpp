/*
 * Chooses the view that a visit opens on. The tutorial comes first, then the pan of a reopened
 * game, and otherwise a chain that looks for news before it falls back on a scroll position.
 * std::exchange reads and clears a flag in one step, so its view is shown once, while the flags of
 * news after the first match stay set for a later visit.
 */
#include "restaurant/entry.h"

#include <utility>

#include "components/tutorial.h"
#include "restaurant/guest_lifecycle.h"
#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/places.h"
#include "restaurant/scroller.h"

namespace nuffo {
namespace {

constexpr double kTutorialStartX = 2750;
constexpr double kReopeningEndX = 3060;

// Scroll offsets that have a reward in view.
constexpr double kStickerBoardOffset = -1400;
constexpr double kBowlOffset = -2500;
constexpr double kFurnitureOffsets[] = {-1024, -2335, 0, -3081};

void show_tutorial(HubGame& hub) {
    hub.scroller().jump_to(kTutorialStartX);
    hub.scroller().slide_to(kCounterViewX, 2s, Ease::in_out_sine);
    hub.flags().tutorial_mode = true;
    hub.above_ui.add<Tutorial>({.close_callback = [cloud = Weak(hub.hud().cloud_btn)] {
        if (cloud) cloud->tap();
    }});
}

void show_what_is_new(HubGame& hub) {
    Flags& flags = hub.flags();
    Scroller& scroller = hub.scroller();
    if (std::exchange(flags.new_food_sticker, false)) {
        scroller.set_offset(kStickerBoardOffset);
    } else if (std::exchange(flags.new_food_decoration, false)) {
        flags.new_progress_decor = true;
        scroller.set_offset(kBowlOffset);
    } else if (const auto piece = std::exchange(flags.new_furniture, std::nullopt)) {
        // Furniture values count from 1 and the array from 0: a piece of value 2 takes index 1,
        // the offset -2335.
        scroller.set_offset(kFurnitureOffsets[static_cast<int>(*piece) - 1]);
    } else if (hub.dish_dropped_in) {
        scroller.jump_to(kCounterViewX);
    } else {
        scroller.set_offset(hub.game_data().decoration.last_pos.value_or(0));
    }
}

}  // namespace

void enter_restaurant(HubGame& hub, GuestLifecycle& guests) {
    // Cleared before the tutorial is considered, so a visit that opens on the tutorial does not
    // leave the pan pending for the next one.
    const bool reopened = std::exchange(hub.flags().app_reopened, false);
    if (std::exchange(hub.flags().show_tutorial, false)) {
        show_tutorial(hub);
    } else if (reopened) {
        hub.scroller().play_enter_cinematics(kReopeningEndX);
    } else {
        guests.add_random_vip_guest();
        show_what_is_new(hub);
    }
}

}  // namespace nuffo
