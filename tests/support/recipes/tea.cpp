/*
 * Boils the water, then pours. The cue is "tea_boiling", not the success sound of other recipes.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_tea(Game& game) {
    game.wait(1300ms);
    game.show("tea-1-cold");
    press_button(game, "preparation/button_unactive.png");
    wait_for_sound(game, "tea_boiling");
    game.wait(600ms);
    game.show("tea-2-boiled");

    pour_until_full(game, "teapot.png", {275, 90}, 1800ms, "tea-3-pouring", "tea-4-full");
}

}  // namespace nuffo
