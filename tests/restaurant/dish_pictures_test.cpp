#include <fmt/format.h>

#include "engine/display/texture.h"
#include "restaurant/places.h"
#include "restaurant/saved_games.h"
#include "support/cook.h"

namespace nuffo {
namespace {

constexpr CharacterId kCook{3};
// What the restaurant's view may hold on the device.
constexpr std::size_t kDeviceBound = std::size_t{64} << 20;

struct WindowSize {
    int width;
    int height;
};

Path dish_file(const ScratchFolder& folder, CharacterId guest) {
    return folder.path() / "temporary" / guest.dish_picture();
}

Options window(const ScratchFolder& folder, WindowSize size) {
    return {.data = folder.path(), .width = size.width, .height = size.height};
}

// Cooks a tea for `kCook` and sees it on the counter, in the picture that the bell wrote.
void cook_a_tea(Game& game) {
    enter_kitchen(game, Food::kTea);
    cook(game, kTea);
    skip_intro(game);
    scroll_to(game, kCounterViewX);
    game.wait(2800ms);
    const Vec2 size = game.engine().screen().whole.size() * game.engine().screen().pixels_per_unit;
    game.show(fmt::format("{}x{}-counter", std::lround(size.x), std::lround(size.y)));
    EXPECT_TRUE(game.sees(kCook.dish_picture()));
    const auto written = measure_bitmap(game.engine().folders().temporary / kCook.dish_picture());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 563) << "250 units at the density of a 720-pixel screen, as the art around it";
}

void cook_a_tea(const ScratchFolder& folder, WindowSize size) {
    Game game(session_with_order(kTea, kCook), window(folder, size));
    cook_a_tea(game);
}

// A save in which guests 1 to 8 each have a tea waiting on the counter, with a copy of the picture in `folder`.
Session eight_waiting(const ScratchFolder& folder) {
    for (int number = 1; number <= 8; ++number) {
        if (number != kCook.number) std::filesystem::copy_file(dish_file(folder, kCook), dish_file(folder, {number}));
    }
    const auto tea = [](int number) { return SavedGuest{{number}, Stage::cooked, kTea}; };
    return saved_game({tea(1), tea(2), tea(3), tea(4), tea(5), tea(6), tea(7), tea(8)});
}

TEST(DishPictures, OneCookedOnALargeScreenIsDrawnOnTheCounterAndOnTheTable) {
    const ScratchFolder folder;
    Game game(session_with_order(kTea, kCook), window(folder, {4320, 2880}));
    cook_a_tea(game);
    serve(game, kCook);
    EXPECT_TRUE(seen_at(game, kCook, kCook.dish_picture()));
    game.show("4320x2880-table");
}

// Eight finished dishes, each with the picture that the game wrote on that screen.
class EightDishes : public testing::TestWithParam<WindowSize> {};

TEST_P(EightDishes, AreAllDrawnOnTheCounterWithinTheBoundOfTheDevice) {
    const ScratchFolder folder;
    cook_a_tea(folder, GetParam());
    Game game(eight_waiting(folder), window(folder, GetParam()));
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    game.wait(1s);
    game.screenshot();
    game.show(fmt::format("{}x{}-eight", GetParam().width, GetParam().height));
    for (int number = 1; number <= 8; ++number) EXPECT_TRUE(game.sees(CharacterId{number}.dish_picture())) << number;
    EXPECT_LE(game.engine().textures().bytes(), kDeviceBound);
}

INSTANTIATE_TEST_SUITE_P(DishPictures, EightDishes, testing::Values(WindowSize{3840, 2160}, WindowSize{7680, 4320}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST(DishPictures, OneThatTheGameDidNotWriteIsRefusedAndTheOrderWaits) {
    const ScratchFolder folder;
    cook_a_tea(folder, {1280, 720});
    const Session saved = eight_waiting(folder);
    ASSERT_TRUE(save_png(Bitmap::blank(kServerPictureSide + 1, 600), dish_file(folder, {1})));
    Game game(saved, {.data = folder.path()});
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    game.wait(1s);
    EXPECT_THAT(game.take_faults(), testing::ElementsAre("missing: food_snapshot1.png"));
    for (int number = 2; number <= 8; ++number) EXPECT_TRUE(game.sees(CharacterId{number}.dish_picture())) << number;
    EXPECT_EQ(game.saved().game_data.taken_orders_array, saved.game_data.taken_orders_array);
    EXPECT_EQ(measure_bitmap(dish_file(folder, {1}))->width, kServerPictureSide + 1);
}

}  // namespace
}  // namespace nuffo
