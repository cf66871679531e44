/*
 * Drives touch controls with simulated fingers and a clock moved on by explicit waits. A test puts
 * controls on the root of a fresh BlankGame, taps or drags at their position, and then reads the
 * shared call counter, the pictures on show or the sounds heard. Much of what is checked is
 * timing, so the waits are chosen to fall just before and just after a deadline. The dial tests
 * also go through the session's game data, which has to be set up before the dial is added.
 */
#include "components/buttons/dials.h"
#include "components/buttons/icon_buttons.h"
#include "components/buttons/todo_button.h"
#include "components/buttons/toggle_button.h"
#include "components/loading.h"
#include "components/money_particles.h"
#include "components/touch_blocker.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

constexpr Vec2 kAt{200, 100};

class Buttons : public testing::Test {
protected:
    // Controls made here all count into the same `calls`, so the number tells them apart only
    // while a test adds one at a time.
    template <class Kind>
    Kind& add(double scale = 1) {
        return game.root().add<Kind>({.at = kAt, .scale = scale, .callback = [this] { ++calls; }});
    }

    BlankGame game;
    int calls = 0;
};

TEST_F(Buttons, ADoubleTapCallsBackOnceAfterTheLastBounce) {
    add<HomeButton>();
    game.tap(kAt);
    game.wait(200ms);
    game.tap(kAt);
    // The second tap restarts the delay. It is 450 ms since the first tap here but only 250 ms
    // since the second, and nothing has been called; 100 ms later the single call has come.
    game.wait(250ms);
    EXPECT_EQ(calls, 0);
    game.wait(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.times_heard("button_sound"), 2);
}

TEST_F(Buttons, LeavingTheCircleLosesTheTapButACancelledTouchCounts) {
    add<ChefButton>(0.5);
    game.down(kAt);
    EXPECT_TRUE(game.sees("button_active.png"));
    // At scale 0.5 this equals 26.5 units at full size, which is just outside the circle. Moving
    // back in does not win the tap back.
    game.move(kAt + Vec2{13.25, 0});
    game.move(kAt);
    game.up();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(game.sees("button_active.png"));

    game.down(kAt);
    // A cancelled touch acts like a release, and this button calls back at once, so no wait is
    // needed before the check.
    game.engine().cancel_touch();
    EXPECT_EQ(calls, 1);
}

TEST_F(Buttons, TheNextButtonWorksOnce) {
    add<NextButton>();
    game.tap(kAt);
    game.tap(kAt);
    EXPECT_EQ(calls, 1);
    // One sound for two taps shows that the second tap is refused altogether, not merely kept from
    // the callback.
    EXPECT_EQ(game.times_heard("button_sound"), 1);
}

