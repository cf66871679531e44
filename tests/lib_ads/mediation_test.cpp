/*
 * Checks what the advert library starts, loads, shows and reports as time passes and scenes
 * change. Most tests build a MediatedGame from a list of hooks, wait or enter a scene, ask for an
 * advert, and compare the result with the scripted network's call list, with events or with
 * analytics entries. The waits are part of what is tested: blocks after a failed load, hourly and
 * daily limits, pauses between adverts and banner times all depend on them, so changing one can
 * move a test to the other side of a limit.
 */
#include "mediation.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Shows what has filled, closes it as a child would, and says what it was.
std::string show_next(MediatedGame& played) {
    const std::string shown = played.ready_interstitial();
    EXPECT_TRUE(played.library().show_interstitial("minigame_finished", true)) << shown;
    // The scripted network closes its advert within the show call; the in-house one stays up until
    // its close button is tapped, and would be in the way of the next show.
    if (shown.starts_with("vemora")) {
        EXPECT_TRUE(played.game.wait_until([&] { return played.game.sees("xpcache/close.png"); }));
        played.game.tap("xpcache/close.png");
    }
    played.game.wait(100ms);
    return shown;
}

// A simulator serves no adverts of its own networks, unless a debug build is told to take it for a device.
TEST(Start, TheSimulatorStartsTheLibraryOnlyWhenADebugBuildSkipsTheCheck) {
    // Expected lines are phase, result and info joined by spaces, so empty parts leave their
    // spaces behind: "pre_init  " has two, "init initialized " one.
    const std::pair<json, std::vector<std::string>> cases[] = {
        {json::object(), {"init ads_disabled is_simulator"}},
        {{{"skip_simulator_check", true}}, {"pre_init  ", "init initialized "}},
    };
    for (const auto& [params, expected] : cases) {
        SCOPED_TRACE(params.dump());
        LoopbackServer server;
        Options options = server.options({.settings = {"debug=true", "force_simulated_ads=false"}});
        options.system.is_simulator = true;
        Game game(options);
        std::vector<std::string> heard;
        Owner ears(game.engine());
        ears.listen<LibAdsEvent>("test", [&](const LibAdsEvent& event) {
            heard.push_back(event.phase + " " + event.result + " " + event.info);
        });
        auto& adverts = dynamic_cast<MediatedAdverts&>(*game.context().adverts);
        // The wait ends as soon as the library exists, which leaves time to set the parameters
        // before it decides whether to start on a simulator.
        ASSERT_TRUE(game.wait_until([&] { return adverts.library() != nullptr; }));
        adverts.library()->set_debug_params(params);
        game.wait(5s);
        EXPECT_EQ(heard, expected);
    }
}

// Each application of a configuration puts the providers' staggered start on top of the first preloads.
TEST(Start, OnlyASuspensionOfMoreThanAnHourStartsTheLibraryAgain) {
    MediatedGame played(json::array({ad_hook("ironsource", "a", 1), ad_hook("vemora", "", 2)}));
    Game& game = played.game;
    int starts = 0;
    Owner ears(game.engine());
    ears.listen<LibAdsEvent>("test", [&](const LibAdsEvent& event) { starts += event.phase == "pre_init"; });
    game.wait(5s);
    const auto times = [&] {
        std::vector<double> found;
        for (const Waterfall unit : kWaterfalls) found.push_back(played.library().preload_after_time(unit));
        return found;
    };
    EXPECT_THAT(times(), ElementsAre(11, 13, 2, 6));
    EXPECT_EQ(starts, 1);

    // Both sides of the limit in one run: 3600 s away must not start the library again and 3601 s
    // must, so the count goes from 1 to 2 over the two rounds.
    for (const Millis away : {3600s, 3601s}) {
        game.suspend();
        game.wait(away);
        game.resume();
        game.wait(5s);
    }
    EXPECT_EQ(starts, 2) << "an hour exactly is not more than an hour";
    // One more than before for each unit, 11 to 12 and 2 to 3: the second configuration added its
    // start delay to the times already there.
    EXPECT_THAT(times(), ElementsAre(12, 14, 3, 7));
    EXPECT_EQ(played.ready_interstitial(), "ironsource:a") << "and it serves again";
}

TEST(Waterfall, TheInHouseAdvertTakesItsPlaceAndCapsEndTheCycle) {
    // ad_hook gives a cap of 1, and only c has 2, so a cycle is 1 + 1 + 2 = 4 shows and the fifth
    // is a again.
    MediatedGame played(json::array(
        {ad_hook("ironsource", "a", 1), ad_hook("vemora", "", 2), ad_hook("ironsource", "c", 3, {{"cap", "2"}})}));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(show_next(played));
    EXPECT_THAT(shown, ElementsAre("ironsource:a", "vemora:", "ironsource:c", "ironsource:c", "ironsource:a"));
    EXPECT_THAT(played.game.take_faults(), testing::IsEmpty());
}

