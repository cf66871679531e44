/*
 * Puts the cup in the machine, brews until the success sound and sets the cup on its plate.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_coffee(Game& game) {
    game.wait(1200ms);
    game.show("coffee-1-empty");
    carry(game, "coffee_fg.png", game.centre_of("machine_bg.png"));
    game.wait(900ms);
    press_button(game, "preparation/off.png");
    game.wait(1800ms);
    game.show("coffee-2-brewing");
    // The cup is moved only once the sound tells that brewing is over.
    wait_for_sound(game, "success_playful");
    game.wait(200ms);
    game.show("coffee-3-brewed");
    carry(game, "coffee_fg.png", game.centre_of("coffee_plate.png") - Vec2{0, 40});
    game.wait(1100ms);
    game.show("coffee-4-done");
}

}  // namespace nuffo
