/*
 * Uncovers the cake, then plates a slice and its two decorations.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_cakes(Game& game) {
    game.wait(1700ms);
    game.show("cakes-1-covered");
    carry(game, "cover.png", {400, 60});
    game.wait(400ms);
    const Vec2 plate = game.centre_of("plate1.png");
    carry(game, "cake_slice.png", plate - Vec2{0, 30});
    game.wait(1200ms);
    game.show("cakes-2-slice");
    // With the plate's centre at (400, 300) the decorations land at (355, 316) and (442, 308).
    carry(game, "/decoration2.png", plate + Vec2{-45, 16});
    carry(game, "/decoration1.png", plate + Vec2{42, 8});
    game.wait(300ms);
    game.show("cakes-3-done");
}

}  // namespace nuffo
