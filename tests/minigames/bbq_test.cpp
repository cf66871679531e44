/*
 * Cooks one steak per test to check where raw meat may be dropped, how long it can lie on the
 * grill and when the grill falls silent. The fixture's constructor starts the kitchen, and grill()
 * must run before serve_steak(), which needs cooked meat. Drop points are offsets from kGrill or
 * kPlate, with y growing downwards.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kGrill{408, 191};
constexpr Vec2 kPlate{200, 233};
constexpr std::string_view kCooked = "/done.png";

class Barbecue : public Cooking<Food::kBbq> {
protected:
    Barbecue() { start(1900ms); }

    // Until the cooked meat has lain there for `time`.
    void grill(Millis time) {
        carry(game, "undone.png", kGrill);
        wait_for_sound(game, "success_playful");
        game.wait(time);
    }
    // How red the middle of the served steak is, from 0 to 255.
    int serve_steak() {
        carry(game, kCooked, kPlate);
        const Bitmap dish = serve();
        // The dish counts as 250 by 250 here, so this samples the point (140, 150) at whatever
        // resolution the picture has.
        return dish.at(dish.width * 140 / 250, dish.height * 150 / 250).r;
    }
};

TEST_F(Barbecue, RawMeatReturnsFromBesideTheGrillWithASoundOnlyFromAbove) {
    EXPECT_TRUE(returns("undone.png", kGrill + Vec2{0, 36}));
    EXPECT_FALSE(game.heard("meat_fall"));
    EXPECT_TRUE(returns("undone.png", kGrill - Vec2{101, 40}));
    EXPECT_TRUE(game.heard("meat_fall"));

    // Just inside the limits: 36 below and 101 to the left were misses, 34 and 99 are accepted.
    EXPECT_FALSE(returns("undone.png", kGrill + Vec2{-99, 34}));
    EXPECT_TRUE(game.heard("grill_start"));
    EXPECT_FALSE(game.sees("cutting_board.png"));
}

TEST_F(Barbecue, MeatLeftOnTheGrillIsServedBurnt) {
    grill(11s);
    EXPECT_LT(serve_steak(), 100);
}

TEST_F(Barbecue, MeatThatWasPickedUpOnceDarkensNoFurther) {
    grill(600ms);
    // 101 above the plate is a miss, so the meat goes back and lies on the grill as long as in the
    // burnt case.
    carry(game, kCooked, kPlate - Vec2{0, 101});
    game.wait(11s);
    EXPECT_LT(distance(game.centre_of(kCooked), kGrill), 30);
    EXPECT_GT(serve_steak(), 150);
}

TEST_F(Barbecue, TheGrillNoiseDiesAwayAfterQuitting) {
    grill(0ms);
    game.back();
    game.wait(700ms);
    leave_kitchen(game);
    game.wait(1s);
    EXPECT_THAT(game.playing(), Contains("grill_noise"));
    game.wait(1200ms);
    EXPECT_THAT(game.playing(), Not(Contains("grill_noise")));
}

}  // namespace
}  // namespace nuffo
