#include "support/cook.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kPlate{219, 192.5};

class Burgers : public testing::Test {
protected:
    void start(int variant = 1) {
        enter_kitchen(game, Food::kBurgers);
        pick_variant(game, {Food::kBurgers, variant});
        game.wait(1500ms);
        game.forget();
    }

    // Lets a piece go there, and tells whether it has come back to where it was.
    bool returns(std::string_view piece, Vec2 from) {
        const Vec2 home = game.centre_of(piece);
        carry(game, piece, from);
        game.wait(900ms);
        return distance(game.centre_of(piece), home) < 0.01;
    }

    Game game{session_with_order({Food::kBurgers, 1})};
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

    EXPECT_FALSE(returns("burger_meat.png", kPlate + Vec2{74, 79}));
    EXPECT_EQ(game.times_heard("success_playful"), 1);
    game.wait(2s);
    EXPECT_THAT(game.playing(), Not(Contains("frying")));
    EXPECT_FALSE(game.sees("pan_bg.png"));
}

TEST_F(Burgers, ThePieceCountsAndNotTheFinger) {
    start();
    const Vec2 grip{50, 0};
    game.drag(game.centre_of("burger_meat.png") + grip, kPlate + Vec2{60, 0} + grip);
    game.wait(900ms);
    EXPECT_TRUE(game.heard("success_playful"));
}

}  // namespace
}  // namespace nuffo
