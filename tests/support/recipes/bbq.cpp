/*
 * Grills the raw food until the success sound, then plates it.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_bbq(Game& game) {
    game.wait(1900ms);
    game.show("bbq-1-raw");
    carry(game, "undone.png", game.centre_of("barbecue_bg.png") - Vec2{0, 60});
    game.wait(4s);
    game.show("bbq-2-grilling");
    wait_for_sound(game, "success_playful");
    game.wait(1200ms);
    game.show("bbq-3-cooked");
    // The slash matters, as "undone.png" also ends in "done.png".
    carry(game, "/done.png", game.centre_of("preparation/plate.png"));
    game.wait(500ms);
    game.show("bbq-4-done");
}

}  // namespace nuffo
