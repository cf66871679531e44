#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "foundation/ids.h"

// What each level unlocks and how long it takes. Every query takes the save state's `unlocked_levels`.

namespace nuffo {

// The progress furniture; a piece's number is its slot in the restaurant.
enum class Furniture { kBalloons = 1, kPaint, kMole, kScentStick };

// The ids of the food decorations that levels unlock.
namespace decor {
constexpr int kStrawberry = 4;
constexpr int kRosemary = 6;
constexpr int kTacosChips = 13;
constexpr int kPineapple = 14;
constexpr int kSpoon = 20;
constexpr int kCroissant = 22;
constexpr int kMushroom = 25;
constexpr int kSalt = 26;
constexpr int kBasil = 37;
constexpr int kEgg = 40;
constexpr int kFlower = 41;
}  // namespace decor

struct Level {
    std::optional<Food> food{};
    std::optional<int> food_decoration{};
    std::optional<Furniture> furniture{};
    int progress_rate;  // The payments that fill the dial while it shows this level.
};

constexpr int kLastLevel = 23;

// Entry k is what becomes available when `unlocked_levels` reaches k.
constexpr std::array<Level, kLastLevel + 1> kLevelOrder{{
    {.food = Food::kTea, .progress_rate = 2},
    {.food = Food::kPancakes, .food_decoration = decor::kSpoon, .progress_rate = 3},
    {.food = Food::kSpaghetti, .progress_rate = 4},
    {.food_decoration = decor::kBasil, .progress_rate = 5},
    {.furniture = Furniture::kBalloons, .progress_rate = 6},
    {.food = Food::kTacos, .progress_rate = 8},
    {.food_decoration = decor::kTacosChips, .progress_rate = 9},
    {.food = Food::kIcecream, .progress_rate = 10},
    {.food_decoration = decor::kStrawberry, .progress_rate = 12},
    {.furniture = Furniture::kPaint, .progress_rate = 13},
    {.food = Food::kBbq, .progress_rate = 14},
    {.food_decoration = decor::kRosemary, .progress_rate = 16},
    {.furniture = Furniture::kMole, .progress_rate = 20},
    {.food = Food::kPizza, .progress_rate = 25},
    {.food_decoration = decor::kMushroom, .progress_rate = 30},
    {.furniture = Furniture::kScentStick, .progress_rate = 38},
    {.food = Food::kCoffee, .progress_rate = 45},
    {.food_decoration = decor::kCroissant, .progress_rate = 50},
    {.food = Food::kFries, .progress_rate = 55},
    {.food_decoration = decor::kSalt, .progress_rate = 60},
    {.food = Food::kSmoothie, .progress_rate = 69},
    {.food_decoration = decor::kPineapple, .progress_rate = 75},
    {.food_decoration = decor::kEgg, .progress_rate = 80},
    {.food_decoration = decor::kFlower, .progress_rate = 85},
}};

inline constexpr std::array kAlwaysUnlockedFoods{Food::kBurgers, Food::kMuffins, Food::kSushi};

// The slide that brings a cooking scene's options shelf up, and the wait before the shelf fills.
constexpr std::chrono::milliseconds kShowOptionsShelfTime{0};
constexpr std::chrono::milliseconds kShowOptionsShelfDelay{1000};

// The points that one collected payment adds to the dial.
double progress_per_payment(int unlocked_levels);

// The foods that levels have unlocked, the newest last.
std::vector<Food> get_progress_food_id_array(int unlocked_levels);

// Everything a regular guest may wish for.
std::vector<Food> get_unlocked_foods_array(int unlocked_levels);

// A regular guest's wish: any unlocked food, in any variant, with equal chances.
OrderId get_random_unlocked_minigame_id(int unlocked_levels, Random& random);

// The food decorations that levels have unlocked, the newest last.
std::vector<int> get_progress_food_decoration_id_array(int unlocked_levels);

// The furniture that levels have unlocked, the newest last.
std::vector<Furniture> get_progress_furniture_img_array(int unlocked_levels);

// The number of the map present that stands for the next food decoration; nothing when all are unlocked.
std::optional<int> get_progress_decor_present_img(int unlocked_levels);

// The newest food decoration, which the restaurant's bowl shows; nothing while there is only the spoon.
std::optional<int> get_progress_rest_food_decor_img(int unlocked_levels);

// The number of the map present on a locked piece, which is also the level shown when it unlocks.
int progress_furniture_present(Furniture piece);

// The five packs of food decorations that are on the shelf from the start.
std::vector<std::vector<int>> rewarded_video_packs();

}  // namespace nuffo
