/*
 * Mixes a smoothie and pours it from the jar into the glass, watching the height of the juice. The
 * constructor starts the mixer, and hold_jar() waits for it to finish before it grabs the jar. The
 * jar then stays held, so tests move it about and let go themselves.
 */
#include "support/cooking_test.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

class Smoothie : public Cooking<Food::kSmoothie> {
protected:
    Smoothie() {
        start(1700ms);
        press_button(game, "mixer_button_off.png");
    }

    void hold_jar(Vec2 place) {
        wait_for_sound(game, "success_playful");
        game.down(game.centre_of("mixer_fg.png"));
        game.move(place);
    }
    // The top edge of the juice; y grows downwards, so the value falls as the glass fills.
    double juice_y() { return game.find_all("/juice.png").at(0).bounds.top; }
};

TEST_F(Smoothie, TheJarPoursOnlyAboveTheLineAndRightsItselfBelowIt) {
    const double empty = juice_y();
    hold_jar({290, 121});
    game.wait(500ms);
    EXPECT_FALSE(game.heard("tea_pour_loop"));
    EXPECT_FALSE(game.sees("mixer_mix1.png") || game.sees("mixer_juice_mix2.png") || game.sees("mixer_fruit.png"));

    // The line is at about y 120: at 121 the jar stayed upright, at 119 it pours. Here the stream
    // misses the glass, so the juice does not rise.
    game.move({420, 119});
    game.wait(2s);
    EXPECT_THAT(game.playing(), Contains("tea_pour_loop"));
    EXPECT_EQ(juice_y(), empty);

    game.move({420, 121});
    game.wait(300ms);
    EXPECT_THAT(game.playing(), Not(Contains("tea_pour_loop")));
    // 115 is the height of the upright jar; the bounds of a tilted one would differ.
    EXPECT_NEAR(game.find("mixer_fg.png")->bounds.height(), 115, 0.01);
}

TEST_F(Smoothie, AStreamThatHitsAnywhereInTheGlassFillsItAndTheToppingWaitsForTheJar) {
    const double empty = juice_y();
    hold_jar({290, 100});
    for (const double x : {260, 275, 290, 305}) {
        game.move({x, 100});
        // Lets the stream settle at the new place before the rise over one second is measured.
        game.wait(800ms);
        const double before = juice_y();
        game.wait(1s);
        EXPECT_NEAR(before - juice_y(), 10, 2) << x;
    }
    // At about 10 a second the four steps fill some 72 of the 85, so the pouring has to go on
    // until the stars sound.
    wait_for_sound(game, "circle_stars");
    game.wait(1s);
    EXPECT_NEAR(empty - juice_y(), 85, 0.01);
    EXPECT_FALSE(game.sees("topping.png"));

    game.up();
    game.wait(500ms);
    EXPECT_TRUE(game.sees("topping.png"));
}

}  // namespace
}  // namespace nuffo
