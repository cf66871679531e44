/*
 * Lays out the food stickers and pastes on the one for a newly unlocked food after a pause. The
 * order of adding is the order of drawing: the unlocked foods sorted, then the new one, then those
 * that are always shown. The new sticker stays hidden over a glow until animate_paste presses it
 * flat.
 */
#include "restaurant/stickerboard.h"

#include <fmt/format.h>

#include "components/glow_pair.h"
#include "foundation/layout.h"

namespace nuffo {
namespace {

constexpr std::string_view kFolder = "images/main_scene/sticker_board";
constexpr int kMedalCount = 4;

struct StickerPlace {
    Vec2 at;
    Vec2 size;
};

// By food.
constexpr StickerPlace kPlaces[kFoodCount] = {
    {{-118.69, -35.11}, {40, 35}}, {{57.31, -24.44}, {35, 53}}, {{-107.81, 8.89}, {60, 40}},
    {{-54.52, -25.36}, {48, 40}},  {{-39.16, 55.33}, {35, 40}}, {{-104.25, 53.78}, {50, 35}},
    {{-16.72, 12.86}, {50, 40}},   {{59.28, 52}, {45, 43}},     {{7.92, -25.53}, {50, 38}},
    {{8.17, 54.44}, {55, 43}},     {{-69.41, 28.89}, {40, 55}}, {{30.15, 9.78}, {36, 45}},
    {{107.49, -23.97}, {45, 43}},  {{108.9, 55.72}, {50, 43}},  {{99.99, 18.68}, {45, 38}},
};

// The foods that no level unlocks; their stickers lie over the others.
constexpr Food kAlwaysShown[] = {Food::kSushi, Food::kMuffins, Food::kBurgers, Food::kCakes, Food::kSeafood};

// Where a sticker's corners are, before it is pressed flat.
constexpr Quad kPeeled{{{-22.5, -30}, {22.5, -30}, {5, 5}, {-5, 5}}};

}  // namespace

Stickerboard::Stickerboard(Group& parent, Vec2 at) : GameObject(parent, at) {
    add_picture(fmt::format("{}/sticker_board.png", kFolder), {325, 205});

    std::vector<Food> foods = get_progress_food_id_array(game_data().unlocked_levels);
    // The newest food is the last one by progress, so it is read before sorting loses that order.
    // The list must not be empty.
    const Food newest = foods.back();
    if (flags().new_food_sticker) foods.pop_back();
    std::ranges::sort(foods);
    for (const Food food : foods) add_sticker(food);
    if (flags().new_food_sticker) announce(add_sticker(newest));
    for (const Food food : kAlwaysShown) add_sticker(food);

    if (settings().is_vertical_ui()) correct_for_banner();
}

Group& Stickerboard::add_sticker(Food food) {
    const int id = food_id(food);
    // Food ids count from 1: id 5 takes kPlaces[4] and medal 5 % 4 + 1 = 2.
    const StickerPlace& place = kPlaces[id - 1];
    Group& sticker = add_group(place.at);
    sticker.add_picture(fmt::format("{}/food_sticker_{}.png", kFolder, id), place.size);
    sticker.add_picture(fmt::format("{}/sticker_board_medal_{}.png", kFolder, id % kMedalCount + 1), {20, 23},
                        {-8, 15});
    return sticker;
}

void Stickerboard::announce(Group& sticker) {
    add<GlowPair>({.at = sticker.position});
    // The glow was added after the sticker and would otherwise cover it.
    sticker.to_front();
    sticker.visible = false;
    after(2s, [this, &sticker] { animate_paste(sticker); });
}

void Stickerboard::animate_paste(Group& sticker) {
    play_sound("sticker");
    sticker.visible = true;
    // At share 0 the corners are fully peeled, at 1 they are flat. Ease::out_back overshoots: at
    // 1.1 a corner offset of 22.5 becomes -2.25 before it settles at 0.
    const auto press_flat = [&sticker](double share) {
        for (Node* part : sticker.children()) {
            // The cast relies on a sticker having only pictures as children, which is how
            // add_sticker builds it.
            std::ranges::transform(kPeeled, static_cast<Picture*>(part)->corner_offsets.begin(),
                                   [share](Vec2 corner) { return corner * (1 - share); });
        }
    };
    press_flat(0);
    sequence().over(1s, Ease::out_back, press_flat);
}

void Stickerboard::correct_for_banner() {
    constexpr double kBelowScreenTop = 122.5;
    // With the screen's top at 0 and the content's centre at 160, y becomes 122.5 - 160 = -37.5.
    position.y = screen().top + kBelowScreenTop - kContentCentre.y;
    set_max_height(*this, 190);
}

}  // namespace nuffo
