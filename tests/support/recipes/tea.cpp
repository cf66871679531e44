#include "support/recipes/recipes.h"

namespace nuffo {

void cook_tea(Game& game) {
    game.wait(1300ms);
    game.show("tea-1-cold");
    press_button(game, "preparation/button_unactive.png");
    wait_for_sound(game, "tea_boiling");
    game.wait(600ms);
    game.show("tea-2-boiled");

    game.down(game.centre_of("teapot.png"));
    game.slide({275, 90});
    game.wait(1800ms);
    game.show("tea-3-pouring");
    wait_for_sound(game, "circle_stars");
    game.wait(300ms);
    game.show("tea-4-full");
    game.up();
}

}  // namespace nuffo
