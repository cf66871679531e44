/*
 * Drives a whole simulated game and checks what its reminder and attribution services asked of the
 * platform SDKs. A test builds a Game with chosen settings and target, moves it on by entering
 * scenes, waiting, suspending or emitting advert events, then reads back the recorded "sdk" calls
 * as JSON. That record is the shared state: it accumulates from the start of the game, so a test
 * forgets it just before the step whose calls it wants to count. Where return values or direct
 * requests matter, the tests reach the services object itself through the game's context.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "lib_ads/ad_events.h"
#include "services/services.h"
#include "support/game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Matches come back in recorded order, and a name that was never called gives an empty vector. A
// payload that isn't valid JSON throws from parse and so fails the calling test.
std::vector<nlohmann::json> calls(Game& game, std::string_view name) {
    std::vector<nlohmann::json> found;
    for (const auto& entry : game.entries("sdk")) {
        if (entry.name == name) found.push_back(nlohmann::json::parse(entry.data));
    }
    return found;
}

// Casting to a reference makes a wrong type throw std::bad_cast instead of yielding a null
// pointer.
Services& services(Game& game) { return dynamic_cast<Services&>(*game.context().services); }

TEST(Reminders, TenTextsMakeTenRemindersFromAnHourToAWeek) {
    Game game;
    game.enter("scene_main");
    game.wait(100ms);
    const auto scheduled = calls(game, "notifications.schedule");
    ASSERT_EQ(scheduled.size(), 10);
    std::vector<double> delays;
    // A set drops repeats, so a size of 10 below proves that no two reminders share a text.
    std::set<std::string> texts;
    for (const auto& reminder : scheduled) {
        delays.push_back(reminder["delay"]);
        texts.insert(reminder["alert"]);
    }
    // Seconds: 1, 6 and 12 hours, then one a day from 86400 (day 1) to 604800 (day 7). ElementsAre
    // also fixes the order of the calls.
    EXPECT_THAT(delays, ElementsAre(3600, 21600, 43200, 86400, 172800, 259200, 345600, 432000, 518400, 604800));
    EXPECT_EQ(texts.size(), 10);

    game.forget();
    game.enter("scene_map_new");
    game.enter("scene_main");
    game.wait(100ms);
    EXPECT_THAT(calls(game, "notifications.schedule"), IsEmpty()) << "once a run";
}

// With duplicates on, the first schedule holds 16 reminders instead of the 10 texts' own 10.
TEST(Reminders, ALongAbsenceLaysTheLadderAgainAndDuplicatesFillItWhole) {
    Game game({.settings = {"push_notifications_duplicates=true"}});
    game.enter("scene_main");
    game.wait(100ms);
    EXPECT_EQ(calls(game, "notifications.schedule").size(), 16);

    // The limit is strict: 1800 s away cancels nothing, 1801 s cancels once. Both rounds use the
    // same game, so the second also shows that an absence is measured from its own suspend.
    for (const auto& [away, laid_again] : {std::pair{1800s, false}, {1801s, true}}) {
        game.forget();
        game.suspend();
        game.wait(away);  // the calendar moves on while the game is away
        game.resume();
        EXPECT_EQ(calls(game, "notifications.cancel_all").size(), laid_again ? 1 : 0);
    }
}

TEST(Reminders, NoTextsOrNoPermissionScheduleNothing) {
    for (const char* setting : {"notifications=[]", "push_notifications=false"}) {
        // Duplicates are tried both ways because they must not fill a ladder that has no texts or
        // no permission.
        for (const char* duplicates : {"push_notifications_duplicates=true", "push_notifications_duplicates=false"}) {
            Game game({.settings = {setting, duplicates}});
            game.enter("scene_main");
            game.wait(100ms);
            EXPECT_THAT(calls(game, "notifications.schedule"), IsEmpty()) << setting << duplicates;
        }
    }
}

TEST(Reminders, OnTheAppleStoreTheFirstStartWaitsForThePlayerAndForAQuietMoment) {
    Game game({.target = Target::kItunes});
    auto& reminders = services(game).reminders();
    // While this flag is set, init refuses and clears it without starting the wait; the next call
    // refuses too but starts the clock.
    game.context().flags.notifications_init_blocked = true;
    EXPECT_FALSE(reminders.init());
    EXPECT_FALSE(game.context().flags.notifications_init_blocked);
    EXPECT_FALSE(reminders.init()) << "the clock starts now";
    // 179 s is one short of the 180 s wait. The refused call here must not restart the clock, or
    // the single extra second below would not be enough.
    game.wait(179s);
    EXPECT_FALSE(reminders.init());
    game.wait(1s);
    EXPECT_TRUE(reminders.init());
    EXPECT_EQ(game.context().session.notifications_alert_shown, true);
    game.wait(1100ms);
    EXPECT_EQ(calls(game, "notifications.schedule").size(), 10);
}

TEST(Reminders, AReminderOfItsOwnGoesOnlyToTheAndroidStoresWhileRemindersRun) {
    using Notification = Reminders::Notification;
    const Notification whole{.text = "Back to the kitchen!", .delay = 60, .group = "g", .tag = "t"};
    struct Case {
        const char* why;
        Target target;
        const char* setting;
        bool started;
        Notification notification;
        bool scheduled;
    };
    // Rows whose setting plays no part carry "debug=false" simply to fill the field.
    const Case cases[] = {
        {"on the Play Store", Target::kPlay, "debug=false", true, whole, true},
        {"on the Amazon store", Target::kAmazon, "debug=false", true, whole, true},
        {"on the Apple store", Target::kItunes, "push_notifications_delay=0", true, whole, false},
        {"without a text", Target::kPlay, "debug=false", true, {.text = "", .delay = 60}, false},
        {"without a delay", Target::kPlay, "debug=false", true, {.text = "Back!", .delay = {}}, false},
        {"before the reminders start", Target::kPlay, "debug=false", false, whole, false},
        {"with reminders off", Target::kPlay, "push_notifications=false", true, whole, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        Game game({.target = each.target, .settings = {each.setting}});
        if (each.started) game.enter("scene_main");
        game.wait(100ms);
        // Entering the main scene schedules the ordinary ladder; forgetting it leaves only what
        // set_notification itself sends.
        game.forget();
        Reminders& reminders = services(game).reminders();
        EXPECT_EQ(reminders.set_notification(each.notification).has_value(), each.scheduled);
        reminders.clear_notifications("shown");
        const auto scheduled = calls(game, "notifications.schedule");
        // The size is asserted because scheduled[0] is read next; a failure ends the whole test,
        // later rows included.
        ASSERT_EQ(scheduled.size(), each.scheduled ? 1 : 0);
        if (each.scheduled) {
            // Whole objects are compared, so an extra or missing key fails. The category of 1 is
            // not set in the notification above; the service adds it.
            EXPECT_EQ(scheduled[0], nlohmann::json::parse(R"({"alert": "Back to the kitchen!", "delay": 60,
                                                              "category": 1, "group": "g", "tag": "t"})"));
        }
        // Clearing does not depend on scheduling: the Android rows expect one call even where the
        // reminder was refused or reminders are off.
        EXPECT_EQ(calls(game, "notifications.clear").size(), each.target == Target::kItunes ? 0 : 1);
    }
}

TEST(Attribution, TheFirstOpeningAndEachMilestoneAreReportedOncePerInstall) {
    // Both games share this folder, so the second start finds what the first one saved. The inner
    // scope ends the first game before the second opens.
    const ScratchFolder data;
    {
        Game game({.data = data.path()});
        game.start();
        const auto first = calls(game, "attribution.log_event");
        ASSERT_THAT(first, ElementsAre(testing::_));
        EXPECT_EQ(first[0]["name"], "first_open");
        EXPECT_EQ(first[0]["data"]["_timestamp"], game.engine().unix_time());
        EXPECT_THAT(to_text(calls(game, "attribution.init")), Not(HasSubstr(game.context().settings.singular_secret)));
    }
    Game game({.data = data.path()});
    game.start();
    EXPECT_THAT(calls(game, "attribution.log_event"), IsEmpty());
    std::vector<std::string> sent;
    // Odd adverts come from ironsource, even ones from vemora. Both count towards the milestones
    // at 1, 5, 10 and 20, but only ironsource sends ad_displayed, so advert 10 yields just
    // ads_displayed_10 while advert 5 yields the milestone and then ad_displayed.
    for (int advert = 1; advert <= 21; ++advert) {
        game.forget();
        const bool in_house = advert % 2 == 0;
        game.engine().events().emit(
            AdEvent{.provider = in_house ? "vemora" : "ironsource", .action = AdAction::displayed}, kVideoEvent);
        // Closing must not count: if it did, the fifth event would be advert 3's display and
        // ads_displayed_05 would come too early.
        game.engine().events().emit(AdEvent{.provider = "ironsource", .action = AdAction::closed}, kInterstitialEvent);
        for (const auto& event : calls(game, "attribution.log_event")) {
            sent.push_back(fmt::format("{}:{}", advert, event["name"].get<std::string>()));
        }
    }
    EXPECT_THAT(sent, ElementsAre("1:ads_displayed_01", "1:ad_displayed", "3:ad_displayed", "5:ads_displayed_05",
                                  "5:ad_displayed", "7:ad_displayed", "9:ad_displayed", "10:ads_displayed_10",
                                  "11:ad_displayed", "13:ad_displayed", "15:ad_displayed", "17:ad_displayed",
                                  "19:ad_displayed", "20:ads_displayed_20", "21:ad_displayed"));
    EXPECT_FALSE(services(game).log_impression("admob", {{"revenue", 1}}));
    EXPECT_TRUE(services(game).log_impression("ironsource", {{"revenue", 1}}));
    EXPECT_EQ(calls(game, "attribution.log_impression_ironsource").at(0)["data"], nlohmann::json({{"revenue", 1}}));
}

TEST(Attribution, TheServiceIsToldToLimitDataSharingAtInitAndADebugBuildAsksItBack) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        Game game({.settings = {fmt::format("debug={}", debug)}});
        game.start();
        std::vector<std::string> asked;
        for (const std::string& name : game.names("sdk")) {
            if (name.starts_with("attribution.")) asked.push_back(name);
        }
        // The order matters: debug mode is set before init, and the first event follows init. Only
        // a debug build then reads the limit back.
        std::vector<std::string> expected = {"attribution.set_debug_mode", "attribution.init", "attribution.log_event"};
        if (debug) expected.emplace_back("attribution.get_limit_data_sharing");
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(calls(game, "attribution.set_debug_mode").at(0)["on"], debug);
        // limit_data_sharing is the string "true", not a boolean, and stays so in both builds;
        // logging is a real boolean that follows debug.
        const nlohmann::json expected_init = {
            {"api_key", game.context().settings.singular_api_key}, {"logging", debug}, {"limit_data_sharing", "true"}};
        EXPECT_EQ(calls(game, "attribution.init").at(0), expected_init);
    }
}

TEST(Attribution, InTheSimulatorTheStateFileAndMilestonesRunWithoutTheService) {
    Options options;
    options.system.is_simulator = true;
    Game game(options);
    game.start();
    game.engine().events().emit(AdEvent{.provider = "ironsource", .action = AdAction::displayed}, kVideoEvent);
    EXPECT_FALSE(services(game).log_impression("ironsource", {{"revenue", 1}})) << "the stand-in has no such call";

    // The state is read from disk to show that the first opening and the advert counter are kept
    // even though no attribution call is made.
    const auto stored = load_table(game.engine().folders().documents / "singular.json", kSettingsBound);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["first_open"], game.engine().unix_time());
    EXPECT_EQ((*stored)["ads_counter"], nlohmann::json::parse(R"({"cnt": 1, "ads_displayed_01": true})"));
    for (const std::string& name : game.names("sdk")) EXPECT_FALSE(name.starts_with("attribution.")) << name;
}

TEST(Attribution, OnlyTheNamedAnalyticsEventsAreForwarded) {
    Game game({.settings = {R"(singular_forwarded_events=["screen_view"])"}});
    game.start();
    // Drops whatever the start itself sent, such as first_open, so that the count of one below
    // covers forwarded events alone.
    game.forget();
    game.context().analytics.log_event("crosspromo_opened", {{"opened", true}});
    game.enter("scene_main");
    const auto forwarded = calls(game, "attribution.log_event");
    ASSERT_EQ(forwarded.size(), 1);
    EXPECT_EQ(forwarded[0]["name"], "screen_view");
    EXPECT_EQ(forwarded[0]["data"]["screen_name"], "scene_main");
    EXPECT_TRUE(forwarded[0]["data"].contains("_timestamp"));
}

}  // namespace
}  // namespace nuffo
