/*
 * Runs a liquid through simulated time and checks where its drops end up as they fall, expire,
 * meet obstacles and settle. Each test gets its own engine, declared before the liquid that lives
 * on its stage. Y grows downwards, so a smaller y is higher.
 */
#include "engine/liquid/liquid.h"

#include "support/game.h"

namespace nuffo {
namespace {

class LiquidTest : public testing::Test {
protected:
    TestEngine world;
    Liquid& liquid = world.stage().add<Liquid>({.picture = "images/effects/white_pixel.png", .radius = 3});
};

TEST_F(LiquidTest, ADropFallsUntilItsLifeIsOver) {
    liquid.add_drop({.velocity = {30, 0}, .life = 1500ms});
    world.wait(1s);
    // Falling 150 in the first second means a pull of 300 per second squared: 300 * 1 * 1 / 2.
    EXPECT_LT(distance(liquid.drops().at(0).at, {30, 150}), 3);
    world.wait(500ms);
    EXPECT_TRUE(liquid.drops().empty());
}

TEST_F(LiquidTest, AFastDropSkipsNeitherAThinBoxNorAThinWall) {
    liquid.add_obstacle({{{-20, 0}, {20, 0}, {20, 1}, {-20, 1}}}, {200, 110});
    for (const double x : {0, 100, 200}) liquid.add_drop({.at = {x, 0}, .velocity = {0, 1500}, .life = 1s});
    int caught = 0;
    for (int look = 0; look < 10; ++look) {
        world.wait(2 * kTick);
        // At 1500 a second a drop crosses this height in under a millisecond, so its path must
        // count, not just where a tick leaves it.
        caught += liquid.remove_inside(Rect::around({0, 110}, {40, 1}));
    }
    EXPECT_EQ(caught, 1);
    // With the drop at x 0 caught, index 0 is the free one at x 100 and index 1 the one the wall
    // stops.
    ASSERT_EQ(liquid.drops().size(), 2U);
    EXPECT_GT(liquid.drops()[0].at.y, 110);
    EXPECT_LT(liquid.drops()[1].at.y, 110);
}

TEST_F(LiquidTest, ItPoolsInABowlAndComesToRest) {
    liquid.add_obstacle({{{-40, -80}, {-30, 0}, {-36, 0}}, {{40, -80}, {30, 0}, {36, 0}}, {{-36, 0}, {36, 0}, {0, 8}}},
                        {});
    for (int i = 0; i < 60; ++i) {
        liquid.add_drop({.at = {i % 5 - 2.0, -60}, .velocity = {0, 100}, .life = 60s});
        world.wait(50ms);
    }
    world.wait(4s);
    double surface = 0;
    for (const Liquid::Drop& drop : liquid.drops()) {
        EXPECT_TRUE(Rect(-36, -40, 36, 0).contains(drop.at)) << drop.at;
        EXPECT_LT(length(drop.velocity), 20);
        surface = std::min(surface, drop.at.y);
    }
    // The highest drop must stay over 10 above the floor at 0, so the pool keeps its depth.
    EXPECT_LT(surface, -10);
}

TEST_F(LiquidTest, TheHybridDrawingOutlinesTheObstacles) {
    liquid.add_obstacle({{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}, kContentCentre);
    const Vec2 edge = kContentCentre + Vec2{0, 40};
    const Pixel plain = world.pixel(edge);
    world.engine().physics_drawing = Engine::PhysicsDrawing::hybrid;
    const Pixel outlined = world.pixel(edge);
    EXPECT_GT(outlined.r, plain.r + 100);
    EXPECT_EQ(world.pixel(kContentCentre), plain) << "only the outline is drawn";
}

}  // namespace
}  // namespace nuffo
