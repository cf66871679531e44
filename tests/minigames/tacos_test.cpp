/*
 * Saws a taco in two with the knife and lays the halves on the plate. The constructor notes the
 * knife's resting place, saw() measures its moves from there, and cut() saws far enough to finish.
 * Strokes add up from grab to grab, so a test can stop just short of the cut and go on later.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

constexpr Vec2 kPlate{269, 223};

class Tacos : public Cooking<Food::kTacos> {
protected:
    Tacos() {
        start(2100ms);
        rest = knife();
    }

    Vec2 knife() { return game.centre_of("knife.png"); }
    // One grab of the knife, with moves to these distances from its rest.
    void saw(std::initializer_list<double> stops) {
        game.down(knife());
        for (const double x : stops) game.move(rest + Vec2{x, 0});
        game.up();
    }
    void cut() {
        // 50 + 5 * 100 = 550, which is past the length needed for the cut.
        saw({50, -50, 50, -50, 50, -50});
        game.wait(1100ms);
        game.forget();
    }

    Vec2 rest;
};

TEST_F(Tacos, OnlyMovesWithinTheStrokeCountAndTheyAddUpAcrossGrabs) {
    // Stops of 58 and more lie outside the stroke: the knife does not move and makes no sound.
    saw({64, -58, 100});
    EXPECT_EQ(knife(), rest);
    EXPECT_FALSE(game.heard("knife_cut_01"));

    saw({50, -50, 50});
    // The path is 50 + 100 + 100 = 250, and the knife sinks a tenth of that.
    EXPECT_NEAR(knife().y, rest.y + 25, 0.01);
    // Ends just short of the needed length, so that the tiny move to -0.5 completes the cut.
    saw({-50, 50, 0.5});
    EXPECT_FALSE(game.heard("knife_return_fly"));
    saw({-0.5});
    EXPECT_TRUE(game.heard("knife_return_fly"));
    EXPECT_EQ(game.times_heard("money_stars"), 1);
}

TEST_F(Tacos, TheCuttingSoundsTakeTurnsAndNeverOverlap) {
    for (int stroke = 0; stroke < 3; ++stroke) {
        // Only 5 + 10 + 10 = 25 a grab, so all three together are far from cutting through. The
        // three moves of one grab may start only one sound.
        saw({5, -5, 5});
        game.wait(3s);
    }
    EXPECT_THAT(game.names("sound"), ElementsAre("knife_cut_01", "knife_cut_02", "knife_cut_01"));
}

TEST_F(Tacos, HalvesFlyBackFromBesideThePlateAndSlideUpSilentlyFromBelowIt) {
    cut();
    EXPECT_TRUE(returns("cutted.png", kPlate - Vec2{0, 101}));
    EXPECT_EQ(game.times_heard("food_fall"), 1);

    // Below the plate's centre and outside the core: accepted without a sound, then drawn up level
    // with the plate and to within 15 of its centre sideways.
    EXPECT_FALSE(returns("cutted.png", kPlate + Vec2{60, 41}));
    EXPECT_EQ(game.times_heard("food_fall"), 1);
    EXPECT_NEAR(game.centre_of("cutted.png").x, kPlate.x, 15.01);
    EXPECT_NEAR(game.centre_of("cutted.png").y, kPlate.y, 0.01);
}

TEST_F(Tacos, HalvesDroppedOnTheCoreAreServedWhereTheyLie) {
    cut();
    carry(game, "cutted.png", kPlate - Vec2{39, 39});
    EXPECT_TRUE(game.heard("circle_stars"));
    serve();
    // An undisturbed taco has its top edge at -25. Dropped 39 higher on the core it stays there,
    // which gives -64.
    EXPECT_NEAR(*game.saved().game_data.guest(kGuest)->min_y, -25 - 39, 0.01);
}

}  // namespace
}  // namespace nuffo
