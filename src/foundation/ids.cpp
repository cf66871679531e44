/*
 * Builds scene and picture names from food, variant and seat numbers; pancakes, variant 2, give
 * images/mini_games/mg_13/food_2.png.
 */
#include "foundation/ids.h"

#include <fmt/core.h>

namespace nuffo {

std::string cooking_scene_name(Food food) { return fmt::format("scene_cook_mg{}", food_id(food)); }

std::string OrderId::picture() const {
    return fmt::format("images/mini_games/mg_{}/food_{}.png", food_id(food), variant);
}

std::string CharacterId::dish_picture() const { return fmt::format("food_snapshot{}.png", number); }

}  // namespace nuffo
