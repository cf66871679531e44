/*
 * Leafs through the nine tutorial pages by taps and closes them, checking the pictures of each
 * page, the mode flag and the single closing callback.
 */
#include "components/tutorial.h"

#include "support/blank_game.h"

namespace nuffo {
namespace {

constexpr Vec2 kNext = kContentCentre + Vec2{167, 69};
constexpr Vec2 kBack = kContentCentre + Vec2{-167, 69};

class TutorialPages : public testing::Test {
protected:
    TutorialPages() {
        game.context().flags.tutorial_mode = true;
        // Lies under the tutorial and fails the test on any touch, so the tutorial has to keep
        // every touch to itself.
        game.root().on_touch(game.root().add_touch_area({1000, 1000}), [](const Touch&) { ADD_FAILURE(); });
        game.root().add<Tutorial>({.close_callback = [this] { ++closings; }});
    }

    // Declared before the game, so it outlives the callback that counts in it.
    int closings = 0;
    BlankGame game{{.width = 1024, .height = 768}};
};

TEST_F(TutorialPages, TapsLeafThroughAllNineAndEndIt) {
    game.tap({5, 5});
    EXPECT_EQ(game.find_all("forward.png").size(), 1u);
    for (int step = 1; step <= 9; ++step) {
        ASSERT_TRUE(game.sees("tutorial_step" + std::to_string(step) + ".png"));
        EXPECT_EQ(game.sees("tutorial_bg.png"), step != 4);
        EXPECT_EQ(game.sees("tick_2.png"), step == 9);
        game.wait(100ms);
        game.show("tutorial_" + std::to_string(step));
        // Odd pages are turned with the arrow and even ones by touching the middle, so both ways
        // are tried.
        if (step < 9) game.tap(step % 2 ? kNext : kContentCentre);
    }
    game.tap(kBack);
    EXPECT_FALSE(game.sees("tick_2.png") || game.sees("shine.png"));
    game.tap(kNext);
    // A touch right after the end must neither close it a second time nor fall through to the
    // layer beneath.
    game.down(kContentCentre);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.context().flags.tutorial_mode);
}

TEST_F(TutorialPages, TheCloseButtonEndsItAtAnyPage) {
    game.tap("buttons/x.png");
    game.wait(400ms);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.context().flags.tutorial_mode || game.sees("tutorial_step1.png"));
}

}  // namespace
}  // namespace nuffo
