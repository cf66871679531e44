/*
 * Runs the console and the frame rate meter inside a test game and compares the text they show and
 * where it stands. Errors reach the console through a failing timer, while plain lines are printed
 * to it directly. The meter is fed by hand with the time of its last frame, so the expected rates
 * can be worked out.
 */
#include <fmt/core.h>

#include "devtools/console.h"
#include "devtools/frame_rate_meter.h"
#include "devtools/toolbox.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

Console& console_of(Game& game) { return static_cast<Toolbox&>(*game.context().developer_tools).console(); }

// The timer runs in the tick that follows. Taking the faults empties their list, so a second call
// on the same game finds exactly one again.
void fail_in_a_timer(BlankGame& game) {
    game.root().after("fragile", 0ms, [] { throw std::runtime_error("the soup boiled over"); });
    game.tick();
    EXPECT_EQ(game.take_faults().size(), 1u);
}

TEST(Console, ADebugBuildShowsEachUncaughtErrorInRed) {
    struct Case {
        bool debug;
        int width;
        int height;
    };
    for (const auto& [debug, width, height] : {Case{false, 1280, 720}, {true, 1280, 720}, {true, 1024, 768}}) {
        BlankGame game({.width = width, .height = height, .settings = {fmt::format("debug={}", debug)}});
        fail_in_a_timer(game);
        if (!debug) {
            EXPECT_TRUE(console_of(game).lines().empty());
            continue;
        }
        EXPECT_EQ(console_of(game).lines(),
                  (std::vector<std::string>{"> -- RUNTIME ERROR ( 9 ) " + std::string(43, '-'),
                                            "> the soup boiled over", "> fragile", "> " + std::string(63, '-')}));
        const auto line = game.find("> the soup boiled over");
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->bounds.left, game.engine().screen().whole.left);
        fail_in_a_timer(game);
        EXPECT_EQ(console_of(game).lines().front(), "> -- RUNTIME ERROR ( 9 ) " + std::string(43, '-'));
        EXPECT_EQ(console_of(game).lines().back(), "> " + std::string(63, '-'));
        EXPECT_DOUBLE_EQ(game.find("> " + std::string(63, '-'))->bounds.bottom, game.engine().screen().whole.bottom);
        game.show(fmt::format("console_{}x{}", width, height));
    }
}

TEST(Console, OldLinesLeaveTheBandAndALongOneWrapsAsOne) {
    BlankGame game;
    Console& console = console_of(game);
    const Rect screen = game.engine().screen().whole;
    // Without a height the band is the whole screen, with one it is that much of the bottom.
    // Eighty lines overflow both, so the oldest must be gone from lines() too.
    for (const auto& [height, kept] : {std::pair{std::optional<double>{}, screen.height()}, {100.0, 100.0}}) {
        console.start({.height = height});
        for (int i = 1; i <= 80; ++i) console.print(fmt::format("line {}", i));
        const auto lines = console.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "> line 80");
        for (const Shown& shown : game.shown()) {
            if (shown.name.starts_with("> line")) {
                EXPECT_GE(shown.bounds.top, screen.bottom - kept) << shown.name;
            }
        }
        EXPECT_LT(lines.size(), 80u);
    }
    const std::string long_text(400, 'w');
    console.print(long_text);
    const auto wrapped = game.find_all("> " + long_text);
    ASSERT_EQ(wrapped.size(), 1u);
    // More than 20 in height means several rows, though the text is still one shown item with one
    // prompt.
    EXPECT_GT(wrapped[0].bounds.height(), 20);
    EXPECT_DOUBLE_EQ(wrapped[0].bounds.bottom, screen.bottom);
    console.stop();
    console.print("after the end");
    EXPECT_TRUE(console.lines().empty());
}

TEST(FrameRate, TheRateIsTheWholePartAndTwoFramesInOneMillisecondAreSkipped) {
    TestEngine engine;
    // Shared with the meter, which reads what the test writes here. It starts at zero.
    const auto last_frame = std::make_shared<Millis>();
    FrameRateMeter& meter = engine.stage().add<FrameRateMeter>(Vec2{}, last_frame);
    engine.tick();
    EXPECT_EQ(meter.framerate.text(), "FPS: 60 (min: 60)") << "the first frame counts from the launch";

    struct Case {
        Millis frame;
        std::string shown;
    };
    // 1000 / 16.7 is 59.9 and shows 59; 1000 / 16.6 is 60.2 and shows 60 while the minimum stays
    // 59. A frame of 0.5 ms would read 2000, and one of 0 ms has no rate at all, so both leave the
    // text alone.
    for (const auto& [frame, shown] : {Case{16.7ms, "FPS: 59 (min: 59)"}, Case{16.6ms, "FPS: 60 (min: 59)"},
                                       Case{0.5ms, "FPS: 60 (min: 59)"}, Case{0ms, "FPS: 60 (min: 59)"}}) {
        *last_frame = engine.engine().now() + kTick - frame;
        // The tick moves the clock on by kTick, so the meter measures exactly `frame` since
        // last_frame.
        engine.tick();
        EXPECT_EQ(meter.framerate.text(), shown) << frame.count();
    }
}

}  // namespace
}  // namespace nuffo