TEST_F(Buttons, ACoinDuringTheReleaseBounceDoesNotTrapTheFocus) {
    auto& dial = add<PresentButton>();
    game.tap(kAt);
    game.wait(100ms);
    // The points arrive 100 ms after the tap, while the release bounce still runs. The two
    // animations must not leave the dial holding the focus, or later touches would go to it.
    dial.add_points(10);
    game.wait(300ms);
    EXPECT_EQ(game.engine().focus(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(Buttons, EachLevelTakesExactlyItsPayments) {
    GameData& data = game.context().session.game_data;
    // The loop counts in the game data itself, so each new dial is built for the level under test.
    // It ends with the last level unlocked, which the closing checks rely on.
    for (data.unlocked_levels = 1; data.unlocked_levels < kLastLevel; ++data.unlocked_levels) {
        data.current_progress = 0;
        auto& dial = add<PresentButton>();
        bool full = false;
        dial.progress_full_callback = [&] { full = true; };
        int payments = 0;
        // The count goes up after the filling payment too: at a progress rate of 3 the body runs
        // three times and `payments` ends at 3. A rounding error in the sum would show up as an
        // extra payment.
        for (const double points = progress_per_payment(data.unlocked_levels); !full; ++payments) {
            // The forecast has to be asked for before the points are added, because it speaks of
            // the payment still to come.
            const bool foreseen = dial.add_speculation_points(points);
            dial.add_points(points);
            ASSERT_EQ(foreseen, full);
        }
        EXPECT_EQ(payments, kLevelOrder[data.unlocked_levels - 1].progress_rate);
        EXPECT_EQ(data.current_progress, dial.progress());
        // The callback refers to this round's `full`, so the dial is ended before that variable
        // goes.
        dial.destroy();
    }
    data.current_progress = 0;
    // On the last level the dial reads full even though the stored progress is 0.
    EXPECT_EQ(add<PresentButton>().progress(), 100);
    EXPECT_TRUE(game.sees("22"));
}

TEST_F(Buttons, AHiddenDialShowsOnlyForItsBounceWhileTheListIsOpen) {
    auto& dial = add<PresentButton>();
    dial.visible = false;
    game.context().flags.todo_is_visible = true;
    dial.add_points(50);
    game.wait(1100ms);
    EXPECT_TRUE(game.sees("shine.png"));
    game.wait(200ms);
    EXPECT_FALSE(dial.visible);
}

TEST_F(Buttons, AMapDialPassesOnADragThatLeavesIt) {
    auto& dial = game.root().add<MapLevelIndicator>(kAt, 0);
    // Counts only if the focus has already been given up when the callback runs, so that whoever
    // takes over the drag can claim it.
    dial.moved_off_callback = [this](const Touch&) { calls += game.engine().focus() == nullptr; };
    game.drag(kAt, kAt + Vec2{100, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Buttons, ASwitchIgnoresAFingerThatSlidOff) {
    auto& sound = game.root().add<ToggleButton>({.at = kAt, .pictures = "images/ui/buttons/sound"});
    // The switch does not change by itself: its state moves only when the callback calls toggle().
    sound.callback = [&] { sound.toggle(); };
    game.drag(kAt, kAt + Vec2{100, 0});
    EXPECT_TRUE(sound.state());
    game.tap(kAt);
    EXPECT_TRUE(game.sees("sound_off_unactive.png"));
    game.tap(kAt);
    EXPECT_TRUE(game.sees("sound_on_unactive.png"));
}

TEST_F(Buttons, TheBlockerFreezesTouchesAndKeysUntilThreeSecondsAfterItsLastCall) {
    add<ChefButton>();
    // The second call comes 2.9 s after the first, and the loop ends 2.9 s after the second.
    // Touches are still blocked then, 5.8 s in, so the second call must have restarted the three
    // seconds.
    for (int round = 0; round < 2; ++round) {
        block_touch(game.context(), true);
        game.wait(2900ms);
    }
    for (const int expected : {0, 1}) {
        game.tap(kAt);
        game.back();
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(game.root().back_presses, expected);
        game.wait(100ms);
    }
}

TEST_F(Buttons, EveryControlHasItsPictures) {
    Group& root = game.root();
    game.context().session.game_data.current_progress = 45;
    root.add<LoadingCover>().wink();
    root.add<HomeButton>({.at = {0, 40}});
    root.add<BackButton>({.at = {70, 40}});
    root.add<NextButton>({.at = {140, 40}});
    root.add<XButton>({.at = {210, 40}});
    root.add<OrdersCloud>({.at = {280, 40}});
    root.add<ChefButton>({.at = {350, 40}});
    root.add<TodoButton>({.at = {420, 40}}).collect_anim();
    root.add<PresentButton>({.at = {0, 120}});
    root.add<MapLevelIndicator>(Vec2{70, 120}, 22).add_points(100, true);
    root.add<MapLevelIndicator>(Vec2{140, 120}, 7);
    root.add<ToggleButton>({.at = {0, 200}, .pictures = "images/ui/buttons/music"});
    root.add<LoadingDots>(Vec2{400, 160});
    shoot_money_particles(root.add_group(), {100, 260});
    // The wink and the burst of twenty particles are both read 220 ms after they start, so a
    // change to the timing of either can fail this test.
    game.wait(220ms);
    EXPECT_TRUE(game.sees("loading_wink.png"));
    EXPECT_EQ(game.engine().particles().live_count(), 20);
    game.show("controls");
}

}  // namespace
}  // namespace nuffo
