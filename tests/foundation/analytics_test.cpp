/*
 * Checks what reaches the analytics plugin, both for logged events and for exceptions thrown
 * inside game callbacks. The calls are read back from the game's "sdk" entries, newest last.
 * Exceptions are raised through a timer, so they pass through the engine's own handling, and the
 * game must still respond afterwards.
 */
#include <nlohmann/json.hpp>

#include "support/blank_game.h"

namespace nuffo {
namespace {

Json last_plugin_call(Game& game) { return Json::parse(game.entries("sdk").back().data); }

// Throws from a timer with no delay, so one tick is enough to run it. Unwinding destroys the crumb
// before a handler outside the lambda can run, yet the report must still carry its text. The
// faults are taken here, and there must be exactly one.
void fail_in_a_timer(BlankGame& game, std::string_view breadcrumb = {}) {
    game.root().after("fragile", 0ms, [&game, breadcrumb] {
        const Breadcrumb crumb(game.context().analytics, breadcrumb);
        throw std::runtime_error("oops");
    });
    game.tick();
    EXPECT_EQ(game.take_faults().size(), 1u);
}

TEST(Analytics, ThePluginGetsShortLinesAndListenersGetTheOriginal) {
    BlankGame game;
    // Both strings are over the plugin's limits: the name has 41 characters and is cut to 40, and
    // the value has 102 and is cut to 100. The line break becomes a space and counts as one of the
    // 100.
    const AnalyticsParams params{{std::string(41, 'n'), "a\n" + std::string(100, 'v')}, {"level", 5}};
    AnalyticsParams heard;
    game.root().listen<AnalyticsEvent>("test", [&](const AnalyticsEvent& event) { heard = event.log_params; });
    game.context().analytics.log_event("level_up", params);
    EXPECT_EQ(heard, params);
    EXPECT_EQ(last_plugin_call(game)["params"],
              (Json{{std::string(40, 'n'), "a " + std::string(98, 'v')}, {"level", 5}}));

    // An action without a value is still sent with one, "not_set".
    game.context().analytics.log_action("banner", "play");
    EXPECT_EQ(last_plugin_call(game)["params"], (Json{{"play", "not_set"}}));
}

TEST(Analytics, AnExceptionIsReportedWithItsBreadcrumbAndTheGameGoesOn) {
    BlankGame game;
    fail_in_a_timer(game, "collect_money_1");
    EXPECT_EQ(last_plugin_call(game)["text"],
              "lastStene: blank, errorDescription: collect_money_1 errorMessage: oops stackTrace: fragile");
    // The description is empty again after the report, so a later error is not labelled with this
    // crumb.
    EXPECT_EQ(game.context().analytics.error_description, "");
    game.back();
    EXPECT_EQ(game.root().back_presses, 1);
}

TEST(Analytics, ADebugBuildStopsSwallowingAfterTenErrors) {
    BlankGame game({.settings = {"debug=true"}});
    // The first ten errors pass without a message on screen; the eleventh shows it.
    for (int error = 1; error <= 11; ++error) {
        fail_in_a_timer(game);
        EXPECT_EQ(game.sees("Runtime error"), error == 11);
    }
}

}  // namespace
}  // namespace nuffo
