/*
 * Plates one or two pieces of seafood.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_seafood(Game& game) {
    game.wait(1500ms);
    game.show("seafood-1-frying");
    const Vec2 middle = game.centre_of("scene/plate.png") - Vec2{0, 10};
    const bool two_pieces = game.sees("/food2.png");
    if (two_pieces) carry(game, "/food2.png", middle + Vec2{28, 5});
    // With the middle at (300, 200), two pieces land at (328, 205) and (276, 200), a single one at
    // (300, 200).
    carry(game, "/food1.png", middle - Vec2{two_pieces ? 24.0 : 0.0, 0});
    game.wait(600ms);
    game.show("seafood-2-done");
}

}  // namespace nuffo
