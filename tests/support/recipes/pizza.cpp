/*
 * Bakes the pizza and plates it, with names opposite to the bbq's: "/done.png" enters the fire and
 * "/undone.png" leaves it.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_pizza(Game& game) {
    game.wait(1400ms);
    game.show("pizza-1-raw");
    carry(game, "/done.png", game.centre_of("bg_fire.png"));
    wait_for_sound(game, "success_playful");
    game.wait(200ms);
    game.show("pizza-2-baked");
    carry(game, "/undone.png", game.centre_of("preparation/plate.png"));
    game.wait(700ms);
    game.show("pizza-3-done");
}

}  // namespace nuffo
