/*
 * Holds a row of frame settings for each cooking game and turns the rows into scenes. A row names
 * the food, the function that makes its game and whatever differs from the defaults of
 * FrameSettings. add_cooking_scenes() registers one factory for each row, under a name derived
 * from the food, and the scene is built when that factory runs.
 */
#include "minigames/kitchens.h"

#include "minigames/dishes.h"
#include "minigames/frame/cooking_scene.h"
#include "minigames/frame/stub_scene.h"

namespace nuffo {
namespace {

using Sparkle = FrameSettings::Sparkle;

constexpr FrameSettings::Strip kTallStrip{.height = 150, .variants_y = 125};
constexpr FrameSettings::BellPlace kBellAtTheBack{.at = {400, 35}, .from_table_top = true};

// A field left out of a row keeps the default from FrameSettings, while the explicit std::nullopt
// for seafood and cakes leaves their sparkle empty. Designated fields must stand in the order in
// which FrameSettings declares them. The array has kFoodCount places: a row too many doesn't
// compile, but a row too few leaves a default one that would still be registered.
constexpr FrameSettings kKitchens[kFoodCount] = {
    {.food = Food::kTea,
     .new_game = new_tea,
     .snap_border = {-60, -20, 60, 100},
     .strip = {.height = 120, .variants_y = 110},
     .darkness_fades_with_shelf = true,
     .chef_waits_for_shelf = true,
     .money_sound = "money_stars",
     .sparkle = Sparkle{.shader = kLessParticlesShader, .lift = 15}},
    {.food = Food::kSmoothie,
     .new_game = new_smoothie,
     .snap_border = {-70, -100, 70, 70},
     .strip = {.y = -30, .height = 150, .variants_y = 130},
     .chef_waits_for_shelf = true,
     .sparkle = Sparkle{.shader = kLessParticlesShader}},
    {.food = Food::kTacos,
     .new_game = new_tacos,
     .snap_border = {-80, -30, 80, 85},
     .strip = {.y = -5, .height = 140},
     .money_sound = "money_stars",
     .sparkle = Sparkle{.lowest_type = 5}},
    {.food = Food::kSpaghetti, .new_game = new_spaghetti, .snap_border = {-80, -35, 80, 60}},
    {.food = Food::kFries, .new_game = new_fries, .snap_border = {-80, -30, 80, 100}, .chef_waits_for_shelf = true},
    {.food = Food::kBbq, .new_game = new_bbq, .snap_border = {-70, -30, 70, 80}, .own_wall = "scene/bg_2.png"},
    {.food = Food::kCoffee, .new_game = new_coffee, .snap_border = {-70, -20, 70, 80}},
    {.food = Food::kBurgers, .new_game = new_burgers, .snap_border = {-70, -10, 70, 100}},
    {.food = Food::kPizza,
     .new_game = new_pizza,
     .snap_border = {-70, -15, 70, 80},
     .own_wall = "scene/bg_3.png",
     .bell = {.at = {397.1, 212.6}}},
    {.food = Food::kSushi, .new_game = new_sushi, .snap_border = {-70, -15, 70, 80}, .bell = kBellAtTheBack},
    {.food = Food::kIcecream,
     .new_game = new_icecream,
     .snap_border = {-50, -100, 50, 70},
     .strip = {.y = -33, .height = 150, .variants_y = 125},
     .shelf_depth = 120,
     .darkness_fades_with_shelf = true,
     .sparkle = Sparkle{.lift = 25},
     .bell = kBellAtTheBack},
    {.food = Food::kMuffins,
     .new_game = new_muffins,
     .snap_border = {-60, -45, 60, 100},
     .strip = kTallStrip,
     .sparkle = Sparkle{.lift = 15},
     .bell = kBellAtTheBack},
    {.food = Food::kPancakes,
     .new_game = new_pancakes,
     .snap_border = {-65, -60, 65, 60},
     .strip = kTallStrip,
     .bell = {.at = {400, 223}}},
    {.food = Food::kSeafood,
     .new_game = new_seafood,
     .snap_border = {-65, -40, 65, 58},
     .strip = kTallStrip,
     .sparkle = std::nullopt},
    {.food = Food::kCakes,
     .new_game = new_cakes,
     .snap_border = {-65, -40, 65, 58},
     .strip = kTallStrip,
     .sparkle = std::nullopt,
     .bell = {.at = {400, 270}}},
};

}  // namespace

void add_cooking_scenes(Scenes& scenes) {
    for (const FrameSettings& frame : kKitchens) {
        // The factory refers to the row itself, not to the loop variable, which is a reference
        // too. It may run long after this loop has ended, so the rows need static storage, as
        // kKitchens has at namespace scope.
        scenes.add(cooking_scene_name(frame.food),
                   [&frame](Group& parent) -> Scene& { return parent.add<CookingScene>(frame); });
    }
    scenes.add("scene_cook", [](Group& parent) -> Scene& { return parent.add<StubScene>(); });
}

}  // namespace nuffo
