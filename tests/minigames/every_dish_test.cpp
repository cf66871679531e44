#include <fmt/format.h>

#include <array>
#include <map>

#include "engine/audio/audio.h"
#include "engine/display/texture.h"
#include "support/cook.h"
#include "support/waiter.h"

// What holds in all fifteen kitchens.

namespace nuffo {
namespace {

constexpr CharacterId kGuest{3};

// The seat's `min_y` for each variant, as the recipes cook it. The second burger's bun reaches within 5 of its
// picture's top, so the picture's top counts; seafood and cakes are measured where the recipe lays their pieces.
const std::map<Food, std::array<double, kVariantCount>> kTopEdges = {
    {Food::kTea, {-17.5, -17.5, -17.5, -17.5, -17.5}},
    {Food::kSmoothie, {-77.4, -75.4, -81.4, -98.4, -89.4}},
    {Food::kTacos, {-25, -25, -25, -25, -25}},
    {Food::kSpaghetti, {-25, -25, -25, -25, -25}},
    {Food::kFries, {-35, -14, 0, -18, -26}},
    {Food::kBbq, {-20, -20, -20, -20, -20}},
    {Food::kCoffee, {-9, -22, -20, -17, -40}},
    {Food::kBurgers, {-19.5, -47.5, -25.5, -25.5, -21.5}},
    {Food::kPizza, {-30, -26, -11, -15, -15}},
    {Food::kSushi, {-11, -16, -19, -14, -11}},
    {Food::kIcecream, {-102, -120, -113, -107, -104}},
    {Food::kMuffins, {-23, -36, -40, -45, -45}},
    {Food::kPancakes, {-58, -74.5, -74.5, -74.5, -82.5}},
    {Food::kSeafood, {-38, -49, -31.5, -34, -36.5}},
    {Food::kCakes, {-55, -55, -55, -55, -55}},
};

class EveryDish : public testing::TestWithParam<int> {
protected:
    // Puts the order back as it was, away from any scene that would save over it.
    void start_over() {
        game.enter("scene_cook");
        game.context().session.game_data = waiting.game_data;
        remove_file(dish_file());
    }
    Path dish_file() { return game.engine().folders().temporary / kGuest.dish_picture(); }

    const Food food = static_cast<Food>(GetParam());
    const Session waiting = session_with_order({food, 1}, kGuest);
    Game game{waiting};
};

double opaque_share(const Bitmap& picture) {
    return std::ranges::count(picture.pixels, 255, &Pixel::a) / static_cast<double>(picture.pixels.size());
}

TEST_P(EveryDish, EachVariantGoesFromThePaperToTheCounterByTouch) {
    for (int variant = 1; variant <= kVariantCount; ++variant) {
        SCOPED_TRACE(variant);
        start_over();
        game.shot_prefix = fmt::format("{:03}-", OrderId{food, variant}.number());
        open_restaurant(game);
        open_paper(game, {food, 1});
        cook(game, {food, variant});

        GameData saved = game.saved().game_data;
        EXPECT_TRUE(saved.taken_orders_array.at(0).finished);
        EXPECT_TRUE(saved.guest(kGuest)->has_cooked);
        ASSERT_TRUE(saved.guest(kGuest)->min_y);
        EXPECT_NEAR(*saved.guest(kGuest)->min_y, kTopEdges.at(food)[variant - 1], 0.01);
        EXPECT_EQ(game.times_heard("circle_stars"), 1);

        game.wait(3s);
        game.show("counter");
        EXPECT_TRUE(game.sees(kGuest.dish_picture()));

        const Bitmap dish = game.engine().textures().read_pixels(dish_file().string());
        ASSERT_FALSE(dish.empty());
        EXPECT_EQ(dish.at(0, 0).a, 0);
        EXPECT_GT(opaque_share(dish), 0.06);
        game.show(dish, "dish");
    }
}

TEST_P(EveryDish, QuittingAtAnyMomentLeavesTheOrderOpenAndNothingSounding) {
    struct Interrupted {};
    // What runs in a scene that starts nothing, once the restaurant has set up what lasts.
    open_restaurant(game);
    game.wait(2s);  // and the ad library has started its providers
    game.enter("scene_cook");
    const Engine::Census idle = game.engine().census();
    for (Millis played = 100ms;; played += 900ms) {
        SCOPED_TRACE(played.count());
        start_over();
        enter_kitchen(game, food);
        pick_variant(game, {food, 1});
        game.after_tick = [this, end = game.engine().now() + played] {
            if (game.engine().now() >= end) throw Interrupted{};
        };
        try {
            follow_recipe(game, food);
        } catch (Interrupted) {
        }
        game.after_tick = {};
        if (game.sees("bell_ring.png") || game.heard("shelve_slide")) break;

        game.back();
        game.wait(700ms);
        game.up();
        // There is no quitting once the bell is on its way in.
        if (!game.sees("popup_button_thick.png")) {
            EXPECT_TRUE(game.sees("bell_ring.png"));
            break;
        }
        game.show(fmt::format("mg{}-quit-{:05}", GetParam(), played.count()));
        std::vector<Sound> sounds;
        for (int channel = 1; channel < channel::kVipMusic; ++channel) {
            sounds.push_back(game.engine().audio().on_channel(channel));
        }
        leave_kitchen(game);
        game.wait(5s);

        for (const Sound& sound : sounds)
            EXPECT_FALSE(sound.playing()) << game.engine().audio().sound_id(sound.channel());
        EXPECT_FALSE(game.saved().game_data.taken_orders_array.at(0).finished);
        EXPECT_FALSE(file_exists(dish_file()));

        // Nothing that the kitchen started is still waiting to run.
        game.enter("scene_cook");
        EXPECT_EQ(game.engine().census().timers, idle.timers);
        EXPECT_EQ(game.engine().census().tweens, idle.tweens);
        EXPECT_EQ(game.engine().census().listeners, idle.listeners);
    }
}

INSTANTIATE_TEST_SUITE_P(Food, EveryDish, testing::Range(1, kFoodCount + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace nuffo