TEST(Waterfall, WhenTheNetworkDoesNotFillTheInHouseAdvertFillsIn) {
    MediatedGame played(json::array({ad_hook("ironsource", "a", 1), ad_hook("vemora", "", 2)}));
    // Has to be set before the first load, as the network settles its answer when the load
    // arrives.
    played.network->filling["a"] = false;
    EXPECT_EQ(show_next(played), "vemora:");
    EXPECT_EQ(show_next(played), "vemora:");
    EXPECT_THAT(played.network->calls, ElementsAre("load:a")) << "the network is blocked for a minute after no fill";
    played.game.wait(60s);
    // The place of the blocked hook is passed over until its minute ends. After this show the
    // waterfall comes round to it once more, and the 2 s below give it time to load.
    EXPECT_EQ(show_next(played), "vemora:");
    played.game.wait(2s);
    EXPECT_THAT(played.network->calls, ElementsAre("load:a", "load:a")) << "its minute is over";
}

TEST(Waterfall, AShowWhileTheNetworkReloadsDoesNotTrapTheWaterfall) {
    // The in-house advert fails, and stays blocked; the network is slow to answer its reload.
    MediatedGame played(json::array({ad_hook("ironsource", "a", 1), ad_hook("vemora", "", 2)}));
    played.server.serve("/vemora_xp.php", Reply{.status = 404, .body = "gone", .content_type = "text/plain"});
    played.network->delay = 3s;
    EXPECT_EQ(show_next(played), "ironsource:a");
    // The second load:a means that the reload has been sent. Its answer takes another 3 s, so the
    // show below falls in between.
    ASSERT_TRUE(played.game.wait_until([&] { return std::ranges::count(played.network->calls, "load:a") == 2; }, 20s));
    // The earlier fill still counts while the reload is under way.
    const RoadMap& road = *played.library().road_map(Waterfall::interstitial);
    EXPECT_TRUE(played.library().show_interstitial("minigame_finished", true)) << road.counter;
    played.game.wait(5s);  // the next pass comes back to the blocked in-house place, and ends there
    EXPECT_EQ(played.ready_interstitial(), "ironsource:a");
}

// The sample remote configuration holds interstitials back for the first minute after the first start.
TEST(Waterfall, TheFrequencyRulesCountTheFirstAttemptAndTheTimeBetweenAdverts) {
    // The hook's "s" is what sets the two games apart. With "1", a check after the minute says yes
    // and the show after it still goes through; without it, the first check after the minute is
    // refused and counts as the first try.
    MediatedGame first(json::array({ad_hook("ironsource", "a", 1, {{"s", "1"}})}));
    first.ready_interstitial();
    EXPECT_FALSE(first.library().check_will_show_interstitial("minigame_finished")) << "within the first minute";
    first.game.wait(50s);
    EXPECT_TRUE(first.library().check_will_show_interstitial("minigame_finished"));
    EXPECT_TRUE(first.library().show_interstitial("minigame_finished")) << "the check left the first try open";

    MediatedGame plain(json::array({ad_hook("ironsource", "a", 1)}));
    plain.game.wait(60s);
    plain.ready_interstitial();
    EXPECT_FALSE(plain.library().check_will_show_interstitial("minigame_finished")) << "a check uses up the first try";
    // MediatedGame's "h" lists only minigame_finished and minigame_exit.
    EXPECT_FALSE(plain.library().show_interstitial("change_scene")) << "a name that the configuration lacks";
    EXPECT_TRUE(plain.library().show_interstitial("minigame_finished"));
    plain.ready_interstitial();
    // The pause matches the "tba" of 45 that MediatedGame serves. The reload alone takes less, so
    // the hook is ready while the show is still refused.
    EXPECT_FALSE(plain.library().show_interstitial("minigame_finished")) << "45 s have not passed since the close";
    plain.game.wait(45s);
    EXPECT_TRUE(plain.library().show_interstitial("minigame_finished"));
}

