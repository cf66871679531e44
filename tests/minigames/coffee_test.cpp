/*
 * Takes the mug from the machine to the saucer and checks that each step is refused until the one
 * before it is done. The mug must stand in the machine before the button works, and the coffee
 * must have run before the saucer accepts the mug.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

using Coffee = Cooking<Food::kCoffee>;

constexpr Vec2 kMachine{359, 171};
constexpr Vec2 kSaucer{153.2, 188.5};
constexpr std::string_view kMug = "coffee_fg.png";

TEST_F(Coffee, TheButtonWaitsForTheMugAndTheMugForTheCoffee) {
    start(1300ms);
    press_button(game, "preparation/off.png");
    EXPECT_TRUE(returns(kMug, kMachine - Vec2{111, 0}));
    EXPECT_FALSE(game.heard("tea_boil_button"));

    EXPECT_FALSE(returns(kMug, kMachine - Vec2{109, 99}));
    // The saucer's own centre is refused here, because the mug is still empty.
    EXPECT_TRUE(returns(kMug, kSaucer));
    press_button(game, "preparation/off.png");
    game.wait(2700ms);
    EXPECT_THAT(game.playing(), Contains("coffeemaker"));
    // The machine stops between 2.7 and 2.95 seconds after the press.
    game.wait(250ms);
    EXPECT_THAT(game.playing(), Not(Contains("coffeemaker")));
    for (const auto* bar : {"bar_1.png", "bar_2.png", "bar_3.png"}) EXPECT_TRUE(game.sees(bar));
}

TEST_F(Coffee, TheFullMugIsServedFromAboveTheSaucerAndReturnsUnderTheSpoutFromElsewhere) {
    start(1300ms);
    carry(game, kMug, kMachine);
    game.wait(900ms);
    press_button(game, "preparation/off.png");
    game.wait(3s);

    EXPECT_TRUE(returns(kMug, kSaucer + Vec2{0, 81}));
    EXPECT_TRUE(returns(kMug, kSaucer + Vec2{61, 0}));
    // The zone is open upwards: 180 above is accepted though 81 below is not. To the right it ends
    // between 59 and 61.
    EXPECT_FALSE(returns(kMug, kSaucer + Vec2{59, -180}));
    EXPECT_TRUE(game.sees("coffee_topping.png"));
}

}  // namespace
}  // namespace nuffo
