/*
 * Drags the patty and the top bun to the plate and checks the order they must come in, the edges
 * of the drop zone and what ends a drag. Each test calls start() first, and a refused piece has to
 * be back in its place before the next drop. Sounds are counted over the whole test, so an
 * unchanged count means a silent landing.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kPlate{219, 192.5};

class Burgers : public Cooking<Food::kBurgers> {
protected:
    // Hides the base class's start(), so that every test here waits the same 1500ms before
    // touching a piece.
    void start() { CookingTest::start(1500ms); }
};

TEST_F(Burgers, TheTopBunWaitsForThePattyAndLandsSilentlyFromBelow) {
    start();
    EXPECT_TRUE(returns("burger_top.png", kPlate));
    EXPECT_EQ(game.times_heard("bread_fall"), 1);
    EXPECT_TRUE(returns("burger_top.png", {100, 300}));
    EXPECT_EQ(game.times_heard("bread_fall"), 1);
}

TEST_F(Burgers, APattyBesideThePlateHopsBackAndFriesUntilItIsOnTheBun) {
    start();
    EXPECT_TRUE(returns("burger_meat.png", kPlate + Vec2{75.01, 0}));
    EXPECT_TRUE(returns("burger_meat.png", kPlate + Vec2{0, 80.01}));
    EXPECT_EQ(game.times_heard("meat_fall"), 2);
    EXPECT_THAT(game.playing(), Contains("frying"));

    // The limits are 75 sideways and 80 downwards: 75.01 and 80.01 missed, while 74 and 79
    // together are accepted.
    EXPECT_FALSE(returns("burger_meat.png", kPlate + Vec2{74, 79}));
    EXPECT_EQ(game.times_heard("success_playful"), 1);
    game.wait(2s);
    EXPECT_THAT(game.playing(), Not(Contains("frying")));
    EXPECT_FALSE(game.sees("pan_bg.png"));
}

TEST_F(Burgers, ThePieceCountsAndNotTheFinger) {
    start();
    const Vec2 grip{50, 0};
    // The finger ends 110 right of the plate, outside the zone, but the patty's centre ends only
    // 60 from it.
    game.drag(game.centre_of("burger_meat.png") + grip, kPlate + Vec2{60, 0} + grip);
    game.wait(900ms);
    EXPECT_TRUE(game.heard("success_playful"));
}

TEST_F(Burgers, TheBackKeyLetsGoOfAPieceThatIsBeingDragged) {
    start();
    const Vec2 home = game.centre_of("burger_meat.png");
    // No up() follows: the back key alone has to send the piece home and clear the focus.
    game.down(home);
    game.move({300, 100});
    game.back();
    game.wait(1s);
    EXPECT_LT(distance(game.centre_of("burger_meat.png"), home), 0.01);
    EXPECT_EQ(game.engine().focus(), nullptr);
    EXPECT_TRUE(game.sees("popup_button_thick.png"));
}

}  // namespace
}  // namespace nuffo
