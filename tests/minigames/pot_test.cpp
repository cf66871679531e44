/*
 * Boils spaghetti and fries fries, then carries them to the plate or the box. Food cannot be
 * lifted before the cooking is over, and a drop outside the zone sends it back into the pot or the
 * oil. The tests press the button, wait for the end and probe both sides of the zone's edges.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

using Spaghetti = Cooking<Food::kSpaghetti>;
using Fries = Cooking<Food::kFries>;

TEST_F(Spaghetti, ItCannotBeLiftedUntilItHasBoiledAndThePotThenFallsSilent) {
    start(1100ms);
    // This point is 20 above the plate's centre, well inside the zone, so only the raw food can be
    // the reason for the refusal.
    EXPECT_TRUE(returns("spaghetti_done.png", {234, 215}));
    EXPECT_FALSE(game.heard("food_fall"));

    press_button(game, "preparation/off.png");
    // A second tap during the boiling must neither restart nor stop it, so the button sounds once.
    game.tap("preparation/on.png");
    game.wait(3100ms);
    EXPECT_THAT(game.playing(), Contains("tea_pot_shake"));
    game.wait(950ms);
    EXPECT_THAT(game.playing(), Not(Contains("tea_pot_shake")));
    EXPECT_EQ(game.times_heard("tea_boil_button"), 1);
    EXPECT_EQ(game.times_heard("success_playful"), 1);
}

TEST_F(Spaghetti, ADropBesideThePlateGoesBackIntoThePot) {
    constexpr Vec2 kPlate{234, 235};
    start(1100ms);
    press_button(game, "preparation/off.png");
    game.wait(5s);
    for (const Vec2 miss : {Vec2{76, 0}, Vec2{0, -96}, Vec2{0, 56}}) {
        EXPECT_TRUE(returns("spaghetti_done.png", kPlate + miss)) << miss;
    }
    EXPECT_EQ(game.times_heard("into_pot"), 3);

    // Right by the corner of the zone: 76 to the side and 96 up were misses, 74 and 94 are
    // accepted together.
    carry(game, "spaghetti_done.png", kPlate + Vec2{74, -94});
    game.wait(400ms);
    EXPECT_TRUE(game.sees("food1/sauce.png"));
}

TEST_F(Fries, TheyGrowOnlyOverTheBoxAndGoBackIntoTheOilFromBesideIt) {
    constexpr Vec2 kBox{218, 185};
    // 1 stands for a width of 150, the size the fries reach over the box.
    const auto scale = [&] { return game.find("frying_done.png")->bounds.width() / 150; };
    start(1100ms);
    press_button(game, "preparation/off.png");
    wait_for_sound(game, "success_playful");
    EXPECT_THAT(game.playing(), Not(Contains("frying")));
    const Vec2 oil = game.centre_of("frying_done.png");
    // Too early: the fries ignore a finger right after the success sound and can be lifted a
    // second later.
    game.drag(oil, kBox);
    EXPECT_EQ(game.centre_of("frying_done.png"), oil) << "They rest first";
    game.wait(1s);

    game.down(oil);
    game.move(kBox + Vec2{99, -109});
    game.wait(600ms);
    EXPECT_NEAR(scale(), 1, 0.001);
    // Two units further right is beside the box. The fries shrink to 0.7 and, let go here, return
    // to the oil.
    game.move(kBox + Vec2{101, -109});
    game.up();
    game.wait(1100ms);
    EXPECT_NEAR(scale(), 0.7, 0.05);
    EXPECT_LT(distance(game.centre_of("frying_done.png"), oil), 0.01);
    EXPECT_EQ(game.times_heard("food_in_oil"), 1);

    game.drag(oil, kBox + Vec2{-99, 89});
    wait_for_sound(game, "circle_stars");
}

}  // namespace
}  // namespace nuffo
