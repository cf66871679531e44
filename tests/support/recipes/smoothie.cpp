/*
 * Mixes the fruit until the success sound, and only then pours from the mixer until the glass is
 * full.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_smoothie(Game& game) {
    game.wait(1700ms);
    game.show("smoothie-1-fruit");
    press_button(game, "mixer_button_off.png");
    game.wait(700ms);
    game.show("smoothie-2-mixing");
    wait_for_sound(game, "success_playful");

    pour_until_full(game, "mixer_fg.png", {290, 80}, 4s, "smoothie-3-pouring", "smoothie-4-full");
}

}  // namespace nuffo
