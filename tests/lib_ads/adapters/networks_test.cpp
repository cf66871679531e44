/*
 * Runs the adapters of many advert networks through one common script and compares both sides of
 * each: the calls its plugin receives and the events the game hears. The calls are read from the
 * journal under "sdk", and the events from a log that listens on the engine. Both are emptied when
 * read, so each check covers only what happened since the one before, and the order of the checks
 * matters. The first test drives the adapters through their own methods, while the second feeds
 * them plugin reports directly and looks only at the resulting events.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// What the game hears from the adapters, one line each.
class EventLog : public Owner {
public:
    explicit EventLog(Engine& engine) : Owner(engine) {
        // These four kinds share one event type and differ only in the name they are sent under,
        // so each gets its own listener, which keeps the name by value to put it in the line.
        for (std::string_view name : {kInterstitialEvent, kVideoEvent, kPanelEvent, kNativeAdEvent}) {
            listen<AdEvent>(
                "test", [this, name](const AdEvent& event) { note(name, event); }, name);
        }
        listen<BannerEvent>("test", [this](const BannerEvent& event) {
            lines.push_back(fmt::format("banner_event {} show {}", event.provider, event.success));
        });
    }

    // Hands the lines over and leaves the log empty, so an event that nobody expected shows up in
    // the next check instead of being lost.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    void note(std::string_view name, const AdEvent& event) {
        // Indexed by the number of the action, so the words must stand in the same order as the
        // values of AdAction; a value added in between would shift the names.
        constexpr const char* kActions[] = {"preload", "displayed", "clicked", "is_loaded", "playback_ended", "closed"};
        std::string line = fmt::format("{} {} {}", name, event.provider, kActions[static_cast<int>(event.action)]);
        // Success is written only for these two actions. A failed load with a reason reads
        // "interstitial_event admob preload false (no advert to show)", a show just
        // "interstitial_event admob displayed".
        if (event.action == AdAction::preload || event.action == AdAction::playback_ended) {
            line += event.success ? " true" : " false";
        }
        if (!event.info.empty()) line += " (" + event.info + ")";
        lines.push_back(line);
    }

    std::vector<std::string> lines;
};

// One network taken through its start, a load that fills, its show, and a load that finds nothing, with the
// calls that its plugin must hear.
struct Trial {
    std::string provider;
    // Defaults to the provider's name, which works because that member is declared, and so set,
    // before this one. The huawei row overrides it, as its plugin is called "huawei_ads".
    std::string plugin = provider;
    // What the adapter is started with; the hook below is what each load and show receives. Some
    // networks need the same id in both, as onemobile does with "site".
    AdInitParams init{};
    AdHook hook{};
    // The calls of one start, in order and complete: an extra call fails the check as much as a
    // missing one.
    std::vector<std::string> starts;
    // A single call, expected twice: once for the load that fills and once for the one that finds
    // nothing.
    std::string load;
    std::vector<std::string> shows;
    bool tells_why = true;  // a no-fill carries the network's reason
};

// Lists the calls one plugin received since the journal was last emptied, each as the method's
// name and its arguments as JSON text. An entry "admob.show_interstitial" without arguments
// becomes "show_interstitial []".
std::vector<std::string> sdk_calls(Driver& game, const std::string& plugin) {
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : game.entries("sdk")) {
        // The dot belongs to the prefix, so a plugin whose name merely begins with the same
        // letters is not mixed in.
        if (!entry.name.starts_with(plugin + ".")) continue;
        calls.push_back(entry.name.substr(plugin.size() + 1) + " " +
                        to_text(member(*parse_json(entry.data), "arguments")));
    }
    // Clears the entire journal, other plugins' entries included, so two plugins cannot be read
    // one after the other.
    game.forget();
    return calls;
}

TEST(Networks, StartLoadShowAndFindNothing) {
    // Fields left out of a row stay at their defaults, and those given must follow the order of
    // the struct. Several rows differ from the common pattern: appodeal's load only asks isLoaded,
    // with autoCacheAds set in its init, and unityads uses the skippable video calls. Some
    // networks ask whether an advert is loaded before they show it, others show it at once.
    const std::vector<Trial> trials = {
        {.provider = "adcolony",
         .init = {.pid = "app", .sid_list = {"z1", "z2"}},
         .hook = {.pid = "app", .sid = "z1"},
         .starts = {R"(SetDebugMode [false])", R"(init ["app",["z1","z2"],false,false])", R"(set_test_mode [false])"},
         .load = R"(load_interstitial ["z1","app"])",
         .shows = {"show_interstitial []"}},
        {.provider = "admob",
         .init = {.sid = "pub~1"},
         .hook = {.pid = "pub/2"},
         .starts = {"SetDebugMode [false]", R"(init ["pub~1",false,false,false])",
                    R"(set_test_devices [["0000000000000000000000000000000A"]])", "set_test_mode [false]",
                    "set_auto_banner_sticker [true,2]", "get_auto_banner_sticker []"},
         .load = R"(load_interstitial ["pub/2"])",
         .shows = {"is_interstitial_loaded []", "show_interstitial []"}},
        {.provider = "applovin",
         .hook = {.sid = "zone"},
         .starts = {"SetDebugMode [false]", "init [false,false]", "set_test_mode [false]"},
         .load = R"(load_interstitial ["zone"])",
         .shows = {R"(show_interstitial ["zone"])"}},
        {.provider = "appodeal",
         .init = {.pid = "key", .units = {AdUnit::interstitial}},
         .starts =
             {R"(init [{"appKey":"key","autoCacheAds":true,"supportedAdTypes":["interstitial"],"testMode":false}])"},
         .load = R"(isLoaded ["interstitial"])",
         .shows = {R"(isLoaded ["interstitial"])", R"(show ["interstitial"])"},
         .tells_why = false},
        {.provider = "avocarrot",
         .hook = {.pid = "unit"},
         .starts = {"SetDebugMode [false]", "init [false]"},
         .load = R"(load_interstitial ["unit"])",
         .shows = {"is_interstitial_ready []", "show_interstitial []"}},
        {.provider = "chartboost",
         .init = {.pid = "app", .sid = "signature"},
         .starts = {"SetDebugMode [false]", R"(init ["app","signature"])"},
         .load = "load []",
         .shows = {"isLoaded []", "show []"},
         .tells_why = false},
        {.provider = "fyber",
         .init = {.pid = "12345", .sid = "secret"},
         .starts = {"SetDebugMode [false]", R"(init ["12345","secret"])"},
         .load = "load_interstitial []",
         .shows = {"show_interstitial []"}},
        {.provider = "huawei",
         .plugin = "huawei_ads",
         .hook = {.pid = "slot"},
         .starts = {"SetDebugMode [false]", "init [false,false]", "set_banner_refresh_time [60]"},
         .load = R"(load_interstitial ["slot"])",
         .shows = {"is_interstitial_loaded []", "show_interstitial []"}},
        {.provider = "inmobi",
         .hook = {.pid = "placement"},
         .starts = {"SetDebugMode [false]", R"(init ["00000000000000000000000000000000",false,0,true])"},
         .load = R"(load_interstitial ["placement"])",
         .shows = {R"(show_interstitial ["placement"])"}},
        {.provider = "ironsource",
         .init = {.pid = "app"},
         .hook = {.sid = "unit"},
         .starts = {"SetDebugMode [false,false]", "set_banners_enabled [true]", "enable_impression_listener [true]",
                    R"(init ["app",false,false,true,true,false,false])", "set_auto_banner_sticker [true,2]",
                    "get_auto_banner_sticker []"},
         .load = R"(load_interstitial ["unit"])",
         .shows = {R"(is_interstitial_loaded ["unit"])", R"(show_interstitial ["unit"])"}},
        {.provider = "kidoz",
         .init = {.pid = "publisher", .sid = "token"},
         .starts = {"SetDebugMode [false]", R"(init ["publisher","token"])"},
         .load = "load_interstitial []",
         .shows = {"show_interstitial []"},
         .tells_why = false},
        {.provider = "mobvista",
         .init = {.pid = "app"},
         .hook = {.sid = "unit"},
         .starts = {"SetDebugMode [false]", R"(init ["app","00000000000000000000000000000000",false,false])"},
         .load = R"(load_interstitial ["unit"])",
         .shows = {"show_interstitial []"}},
        {.provider = "mytarget",
         .hook = {.sid = "slot"},
         .starts = {"SetDebugMode [false]", "init [false,false]"},
         .load = R"(load_interstitial ["slot"])",
         .shows = {"show_interstitial []"}},
        {.provider = "onemobile",
         .init = {.pid = "site"},
         .hook = {.pid = "site", .sid = "placement"},
         .starts = {"SetDebugMode [false]", R"(init ["site"])"},
         .load = R"(load_interstitial ["site","placement"])",
         .shows = {"show_interstitial []"}},
        {.provider = "smaato",
         .init = {.pid = "publisher"},
         .hook = {.pid = "publisher", .sid = "space"},
         .starts = {"SetDebugMode [false]", R"(init ["publisher"])"},
         .load = R"(load_interstitial ["publisher","space"])",
         .shows = {"show_interstitial []"}},
        {.provider = "startapp",
         .init = {.pid = "123456789"},
         .starts = {"SetDebugMode [false]", R"(init ["123456789"])"},
         .load = "load_interstitial []",
         .shows = {"show_interstitial []"}},
        {.provider = "superawesome",
         .hook = {.pid = "30471"},
         .starts = {"SetDebugMode [false]", "init []", "set_test_mode [false]"},
         .load = R"(load_interstitial ["30471"])",
         .shows = {R"(show_interstitial ["30471"])"}},
        {.provider = "unityads",
         .init = {.pid = "game"},
         .hook = {.sid = "video"},
         .starts = {"SetDebugMode [false,false]", R"(init ["game",false,false,false])"},
         .load = R"(load_skippable_video ["video"])",
         .shows = {R"(is_skippable_video_loaded ["video"])", R"(show_skippable_video ["video"])"},
         .tells_why = false},
        {.provider = "vungle",
         .init = {.pid = "app", .sid_list = {"p1"}},
         .hook = {.sid = "p1"},
         .starts = {"SetDebugMode [false]", R"(init ["app",["p1"],false,false,true,true])"},
         .load = R"(load_interstitial ["p1"])",
         .shows = {R"(show_interstitial ["p1"])"}},
    };
    // One game serves all the trials, so a trial must leave no journal entries or events behind
    // that the next one would count.
    BlankGame game;
    Context& context = game.context();
    AdUtils utils(context);
    EventLog events(game.engine());
    for (const Trial& trial : trials) {
        SCOPED_TRACE(trial.provider);
        // Removes what the trial before left in the journal, such as calls made by its last show,
        // which are not checked there.
        game.forget();
        auto adapter = load_adapter(context, utils, trial.provider);
        ASSERT_TRUE(adapter);
        adapter->init(trial.init);
        // The second start must do nothing: the list of starts checked below holds the calls of
        // one start only.
        adapter->init(trial.init);
        EXPECT_TRUE(adapter->initialized());
        EXPECT_THAT(sdk_calls(game, trial.plugin), ElementsAreArray(trial.starts));

        // The skippable video stands in for the interstitial where a network has only that.
        const bool video = !adapter->offers(AdOperation::load_interstitial);
        // Both ways use the same hook, so a row does not have to say which one its network takes.
        const auto load = [&] { video ? adapter->load_video(trial.hook) : adapter->load_interstitial(trial.hook); };
        // Scripts the plugin's answer to the loads that follow, so it has to be set before the
        // load is sent.
        context.ad_plugins.script(trial.plugin).fills = true;
        load();
        // The adapter's event is looked for only after some game time has passed, which leaves the
        // plugin room to answer.
        game.wait(100ms);
        EXPECT_THAT(sdk_calls(game, trial.plugin), ElementsAre(trial.load));
        // The event is an interstitial's even where the video calls were used: for unityads,
        // load_video must still report "interstitial_event unityads preload true".
        const std::string provider = "interstitial_event " + trial.provider;
        EXPECT_THAT(events.take(), ElementsAre(provider + " preload true"));

        video ? adapter->show_video(trial.hook) : adapter->show_interstitial(trial.hook);
        game.wait(100ms);
        EXPECT_THAT(sdk_calls(game, trial.plugin), ElementsAreArray(trial.shows));
        // One show gives exactly these two events, in this order. A network that also reported a
        // click or the end of playback here would fail.
        EXPECT_THAT(events.take(), ElementsAre(provider + " displayed", provider + " closed"));

        context.ad_plugins.script(trial.plugin).fills = false;
        load();
        game.wait(100ms);
        // The same call must reach the plugin again, which shows that the adapter does not answer
        // from the advert it has already shown.
        EXPECT_THAT(sdk_calls(game, trial.plugin), ElementsAre(trial.load));
        // For networks that do not tell why, the line must end right after "false", so a reason
        // that turns up unexpectedly fails as well.
        EXPECT_THAT(events.take(),
                    ElementsAre(provider + " preload false" + (trial.tells_why ? " (no advert to show)" : "")));
        // Nothing left to show, and nothing is said.
        video ? adapter->show_video(trial.hook) : adapter->show_interstitial(trial.hook);
        game.wait(100ms);
        // Only the events are checked here. An adapter may still ask its plugin whether something
        // is loaded, and that entry goes with the next trial's clearing.
        EXPECT_THAT(events.take(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

// A network's own words for what happened, as its plugin would report them, and what the game hears.
struct Report {
    // Chooses the adapter under test, while the record carries a provider of its own. The two
    // differ on purpose in some rows, to see whether the adapter minds.
    std::string provider;
    SdkEvent record;
    // Empty where the adapter must stay silent, which is checked just as strictly as a line.
    std::vector<std::string> heard;
};

TEST(Networks, HearTheirOwnWordsForWhatHappened) {
    // Takes the provider first and the name second, the reverse of the order in SdkEvent. All four
    // are plain strings, so a mix-up would still compile.
    const auto from = [](std::string provider, std::string name, std::string type, std::string status) {
        return SdkEvent{.name = std::move(name),
                        .provider = std::move(provider),
                        .type = std::move(type),
                        .status = std::move(status)};
    };
    // The same word can mean different things to different networks. For a rewarded video,
    // "show_video_aborted" ends playback without success at ironsource, but applovin and
    // superawesome say nothing. Likewise "closed" is passed on by ironsource, kidoz and
    // superawesome and ignored by admob. Kidoz also accepts a record from "anyone", while
    // ironsource ignores one that names admob. A change to shared handling should therefore be
    // checked against all the rows.
    const std::vector<Report> reports = {
        // The standard words
        {"ironsource",
         from("ironsource", "IronsourceEvent", "rewardedVideo", "opened"),
         {"video_event ironsource displayed"}},
        {"ironsource",
         from("ironsource", "IronsourceEvent", "rewardedVideo", "show_video_finished"),
         {"video_event ironsource playback_ended true"}},
        {"ironsource",
         from("ironsource", "IronsourceEvent", "rewardedVideo", "show_video_error"),
         {"video_event ironsource playback_ended false"}},
        {"ironsource",
         from("ironsource", "IronsourceEvent", "rewardedVideo", "show_video_aborted"),
         {"video_event ironsource playback_ended false"}},
        {"ironsource",
         from("ironsource", "IronsourceEvent", "rewardedVideo", "closed"),
         {"video_event ironsource closed"}},
        {"ironsource", from("ironsource", "IronsourceEvent", "interstitial", "clicked"), {}},
        {"ironsource",
         from("ironsource", "IronsourceEvent", "banner", "noads"),
         {"banner_event ironsource show false"}},
        // News under another network's name, or of a kind or word it does not know
        {"ironsource", from("admob", "IronsourceEvent", "interstitial", "loaded"), {}},
        {"ironsource", from("ironsource", "AdmobEvent", "interstitial", "loaded"), {}},
        {"ironsource", from("ironsource", "IronsourceEvent", "interstitial", "finished"), {}},
        // Departures
        {"admob", from("admob", "AdmobEvent", "rewardedVideo", "show_video_started"), {"video_event admob displayed"}},
        {"admob", from("admob", "AdmobEvent", "rewardedVideo", "closed"), {}},
        {"admob", from("admob", "AdmobEvent", "native_ad", "loaded"), {"native_ad_event admob preload true"}},
        {"applovin",
         from("applovin", "ApplovinEvent", "interstitial", "displayed"),
         {"interstitial_event applovin displayed"}},
        {"applovin", from("applovin", "ApplovinEvent", "interstitial", "opened"), {}},
        {"applovin",
         from("applovin", "ApplovinEvent", "rewardedVideo", "show_video_cancelled"),
         {"video_event applovin playback_ended false"}},
        {"applovin", from("applovin", "ApplovinEvent", "rewardedVideo", "show_video_aborted"), {}},
        {"fyber",
         from("fyber", "FyberEvent", "interstitial", "show_interstitial_error"),
         {"interstitial_event fyber closed"}},
        {"huawei",
         from("huawei", "HuaweiAdsEvent", "rewardedVideo", "show_video_cancelled"),
         {"video_event huawei playback_ended false"}},
        {"huawei", from("huawei", "HuaweiAdsEvent", "banner", "loaded"), {}},
        {"kidoz", from("anyone", "KidozEvent", "rewardedVideo", "reward"), {"video_event kidoz playback_ended true"}},
        {"kidoz", from("anyone", "KidozEvent", "rewardedVideo", "closed"), {"video_event kidoz closed"}},
        {"kidoz", from("anyone", "KidozEvent", "panelView", "failed"), {"panel_event kidoz preload false"}},
        {"superawesome", from("superawesome", "SuperawesomeEvent", "rewardedVideo", "show_video_aborted"), {}},
        {"superawesome",
         from("superawesome", "SuperawesomeEvent", "rewardedVideo", "closed"),
         {"video_event superawesome closed"}},
        {"unityads",
         from("unityads", "UnityAdsEvent", "interstitial", "finished"),
         {"interstitial_event unityads closed"}},
        {"unityads", from("unityads", "UnityAdsEvent", "interstitial", "opened"), {}},
        {"avocarrot", from("avocarrot", "AvocarrotEvent", "rewardedVideo", "show_video_error"), {}},
        {"onemobile", from("onemobile", "OnemobileEvent", "rewardedVideo", "loaded"), {}},
        {"chartboost",
         from("chartboost", "ChartboostEvent", "interstitial", "noads"),
         {"interstitial_event chartboost preload false"}},
    };
    BlankGame game;
    Context& context = game.context();
    AdUtils utils(context);
    EventLog events(game.engine());
    // Adapters stay alive until the test ends, so those made for earlier rows are still there when
    // a later report goes out. The exact comparison then also shows that none of them answers for
    // another network.
    std::map<std::string, std::unique_ptr<ProviderAdapter>> adapters;
    for (const Report& report : reports) {
        SCOPED_TRACE(report.provider + " " + report.record.type + " " + report.record.status);
        // The first look-up of a network creates an empty pointer, which the block below fills.
        // Later rows for that network reuse the adapter and do not start it again.
        auto& adapter = adapters[report.provider];
        if (!adapter) {
            adapter = load_adapter(context, utils, report.provider);
            // The ids only have to be present, as no advert is loaded and the plugin's calls are
            // not compared in this test.
            adapter->init({.pid = "id", .sid = "id"});
        }
        // Sent under the record's own name, the way the adapters listen for it, and without going
        // through a plugin. There is no wait before the log is read, so an adapter must pass the
        // news on before emit returns.
        game.engine().events().emit(report.record, report.record.name);
        EXPECT_THAT(events.take(), ElementsAreArray(report.heard));
    }
}

}  // namespace
}  // namespace nuffo
