/*
 * Boils the spaghetti until the success sound, then lifts it out to a point 80 above the plate's
 * centre, from where it is served.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_spaghetti(Game& game) {
    game.wait(1100ms);
    game.show("spaghetti-1-raw");
    press_button(game, "preparation/off.png");
    game.wait(2s);
    game.show("spaghetti-2-boiling");
    wait_for_sound(game, "success_playful");
    game.wait(700ms);
    game.show("spaghetti-3-cooked");

    lift_out(game, "spaghetti_done.png", game.centre_of("preparation/plate.png") - Vec2{0, 80}, "spaghetti-4-lifted");
    game.wait(1100ms);
    game.show("spaghetti-5-done");
}

}  // namespace nuffo
