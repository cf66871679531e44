/*
 * Drags the pancakes to the plate one by one, the last found first.
 */
#include "support/recipes/recipes.h"

namespace nuffo {

void cook_pancakes(Game& game) {
    game.wait(1500ms);
    game.show("pancakes-1-frying");
    // Found once, before any has moved, so each drag starts from where its pancake lay.
    const std::vector<Shown> pancakes = game.find_all("/pancake.png");
    for (auto pancake = pancakes.rbegin(); pancake != pancakes.rend(); ++pancake) {
        game.drag(pancake->bounds.centre(), game.centre_of("scene/plate.png") - Vec2{0, 80});
        game.wait(500ms);
    }
    game.wait(600ms);
    game.show("pancakes-2-splash");
    game.wait(1000ms);
    game.show("pancakes-3-done");
}

}  // namespace nuffo
