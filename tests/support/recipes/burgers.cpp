/*
 * Moves the fried patty and then the bun's top to one point above the plate, so that they stack.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_burgers(Game& game) {
    game.wait(1500ms);
    game.show("burgers-1-frying");
    const Vec2 above_plate = game.centre_of("burger_plate.png") - Vec2{0, 60};
    carry(game, "burger_meat.png", above_plate);
    game.wait(1200ms);
    game.show("burgers-2-patty");
    carry(game, "burger_top.png", above_plate);
    game.wait(1400ms);
    game.show("burgers-3-done");
}

}  // namespace nuffo
