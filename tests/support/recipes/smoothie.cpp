#include "support/recipes/recipes.h"

namespace nuffo {

void cook_smoothie(Game& game) {
    game.wait(1700ms);
    game.show("smoothie-1-fruit");
    press_button(game, "mixer_button_off.png");
    game.wait(700ms);
    game.show("smoothie-2-mixing");
    wait_for_sound(game, "success_playful");

    game.down(game.centre_of("mixer_fg.png"));
    game.slide({290, 80});
    game.wait(4s);
    game.show("smoothie-3-pouring");
    wait_for_sound(game, "circle_stars");
    game.wait(300ms);
    game.show("smoothie-4-full");
    game.up();
}

}  // namespace nuffo