TEST(Rewarded, EachPurposeHasItsLimitsPerHourAndPerDay) {
    json video = ad_hook("ironsource", "v", 1);
    video["ty"] = "rewarded_video";
    // The limits travel as JSON text inside the JSON document, hence a string and not an object. A
    // purpose that is not named here, such as "unlimited", has no limit.
    video["par"] = R"({"gift_box_video": {"shows_per_hour": 1, "shows_per_day": 10},
                       "shop_video": {"shows_per_day": 0}, "thirty": {"shows_per_hour": 30}})";
    MediatedGame played(json::array({video}));
    AdLibrary& library = played.library();
    ASSERT_TRUE(played.game.wait_until([&] { return library.is_video_ready(std::nullopt, true).first; }, 40s));
    played.game.wait(1s);  // its preload has been answered
    // Read once, with no wait until the cases are done, so an age of 3599 s is still 3599 s when
    // the library checks it.
    const std::int64_t now = played.game.engine().unix_time();
    const auto times = [now](std::vector<std::int64_t> ages) {
        json list = json::array();
        for (const auto age : ages) list.push_back(now - age);
        return list;
    };
    // The two windows differ at their edge: a view 3600 s old has left the hour, but one 86400 s
    // old still counts for the day. Ten views reach the daily cap of 10; with the oldest at 86401
    // s only nine count. Their youngest is 5000 s old, which keeps the hourly cap out of it. A
    // daily limit of 0 disables the purpose even with no views.
    const std::pair<std::string, std::pair<json, std::string>> cases[] = {
        {"gift_box_video", {times({}), ""}},
        {"gift_box_video", {times({3599}), "hour_cap_reached"}},
        {"gift_box_video", {times({3600}), ""}},
        {"gift_box_video",
         {times({86400, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000, 5000}), "day_cap_reached"}},
        {"gift_box_video", {times({86401, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000, 5000}), ""}},
        {"shop_video", {times({}), "hookname_disabled"}},
        {"thirty", {times({1, 2, 3}), ""}},
        {"unlimited", {times({1, 1, 1}), ""}},
    };
    for (const auto& [name, expected] : cases) {
        library.set_data(name, expected.first);
        const auto [ready, reason] = library.is_video_ready(name, true);
        EXPECT_EQ(ready, expected.second.empty()) << name << " " << expected.first;
        EXPECT_EQ(reason, expected.second) << name << " " << expected.first;
    }
    // The cases left nine or ten old views behind; from an empty list, the size of 1 below shows
    // that the show recorded exactly one.
    library.set_data("gift_box_video", json::array());
    std::vector<bool> earned;
    Owner ears(played.game.engine());
    ears.listen<RewardedVideoEvent>("test", [&](const RewardedVideoEvent& event) {
        if (event.action == AdAction::playback_ended) earned.push_back(event.success);
    });
    library.show_video("gift_box_video");
    EXPECT_THAT(earned, ElementsAre(true)) << "a finished video and its close end it once";
    EXPECT_EQ(library.data()["gift_box_video"].size(), 1u);
}

// A game with one banner hook, a second into the restaurant.
struct BannerInRestaurant : MediatedGame {
    BannerInRestaurant() : MediatedGame(json::array({ad_hook("ironsource", "b", 1, {{"ty", "banner"}})})) {
        game.wait(60s);         // the sample remote configuration holds banners back for a minute
        open_restaurant(game);  // and ends the picture tutorial, under which no banner shows
        game.wait(1s);
    }
};

TEST(Banner, OnlyTheRestaurantShowsTheBannerAndEachChangeIsTimed) {
    BannerInRestaurant played;
    Game& game = played.game;
    // Drops the analytics recorded so far, so that the entries read below come from this stay and
    // from leaving it.
    game.forget();
    EXPECT_TRUE(played.adverts().is_banner_shown());
    // The network keeps its own call list, which forget leaves alone, so the load made on the way
    // into the restaurant is still in it.
    EXPECT_THAT(played.network->calls, testing::Contains("load_banner:b"));
    // With the second waited in the constructor the banner is up for a little over 30 s, hence the
    // 30-40 bucket below.
    game.wait(30s);
    game.enter("scene_cook");
    game.wait(1s);
    EXPECT_FALSE(played.adverts().is_banner_shown());
    EXPECT_THAT(played.network->calls, testing::Contains("destroy_banner:b"));
    const auto events = game.entries("analytics");
    std::vector<std::string> banner_events;
    for (const auto& entry : events) {
        if (entry.name.starts_with("banner_")) banner_events.push_back(entry.name + " " + entry.data);
    }
    ASSERT_FALSE(banner_events.empty());
    EXPECT_THAT(banner_events.back(), testing::HasSubstr("Show scene scene_cook"));
    EXPECT_THAT(banner_events.back(), testing::HasSubstr("30-40"));

    // The library's own timers bring no banner back while the game keeps it hidden.
    played.network->calls.clear();
    // The close of an interstitial is a moment at which the library might load a banner again; 10
    // s give its timers the chance to do so.
    game.engine().events().emit(InterstitialCloseEvent{});
    game.wait(10s);
    EXPECT_THAT(played.network->calls, testing::Not(testing::Contains("load_banner:b")));
}

