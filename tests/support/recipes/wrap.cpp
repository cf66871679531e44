/*
 * Saws until the knife's return is heard, then plates the cut food.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_wrap(Game& game) {
    game.wait(2100ms);
    game.show("wrap-1-whole");
    const Vec2 knife = game.centre_of("knife.png");
    game.down(knife);
    for (int stroke = 0; !game.heard("knife_return_fly"); ++stroke) {
        // The finger stays down between strokes. From x 200 it slides to 250, 150, 250 and so on.
        game.slide(knife + Vec2{stroke % 2 == 0 ? 50.0 : -50.0, 0});
        if (stroke == 3) game.show("wrap-2-sawing");
    }
    game.up();
    game.wait(1100ms);
    game.show("wrap-3-cut");
    carry(game, "cutted.png", game.centre_of("preparation/plate.png"));
    game.wait(500ms);
    game.show("wrap-4-done");
}

}  // namespace nuffo
