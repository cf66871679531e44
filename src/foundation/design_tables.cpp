/*
 * Answers what a given level count has unlocked by scanning kLevelOrder afresh on each call;
 * nothing is cached. One template collects a single reward column, and the food, decoration and
 * furniture queries are thin calls to it. The present and bowl queries then work from the length
 * or the last element of the decoration list, so they rely on its level order.
 */
#include "foundation/design_tables.h"

#include <algorithm>

namespace nuffo {
namespace {

template <class Reward>
std::vector<Reward> unlocked(std::optional<Reward> Level::*kind, int unlocked_levels) {
    std::vector<Reward> rewards;
    // The bound is inclusive: level 0 already yields tea. Counts above 23 are clamped to the last
    // entry, and a negative count gives an empty list.
    for (int level = 0; level <= std::min(unlocked_levels, kLastLevel); ++level) {
        if (const auto& reward = kLevelOrder[level].*kind) rewards.push_back(*reward);
    }
    return rewards;
}

}  // namespace

// The rate comes from the entry before the count: at 1, entry 0 has rate 2, so a payment adds 50
// points. A count of 0 makes `at` throw.
double progress_per_payment(int unlocked_levels) { return 100.0 / kLevelOrder.at(unlocked_levels - 1).progress_rate; }

std::vector<Food> get_progress_food_id_array(int unlocked_levels) { return unlocked(&Level::food, unlocked_levels); }

std::vector<Food> get_unlocked_foods_array(int unlocked_levels) {
    auto foods = get_progress_food_id_array(unlocked_levels);
    // Appended after the level rewards, so the back of this list is not the newest unlock.
    foods.insert(foods.end(), kAlwaysUnlockedFoods.begin(), kAlwaysUnlockedFoods.end());
    return foods;
}

OrderId get_random_unlocked_minigame_id(int unlocked_levels, Random& random) {
    const auto foods = get_unlocked_foods_array(unlocked_levels);
    return {random.pick(foods), random.integer(1, kVariantCount)};
}

std::vector<int> get_progress_food_decoration_id_array(int unlocked_levels) {
    return unlocked(&Level::food_decoration, unlocked_levels);
}

std::vector<Furniture> get_progress_furniture_img_array(int unlocked_levels) {
    return unlocked(&Level::furniture, unlocked_levels);
}

std::optional<int> get_progress_decor_present_img(int unlocked_levels) {
    constexpr std::array kPresents{2, 5, 7, 10, 13, 16, 18, 20, 21, 23};
    const auto count = get_progress_food_decoration_id_array(unlocked_levels).size();
    // At level 3 two decorations are out, which picks 5. All eleven exceed the ten presents and
    // give nothing.
    if (count == 0 || count > kPresents.size()) return std::nullopt;
    return kPresents[count - 1];
}

std::optional<int> get_progress_rest_food_decor_img(int unlocked_levels) {
    const auto decorations = get_progress_food_decoration_id_array(unlocked_levels);
    if (decorations.empty() || decorations.back() == decor::kSpoon) return std::nullopt;
    return decorations.back();
}

int progress_furniture_present(Furniture piece) {
    // The mole sits at entry 12, so its present is number 11.
    const auto level = std::ranges::find(kLevelOrder, std::optional(piece), &Level::furniture);
    return static_cast<int>(level - kLevelOrder.begin()) - 1;
}

std::vector<std::vector<int>> rewarded_video_packs() {
    return {{3, 35, 36, 27}, {28, 32, 10, 11}, {18, 33, 34, 21}, {12, 8, 7, 23, 5, 9, 24}, {15, 29, 30, 31, 38, 39}};
}

}  // namespace nuffo