TEST(Banner, TwoHidesOrTwoShowsInARowAreReportedOnce) {
    BannerInRestaurant played;
    Game& game = played.game;
    BannerPolicy& policy = *played.adverts().banner_policy();
    const auto reported = [&] {
        std::vector<std::string> names;
        for (const auto& entry : game.entries("analytics")) {
            if (entry.name.starts_with("banner_")) names.push_back(entry.name);
        }
        return names;
    };
    game.forget();
    // Opening hides the banner and closing brings it back. The repeated call finds nothing to
    // change, so four calls leave two entries.
    for (const char* action : {"open", "open", "close", "close"}) {
        policy.check_show_banner("crosspromo", action);
        game.wait(2s);
    }
    EXPECT_THAT(reported(), ElementsAre("banner_hide", "banner_show"));
    EXPECT_TRUE(played.adverts().is_banner_shown());
}

// Suspended time counts, since a banner that stays up while the game is away has been up all the same.
TEST(Banner, ItsTimesAreTakenOnTheSystemClock) {
    BannerInRestaurant played;
    Game& game = played.game;
    BannerPolicy& policy = *played.adverts().banner_policy();
    struct Case {
        Millis away;
        Millis awake;
        std::int64_t seconds;
        std::string bucket;
    };
    // A suspension and a resumption take a tick each.
    const Case cases[] = {{0s, 4.4s, 4, "<5"}, {0s, 119.6s, 120, ">120"}, {100s, 14s, 114, "90-120"}};
    for (const auto& [away, awake, seconds, bucket] : cases) {
        SCOPED_TRACE(seconds);
        policy.check_show_banner("crosspromo", "open");
        // Skipped for zero, since even an empty suspension would add its ticks to the measured
        // time.
        if (away > 0ms) {
            game.suspend();
            game.wait(away);
            game.resume();
        }
        game.wait(awake);
        game.forget();
        // The entry for showing carries how long the banner was hidden, counted from the "open"
        // above. It also leaves the banner up, as the next case needs.
        policy.check_show_banner("crosspromo", "close");
        const auto reported = game.entries("analytics");
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported.front().name, "banner_show");
        const json params = json::parse(reported.front().data);
        EXPECT_EQ(params["time"], seconds);
        EXPECT_EQ(params["time_string"], bucket);
    }
}

TEST(Banner, DurationsFallIntoBuckets) {
    // A bucket includes its lower bound and not its upper one: 5 is in "5-10", 89 in "60-90" and
    // 90 in "90-120". By the same rule 120 itself falls under ">120".
    const std::pair<std::int64_t, std::string_view> cases[] = {{120, ">120"}, {90, "90-120"}, {89, "60-90"},
                                                               {4, "<5"},     {5, "5-10"},    {0, "<5"}};
    for (const auto& [seconds, bucket] : cases) EXPECT_EQ(banner_time_bucket(seconds), bucket) << seconds;
}

// No network of this build offers panels, so the test network stands in for one that does.
TEST(Panel, APanelRequestReachesATestAdapterWhileTheLevelMapIsUp) {
    MediatedGame played(json::array(
        {ad_hook("ironsource", "a", 1, {{"ty", "panel"}}), ad_hook("ironsource", "b", 2, {{"ty", "panel"}})}));
    ScriptedNetwork& network = *played.network;
    // Neither hook fills at first, so the opening preload tries both and stops with nothing to
    // show.
    network.filling = {{"a", false}, {"b", false}};
    Game& game = played.game;
    game.wait(10s);
    EXPECT_THAT(network.calls, ElementsAre("load_panel:a", "load_panel:b")) << "the unit opens with a preload";
    network.filling["b"] = true;
    // Long enough to end the hooks' minute without fill too, so the visit below may load them
    // again.
    game.wait(60s);
    EXPECT_THAT(network.calls, testing::SizeIs(2)) << "a pass without fill waits for the next show";

    // Once the hooks' minute without fill is over, the map's show asks again, and shows what loads.
    const auto visit = [&] {
        network.calls.clear();
        game.enter("scene_map_new");
        game.wait(1s);
        const auto shown = network.calls;
        network.calls.clear();
        game.enter("scene_main");
        game.wait(1s);
        // Leaving hides each hook's panel, including a's, which never filled.
        EXPECT_THAT(network.calls, ElementsAre("hide_panel:a", "hide_panel:b"));
        return shown;
    };
    // a still does not fill, so the request moves on to b, which now does and is shown at once.
    EXPECT_THAT(visit(), ElementsAre("load_panel:a", "load_panel:b", "show_panel:b"));
    EXPECT_THAT(visit(), ElementsAre("show_panel:b")) << "what has loaded shows at once";
}

}  // namespace
}  // namespace nuffo
