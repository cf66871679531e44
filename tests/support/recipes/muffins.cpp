/*
 * Shuts the oven, bakes until the success sound, then opens it and takes out the mold.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_muffins(Game& game) {
    game.wait(1400ms);
    game.show("muffins-1-open");
    // This tap shuts the door, which is why "oven_closed.png" is tapped later.
    game.tap("oven_open.png");
    game.wait(800ms);
    press_button(game, "preparation/off.png");
    game.wait(2300ms);
    game.show("muffins-2-baking");
    wait_for_sound(game, "success_playful");
    game.tap("oven_closed.png");
    game.wait(800ms);
    game.show("muffins-3-baked");
    carry(game, "mold_done.png", {240, 130});
    game.wait(1800ms);
    game.show("muffins-4-done");
}

}  // namespace nuffo
