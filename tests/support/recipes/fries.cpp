/*
 * Fries until the success sound, then lifts the fries to a point 70 above the middle of the pack,
 * where the seasoning follows.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_fries(Game& game) {
    game.wait(1100ms);
    game.show("fries-1-raw");
    press_button(game, "preparation/off.png");
    game.wait(2s);
    game.show("fries-2-frying");
    wait_for_sound(game, "success_playful");
    game.wait(1100ms);

    lift_out(game, "frying_done.png", game.centre_of("pack_bg.png") - Vec2{0, 70}, "fries-3-lifted");
    game.wait(1800ms);
    game.show("fries-4-seasoning");
}

}  // namespace nuffo
