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

    game.down(game.centre_of("spaghetti_done.png"));
    game.slide(game.centre_of("preparation/plate.png") - Vec2{0, 80}, 1s);
    game.show("spaghetti-4-lifted");
    game.up();
    game.wait(1100ms);
    game.show("spaghetti-5-done");
}

}  // namespace nuffo
