/*
 * Sets the cone in the machine, fills it until the success sound and takes it out.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_icecream(Game& game) {
    game.wait(2000ms);
    game.show("icecream-1-cone");
    carry(game, "cone_fg.png", game.centre_of("machine_fg.png"));
    game.wait(900ms);
    press_button(game, "preparation/off.png");
    game.wait(4200ms);
    game.show("icecream-2-nozzle");
    game.wait(1500ms);
    game.show("icecream-3-filling");
    // The fixed waits above only time the pictures; this one decides when filling is over.
    wait_for_sound(game, "success_playful");
    game.wait(2100ms);
    game.show("icecream-4-filled");
    carry(game, "cone_fg.png", {200, 120});
    game.wait(900ms);
    game.show("icecream-5-done");
}

}  // namespace nuffo
