/*
 * Plays the tea game through touches, waits and the back key, and judges it by sounds, pictures,
 * pixels and the saved data. The fixture starts the game and notes where the pot rests; all tests
 * but the first then use boil_and_hold, which returns with the finger still down, so lifting it is
 * left to the test.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 kOverTheCup{275, 90};

class Tea : public Cooking<Food::kTea> {
protected:
    Tea() {
        start(1300ms);
        // Read before any touch, so later grabs and pot_is_home refer to the resting place even
        // after the pot has moved.
        home = game.centre_of("teapot.png");
    }

    void boil_and_hold(Vec2 place) {
        press_button(game, "preparation/button_unactive.png");
        wait_for_sound(game, "tea_boiling");
        game.down(home);
        game.move(place);
    }
    bool pot_is_home() { return distance(game.centre_of("teapot.png"), home) < 0.01; }
    double tea_width() { return game.find("tea.png")->bounds.width(); }

    Vec2 home;
};

TEST_F(Tea, ThePotStaysPutUntilItHasBoiledAndTheButtonWorksOnce) {
    game.down(home);
    game.slide(kOverTheCup);
    EXPECT_TRUE(pot_is_home());
    game.up();

    const Vec2 button = home + Vec2{-4, 97};
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(game.times_heard("tea_pot_shake"), 1);
}

TEST_F(Tea, ItPoursOnlyAboveTheLineAndOnlyWhatHitsTheCupCounts) {
    // The same x as kOverTheCup: only the height, 181 against 90, keeps the pot from pouring.
    boil_and_hold({275, 181});
    game.wait(500ms);
    EXPECT_FALSE(game.heard("tea_pour_loop"));

    // Pouring height, but 145 to the side of kOverTheCup: the stream runs for two seconds and the
    // cup gains nothing.
    game.move({420, 90});
    game.wait(2s);
    EXPECT_THAT(game.playing(), Contains("tea_pour_loop"));
    EXPECT_THAT(game.playing(), Not(Contains("tea_boiling")));
    EXPECT_LT(tea_width(), 1);

    game.move(kOverTheCup);
    game.wait(1500ms);
    EXPECT_GT(tea_width(), 40);
    const Pixel stream = game.pixel({198, 168});
    EXPECT_GT(stream.r, stream.b + 60) << stream;

    game.move({275, 181});
    EXPECT_THAT(game.playing(), Not(Contains("tea_pour_loop")));
}

TEST_F(Tea, ACupThatFillsAfterTheReleaseNeedsOneMoreTouch) {
    boil_and_hold(kOverTheCup);
    ASSERT_TRUE(game.wait_until([&] { return tea_width() > 130; }));
    game.up();
    game.wait(3s);
    EXPECT_TRUE(game.heard("circle_stars"));
    EXPECT_FALSE(game.sees("bell_ring.png"));

    game.tap(home);
    game.wait(1s);
    EXPECT_TRUE(game.sees("bell_ring.png"));
    game.wait(1s);
    ring_bell(game);
    EXPECT_EQ(game.saved().game_data.guest({3})->min_y, -17.5);
}

TEST_F(Tea, TheBackKeyPutsAPouringPotDown) {
    boil_and_hold(kOverTheCup);
    game.wait(500ms);
    game.back();
    game.wait(1s);
    EXPECT_TRUE(pot_is_home());
    EXPECT_THAT(game.playing(), Not(Contains("tea_pour_loop")));
    EXPECT_TRUE(game.sees("popup_button_thick.png"));

    // The first touch outlasts the pot's return, so it ends here to let the later `down` begin a
    // new one.
    game.up();
    game.back();
    game.wait(1s);
    game.down(home);
    game.move(kOverTheCup);
    wait_for_sound(game, "circle_stars");
}

}  // namespace
}  // namespace nuffo
