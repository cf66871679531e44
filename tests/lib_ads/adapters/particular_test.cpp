/*
 * Checks what sets single network adapters apart: when they start, how they learn that an advert
 * is ready, and what they pass to the plugin or, on the desktop, to the vemora_lib bridge. Most
 * tests build a OneNetwork, script how its plugin answers, call the adapter, let game time pass
 * where the answer comes later, and compare the journalled calls and the AdEvents heard. Others
 * emit an SdkEvent straight into the engine, as if the network had sent news. Looking at calls or
 * events uses them up, so the order of the looks matters as much as the order of the adapter
 * calls.
 */
#include <gmock/gmock.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_config.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A game with one network's adapter, and what its plugin and the game have heard.
class OneNetwork {
public:
    explicit OneNetwork(std::string provider, Options options = {})
        : game(options), utils(game.context()), adapter(load_adapter(game.context(), utils, provider)) {
        game.engine().events().emit(SdkEvent{}, "nothing");
        for (std::string_view name : {kInterstitialEvent, kVideoEvent}) {
            // The callback holds a pointer to this object, so a OneNetwork has to stay where it
            // was built; the provider's name is copied into it.
            listeners.push_back(std::make_unique<Owner>(game.engine()));
            // Only this network's news: the game's own ad library runs beside it. What the library reads of each
            // is kept apart from the network's record that it carries.
            listeners.back()->listen<AdEvent>(
                "test",
                [this, provider](const AdEvent& event) {
                    if (event.provider != provider) return;
                    // Both lists grow together, so records[i] belongs to heard[i]. Clearing the
                    // record in the second copy lets tests compare against a plain AdEvent without
                    // spelling out the whole SdkEvent.
                    records.push_back(event._event);
                    heard.push_back(event);
                    heard.back()._event.reset();
                },
                name);
        }
        // Building the game may already have made plugin calls; the first look should start after
        // them.
        game.forget();
    }

    // The plugin's calls since the last look, without their arguments.
    std::vector<std::string> calls(std::string_view plugin) {
        // The dot belongs to the match, so a plugin whose name merely begins with this one is left
        // out. "ironsource.init" comes back as "init". The journal is emptied for all plugins, so
        // asking about a second one right afterwards finds nothing.
        std::vector<std::string> names;
        for (const Journal::Entry& entry : game.entries("sdk")) {
            if (entry.name.starts_with(std::string(plugin) + "."))
                names.push_back(entry.name.substr(plugin.size() + 1));
        }
        game.forget();
        return names;
    }

    // Hands over the events heard so far and leaves both lists empty, which keeps their indices in
    // step.
    std::vector<AdEvent> take() {
        records.clear();
        return std::exchange(heard, {});
    }

    // What the bridge has been sent since the last look, with "+ callback" where a callback came last.
    std::vector<std::string> sent_to_bridge() {
        // Each entry is the bridge call's argument list as JSON text; calls to other plugins are
        // skipped, though they are forgotten as well.
        std::vector<std::string> sent;
        for (const Journal::Entry& entry : game.entries("sdk")) {
            if (!entry.name.starts_with("vemora_lib.")) continue;
            const Json data = *parse_json(entry.data);
            sent.push_back(to_text(member(data, "arguments")) +
                           (member(data, "callback") == true ? " + callback" : ""));
        }
        game.forget();
        return sent;
    }

    // The order of these members matters: utils is built from the game's context and the adapter
    // from both, and they are destroyed the other way round.
    BlankGame game;
    AdUtils utils;
    std::unique_ptr<ProviderAdapter> adapter;
    std::vector<std::unique_ptr<Owner>> listeners;
    std::vector<AdEvent> heard;
    std::vector<std::optional<SdkEvent>> records;  // of each event heard
};

TEST(Adapters, StartOnceWhenTheyHaveWhatTheyNeed) {
    // ironSource waits for its application key; a later call with one starts it, once.
    OneNetwork ironsource("ironsource");
    // Without a pid the adapter stays unstarted rather than failing, which leaves the way open for
    // the later call.
    ironsource.adapter->init({});
    EXPECT_FALSE(ironsource.adapter->initialized());
    EXPECT_THAT(ironsource.calls("ironsource"), IsEmpty());
    ironsource.adapter->init({.pid = "app"});
    ironsource.adapter->init({.pid = "app"});
    EXPECT_TRUE(ironsource.adapter->initialized());
    EXPECT_EQ(std::ranges::count(ironsource.calls("ironsource"), "init"), 1);
    // The answer comes on a later tick, hence the wait before the event is taken.
    ironsource.game.context().ad_plugins.script("ironsource").fills = true;
    ironsource.adapter->load_interstitial({.sid = "unit"});
    ironsource.game.wait(100ms);
    EXPECT_THAT(ironsource.take(), ElementsAre(AdEvent{.provider = "ironsource", .success = true}));

    // Chartboost counts its first call, ids or none, and never starts its SDK after one without.
    OneNetwork chartboost("chartboost");
    chartboost.adapter->init({});
    // These ids are complete, yet nothing reaches the plugin, because the empty call before has
    // already marked the adapter as initialized.
    chartboost.adapter->init({.pid = "app", .sid = "signature"});
    EXPECT_TRUE(chartboost.adapter->initialized());
    EXPECT_THAT(chartboost.calls("chartboost"), IsEmpty());

    // OneMobile waits for its id, and is then started.
    OneNetwork onemobile("onemobile");
    onemobile.adapter->init({});
    EXPECT_FALSE(onemobile.adapter->initialized());
    onemobile.adapter->init({.pid = "site"});
    EXPECT_THAT(onemobile.calls("onemobile"), ElementsAre("init"));
}

TEST(Adapters, WithoutAPluginSayNothingAndHaveNothingReady) {
    // A desktop build has no plugin for ironSource.
    OneNetwork ironsource("ironsource", {.target = Target::kWindows});
    // The ids are complete here, so the missing plugin is the only thing that can keep the adapter
    // from starting.
    ironsource.adapter->init({.pid = "app"});
    ironsource.adapter->load_interstitial({.sid = "unit"});
    ironsource.adapter->load_rewarded_video({.sid = "unit"});
    ironsource.game.wait(100ms);
    EXPECT_FALSE(ironsource.adapter->initialized());
    EXPECT_FALSE(ironsource.adapter->is_rewarded_video_ready({.sid = "unit"}));
    EXPECT_THAT(ironsource.calls("ironsource"), IsEmpty());
    EXPECT_THAT(ironsource.take(), IsEmpty());

    // Chartboost's plugin may lack rewarded videos; the adapter then says there are none itself.
    OneNetwork chartboost("chartboost");
    // Only the two video calls are taken away; the plugin itself is there, so the adapter starts
    // as usual.
    chartboost.game.context().ad_plugins.script("chartboost").missing = {"load_video", "is_video_loaded"};
    chartboost.adapter->init({.pid = "app", .sid = "signature"});
    chartboost.adapter->load_rewarded_video({});
    // No time passes between the load and this look: the adapter raises the event itself, within
    // the call, and leaves success unset.
    EXPECT_THAT(chartboost.take(), ElementsAre(AdEvent{.provider = "chartboost"}));
    EXPECT_FALSE(chartboost.adapter->is_rewarded_video_ready({}));
}

TEST(Adapters, OperationsANetworkLacksAreRefused) {
    OneNetwork unityads("unityads");
    EXPECT_FALSE(unityads.adapter->offers(AdOperation::load_interstitial));
    EXPECT_TRUE(unityads.adapter->offers(AdOperation::load_video));
    // Calling an operation that the adapter does not offer throws instead of being ignored, so
    // callers have to ask offers() first.
    EXPECT_THROW(unityads.adapter->load_interstitial({}), std::logic_error);
    OneNetwork huawei("huawei");
    EXPECT_FALSE(huawei.adapter->offers(AdOperation::on_system_event));
    EXPECT_TRUE(huawei.adapter->offers(AdOperation::destroy_banner));
}

TEST(IronSource, PassesOnWhatAnAdvertHasEarned) {
    OneNetwork ironsource("ironsource");
    ironsource.adapter->init({.pid = "app"});
    const auto impression = [&](std::string data) {
        ironsource.game.engine().events().emit(SdkEvent{.impression_data = std::move(data)},
                                               "IronsourceImpressionEvent");
    };
    // Data that cannot be parsed must be dropped without a log entry; the count of one below
    // proves it.
    impression("not json");
    impression(R"({"adNetwork": "somewhere", "adUnit": "interstitial", "instanceName": "first", "revenue": 0.012})");
    std::vector<Json> logged;
    for (const Journal::Entry& entry : ironsource.game.entries("analytics")) {
        if (entry.name == "ad_impression") logged.push_back(*parse_json(entry.data));
    }
    ASSERT_EQ(logged.size(), 1u);
    const Json& params = logged.front();
    // Each parameter is logged with its kind beside its value. The revenue becomes the value and
    // adNetwork the ad_source, while the platform and the currency appear nowhere in the data and
    // are added by the adapter.
    EXPECT_EQ(member(params, "value"), Json({{"value", 0.012}, {"kind", "double"}}));
    EXPECT_EQ(member(params, "ad_platform"), Json({{"value", "ironSource"}, {"kind", "string"}}));
    EXPECT_EQ(member(params, "currency"), Json({{"value", "USD"}, {"kind", "string"}}));
    EXPECT_EQ(member(params, "ad_source"), Json({{"value", "somewhere"}, {"kind", "string"}}));
}

TEST(IronSource, KeepsBannersToMediationBuilds) {
    OneNetwork ironsource("ironsource", {.settings = {"ironsource_mediation=false"}});
    ironsource.adapter->init({.pid = "app"});
    // Forgets the call that started the SDK, so the empty list below speaks of the banner alone.
    ironsource.game.forget();
    ironsource.adapter->load_banner({.sid = "unit"});
    EXPECT_THAT(ironsource.calls("ironsource"), IsEmpty());
}

TEST(Appodeal, AnswersALoadBeforeItReturns) {
    OneNetwork appodeal("appodeal");
    appodeal.adapter->init({.pid = "key"});
    appodeal.game.context().ad_plugins.script("appodeal").fills = true;
    // There is no wait between the load and take(), unlike in the ironSource test: the event has
    // to be there when the call returns.
    appodeal.adapter->load_rewarded_video({});
    EXPECT_THAT(appodeal.take(), ElementsAre(AdEvent{.provider = "appodeal", .success = true}));
    appodeal.game.context().ad_plugins.script("appodeal").fills = false;
    appodeal.adapter->load_interstitial({});
    // With nothing to fill the load, an event still comes, but without success.
    EXPECT_THAT(appodeal.take(), ElementsAre(AdEvent{.provider = "appodeal"}));
}

TEST(Vungle, SettlesAnUnansweredLoadOnItunesByAsking) {
    OneNetwork vungle("vungle", {.target = Target::kItunes});
    AdPluginScript& plugin = vungle.game.context().ad_plugins.script("vungle");
    vungle.adapter->init({.pid = "app", .sid_list = {"p1"}});
    plugin.fills = true;
    vungle.adapter->load_interstitial({.sid = "p1"});
    // Sixteen seconds go past the 15 s check, so a check that ran in spite of the answer would
    // show up as a second event.
    vungle.game.wait(16s);
    EXPECT_EQ(vungle.take().size(), 1u);  // the SDK answered, so the check never ran

    // A plugin that stays silent is asked after 15 s; a second load starts the wait again.
    plugin.silent = true;
    // This is what the plugin replies when asked, and so what the check will report as the load's
    // outcome.
    plugin.answers["is_interstitial_loaded"] = true;
    vungle.adapter->load_interstitial({.sid = "p1"});
    vungle.game.wait(10s);
    vungle.adapter->load_interstitial({.sid = "p1"});
    // Now 20 s after the first load but only 10 s after the second. Had the first wait gone on, it
    // would have ended at 15 s and left an event here.
    vungle.game.wait(10s);
    EXPECT_THAT(vungle.take(), IsEmpty());
    // At 26 s the second load is 16 s old, so its check has run and its yes becomes a successful
    // load.
    vungle.game.wait(6s);
    EXPECT_THAT(vungle.take(), ElementsAre(AdEvent{.provider = "vungle", .success = true}));

    // Leaving the app ends the wait.
    vungle.adapter->load_rewarded_video({.sid = "p1"});
    // The plugin is still silent, so without this event the wait would end within the next 16 s
    // and raise an event.
    vungle.adapter->on_system_event(SystemEvent::Type::exit);
    vungle.game.wait(16s);
    EXPECT_THAT(vungle.take(), IsEmpty());
}

TEST(Huawei, DebugBuildsTakeTurnsWithTheTestSlots) {
    OneNetwork huawei("huawei", {.target = Target::kHuawei, .settings = {"debug=true"}});
    huawei.adapter->init({});
    huawei.game.forget();
    // The hook's own pid, "slot", is not what gets loaded: the first and third loads use one test
    // slot and the second the other.
    for (int load = 0; load < 3; ++load) huawei.adapter->load_interstitial({.pid = "slot"});
    std::vector<std::string> slots;
    for (const Journal::Entry& entry : huawei.game.entries("sdk")) {
        if (entry.name == "huawei_ads.load_interstitial")
            slots.push_back(to_text(member(*parse_json(entry.data), "arguments")));
    }
    EXPECT_THAT(slots, ElementsAre(R"(["teste9ih9j0rc3"])", R"(["testb4znbuh3n2"])", R"(["teste9ih9j0rc3"])"));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

TEST(AdMob, OnTheDesktopGoesThroughTheBridgeAndLearnsReadinessFromItsNews) {
    OneNetwork admob("admob", {.target = Target::kWindows});
    AdPluginScript& bridge = admob.game.context().ad_plugins.script("vemora_lib");
    admob.adapter->init({.sid = "pub~1"});
    admob.adapter->load_interstitial({.pid = "pub/2"});
    // Two adapter calls but one entry: starting sends the bridge nothing, and the load is the call
    // seen.
    EXPECT_THAT(admob.calls("vemora_lib"), ElementsAre("Admob"));
    admob.game.wait(100ms);
    // The script has not been told to fill, so the bridge's refusal arrives as an event without
    // success that carries its reason.
    EXPECT_THAT(admob.take(), ElementsAre(AdEvent{.provider = "admob", .info = "no advert to show"}));

    // A rewarded video is ready only once the bridge has said that one loaded, and until it is shown.
    bridge.fills = true;
    const AdHook rewarded{.pid = "pub/3", .ty = AdUnit::rewarded_video};
    EXPECT_FALSE(admob.adapter->is_rewarded_video_ready(rewarded));
    admob.adapter->load_rewarded_video(rewarded);
    admob.game.wait(100ms);
    EXPECT_TRUE(admob.adapter->is_rewarded_video_ready(rewarded));
    admob.game.forget();
    admob.adapter->show_rewarded_video(rewarded);
    // Readiness ends with the show call itself, before the bridge has answered; a second show
    // straight after would find nothing to play.
    EXPECT_FALSE(admob.adapter->is_rewarded_video_ready(rewarded));
    admob.game.wait(100ms);
    // The first event is the load's, as nothing has been taken since; the show adds the other two,
    // and success on the last goes with a playback that reached its end.
    EXPECT_THAT(admob.take(),
                ElementsAre(AdEvent{.provider = "admob", .success = true},
                            AdEvent{.provider = "admob", .action = AdAction::displayed},
                            AdEvent{.provider = "admob", .action = AdAction::playback_ended, .success = true}));
}

TEST(AdMob, PassesTheBridgeItsWordsForTestAdvertsAndChildren) {
    OneNetwork admob("admob", {.target = Target::kWindows, .settings = {"child_directed=false", "ads_test_mode=true"}});
    admob.adapter->init({.sid = "pub~1"});
    admob.game.forget();
    // ads_test_mode=true turns into the word "test" in both calls, and child_directed=false into
    // "no", which only the banner call carries.
    admob.adapter->load_interstitial({.pid = "pub/2"});
    admob.adapter->load_banner({.pid = "pub/4", .ty = AdUnit::banner, .y_align = "bottom"});
    std::vector<std::string> sent;
    // Entries are not filtered by plugin, so a call to anything but the bridge would fail the
    // comparison too.
    for (const Journal::Entry& entry : admob.game.entries("sdk")) {
        sent.push_back(to_text(member(*parse_json(entry.data), "arguments")));
    }
    EXPECT_THAT(sent, ElementsAre(R"(["load_interstitial","pub/2","test"])",
                                  R"(["load_banner","pub/4","test","no",null,null,"bottom"])"));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

TEST(Adapters, TellAnalyticsOfDisplaysAndTheBannerOffsetOfTheBannerHeight) {
    OneNetwork ironsource("ironsource");
    ironsource.adapter->init({.pid = "app"});
    std::vector<BannerEvent> banners;
    Owner ears(ironsource.game.engine());
    ears.listen<BannerEvent>("test", [&](const BannerEvent& event) { banners.push_back(event); });
    ironsource.game.forget();
    Engine& engine = ironsource.game.engine();
    // Emitting reaches the adapter at once, so the results can be read without letting time pass.
    engine.events().emit(
        SdkEvent{.name = "IronsourceEvent", .provider = "ironsource", .type = "interstitial", .status = "opened"},
        "IronsourceEvent");
    engine.events().emit(SdkEvent{.name = "IronsourceEvent",
                                  .provider = "ironsource",
                                  .type = "banner",
                                  .status = "loaded",
                                  .pixel_height = 150},
                         "IronsourceEvent");
    std::vector<std::string> reported;
    for (const Journal::Entry& entry : ironsource.game.entries("analytics")) {
        reported.push_back(entry.name + " " + entry.data);
    }
    // One display is reported twice, under a name of its own and under a general one with the type
    // as a field, and the provider appears with "ads_" before it. The banner that loaded adds no
    // entry.
    EXPECT_THAT(reported, ElementsAre(R"(interstitial_displayed {"network":"ads_ironsource"})",
                                      R"(ad_displayed {"ad_type":"interstitial","network":"ads_ironsource"})"));
    // Only the banner news leads to a BannerEvent; the interstitial that opened does not. The
    // height of 150 is given both in the event and in the network's record that travels with it.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].success);
    EXPECT_EQ(banners[0].pixel_height, 150);
    ASSERT_TRUE(banners[0]._event);
    EXPECT_EQ(banners[0]._event->pixel_height, 150);
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

// The lines of one network's debug trace, without their tag and time.
std::vector<std::string> trace_lines(const std::string& printed, const std::string& provider) {
    // For "smaato" the tag is "LIB_ADS_SMAATO (", and a line such as "LIB_ADS_SMAATO (...):
    // show_rewarded_video" is cut down to "show_rewarded_video". Lines of other networks fail the
    // match and are left out.
    std::string tag = "LIB_ADS_" + provider + " (";
    // The letters go through unsigned char because toupper is undefined for negative values.
    std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::toupper(letter); });
    std::vector<std::string> lines;
    std::istringstream stream(printed);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(tag)) lines.push_back(line.substr(line.find("): ") + 3));
    }
    return lines;
}

// myTarget and Smaato know a rewarded video is ready only from their news, and each show uses up that news. Each
// show asks their own readiness, whose answer the trace tells.
TEST(Adapters, ThatLearnReadinessFromTheirNewsShowEachLoadedVideoOnce) {
    for (const auto& [provider, event_name] : {std::pair{"mytarget", "MyTargetEvent"}, {"smaato", "SmaatoEvent"}}) {
        SCOPED_TRACE(provider);
        OneNetwork network(provider, {.settings = {"debug=true"}});
        const AdHook hook{.pid = "publisher", .sid = "slot"};
        network.adapter->init({.pid = "publisher"});
        // The result is dropped; the call only clears away what starting the adapter left in the
        // journal.
        network.calls(provider);
        // Capturing begins after init, so that the trace holds only the lines of the shows and the
        // last question.
        testing::internal::CaptureStderr();
        network.adapter->show_rewarded_video(hook);
        EXPECT_THAT(network.calls(provider), IsEmpty()) << "nothing loaded yet";
        // The news is emitted directly, without any load through the adapter: it alone is enough
        // to make a video ready.
        network.game.engine().events().emit(
            SdkEvent{.name = event_name, .provider = provider, .type = "rewardedVideo", .status = "loaded"},
            event_name);
        network.adapter->show_rewarded_video(hook);
        network.adapter->show_rewarded_video(hook);
        // Of the two shows after the news, the first plays the video and uses up its readiness, so
        // the second stops before the plugin.
        EXPECT_THAT(network.calls(provider), ElementsAre("show_video"));
        EXPECT_FALSE(network.adapter->is_rewarded_video_ready(hook));
        const std::vector<std::string> traced = trace_lines(testing::internal::GetCapturedStderr(), provider);
        // Each of the three shows traces itself and then the answer to its own readiness check,
        // false, true, false; the seventh line comes from the direct question above.
        EXPECT_THAT(traced, ElementsAre("show_rewarded_video", "is_rewarded_video_ready: false",  //
                                        "show_rewarded_video", "is_rewarded_video_ready: true",   //
                                        "show_rewarded_video", "is_rewarded_video_ready: false",  //
                                        "is_rewarded_video_ready: false"));
    }
}

// InMobi's and myTarget's banner calls, and AdMob's destroying of one, are made only where the plugin has them;
// the trace says which it lacks.
TEST(Adapters, TraceTheBannerCallsThatTheirPluginLacks) {
    const AdHook hook{.pid = "publisher", .sid = "slot"};
    // Builds a new network for every use, with the named calls missing before init, and returns
    // only the lines traced while play runs. It also checks that nothing reached the plugin in
    // that time.
    const auto traced_alone = [&](const std::string& provider, const std::set<std::string>& missing,
                                  const std::function<void(ProviderAdapter&)>& play) {
        OneNetwork network(provider, {.settings = {"debug=true"}});
        network.game.context().ad_plugins.script(provider).missing = missing;
        network.adapter->init({.pid = "publisher"});
        network.calls(provider);
        testing::internal::CaptureStderr();
        play(*network.adapter);
        EXPECT_THAT(network.calls(provider), IsEmpty());
        return trace_lines(testing::internal::GetCapturedStderr(), provider);
    };
    for (const std::string provider : {"inmobi", "mytarget"}) {
        SCOPED_TRACE(provider);
        const auto traced =
            traced_alone(provider, {"load_banner", "show_banner", "hide_banner"}, [&](ProviderAdapter& adapter) {
                adapter.load_banner(hook);
                adapter.show_banner(&hook);
                adapter.hide_banner(hook);
            });
        // The trace may hold other lines besides these three, so it is compared as a superset and
        // without regard to order.
        EXPECT_THAT(traced, testing::IsSupersetOf({"load_banner not implemented", "show_banner not implemented",
                                                   "hide_banner not implemented"}));
    }
    // AdMob's line names the plugin as well as the call, unlike those of the two networks above.
    EXPECT_THAT(
        traced_alone("admob", {"destroy_banner"}, [&](ProviderAdapter& adapter) { adapter.destroy_banner(hook); }),
        testing::Contains("admob.destroy_banner not implemented"));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

TEST(Chartboost, OnTheDesktopAsksTheBridgeBeforeAShowAndTellsItTheAppComeAndGo) {
    OneNetwork chartboost("chartboost", {.target = Target::kWindows});
    chartboost.game.context().ad_plugins.script("vemora_lib").fills = true;
    chartboost.adapter->init({.pid = "app", .sid = "signature"});
    chartboost.adapter->load_interstitial({});
    chartboost.game.wait(100ms);
    // This clears the journal but not the events heard, which is why the load's success still
    // leads the list at the end.
    chartboost.game.forget();
    chartboost.adapter->show_interstitial({});
    // The bridge's answer to isLoaded comes later, and only then is the show sent; without the
    // wait the second show would overtake it.
    chartboost.game.wait(100ms);
    chartboost.adapter->show_interstitial({});
    // Suspend, resume and exit become on_pause, on_resume and destroy; start sends the bridge
    // nothing, so four events give three calls.
    for (const auto type :
         {SystemEvent::Type::suspend, SystemEvent::Type::resume, SystemEvent::Type::start, SystemEvent::Type::exit}) {
        chartboost.adapter->on_system_event(type);
    }
    std::vector<std::string> sent;
    for (const Journal::Entry& entry : chartboost.game.entries("sdk")) {
        if (entry.name.starts_with("vemora_lib.")) {
            sent.push_back(entry.name + " " + to_text(member(*parse_json(entry.data), "arguments")));
        }
    }
    // The second show finds nothing loaded and does nothing.
    EXPECT_THAT(sent, ElementsAre(R"(vemora_lib.Chartboost ["isLoaded"])", R"(vemora_lib.Chartboost ["show"])",
                                  R"(vemora_lib.Chartboost ["isLoaded"])", R"(vemora_lib.Chartboost ["on_pause"])",
                                  R"(vemora_lib.Chartboost ["on_resume"])", R"(vemora_lib.Chartboost ["destroy"])"));
    EXPECT_THAT(chartboost.take(), ElementsAre(AdEvent{.provider = "chartboost", .success = true},
                                               AdEvent{.provider = "chartboost", .action = AdAction::displayed},
                                               AdEvent{.provider = "chartboost", .action = AdAction::closed}));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

// Whoever hears the news may read more of the network's record than the library does, so it travels on as it came;
// news that an adapter raises on its own carries none.
TEST(Adapters, PassOnTheNetworksRecordAsItCame) {
    struct Case {
        std::string provider;
        SdkEvent record;
    };
    // The records are filled differently on purpose: the first also has info and impression data,
    // which must come through along with the type and status.
    const Case cases[] = {
        {"ironsource",
         {.name = "IronsourceEvent",
          .provider = "ironsource",
          .type = "interstitial",
          .status = "noads",
          .info = "no fill",
          .impression_data = "{}"}},
        {"admob",
         {.name = "AdmobEvent", .provider = "admob", .type = "rewardedVideo", .status = "show_video_finished"}},
        {"huawei", {.name = "HuaweiAdsEvent", .provider = "huawei", .type = "interstitial", .status = "displayed"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.provider);
        OneNetwork network(each.provider);
        // Both ids are given so that one call suits all three networks, whichever of the two they
        // read.
        network.adapter->init({.pid = "app", .sid = "app"});
        // Emitted under the record's own name, which is the event that the adapter in question
        // listens for.
        network.game.engine().events().emit(each.record, each.record.name);
        ASSERT_EQ(network.records.size(), 1u);
        // Compares the whole record, so a field dropped or changed on the way fails even if the
        // library never reads it.
        EXPECT_EQ(network.records[0], each.record);
    }

    OneNetwork appodeal("appodeal");
    appodeal.adapter->init({.pid = "key"});
    appodeal.adapter->load_interstitial({});
    ASSERT_EQ(appodeal.records.size(), 1u);
    // Appodeal answers its load itself, within the call, so there is no network record to pass on
    // and the optional is empty.
    EXPECT_FALSE(appodeal.records[0]);
}

// The hook's width, as the configuration wrote it, or else the whole width that the screen shows.
TEST(AdMob, BannersAreAsWideAsTheirHookSaysElseAsTheScreen) {
    // The store of AdMob, whose banners are off as it ships.
    OneNetwork admob("admob", {.target = Target::kAmazon});
    admob.adapter->init({.sid = "pub~1"});
    // A copy: turning banners on here changes only how the document is parsed, not the settings of
    // the running game.
    Settings settings = admob.game.context().settings;
    settings.ads_provider_mode = "config";
    settings.banners_disabled = false;
    const auto banner = [](std::string pid, double priority) {
        return Json{{"p", "admob"}, {"pid", std::move(pid)}, {"ty", "banner"}, {"pr", priority}};
    };
    Json with_width = banner("pub/4", 1);
    // Written as text on purpose; the plugin has to receive it as the number 300.
    with_width["banner_width"] = "300";
    // The hooks are listed under "amazon" to match the game's target. Just the first has a width,
    // so one document covers both cases.
    Json document = {
        {"a", "vizeruzivuvodor"}, {"h", "minigame_finished"}, {"s", {{"amazon", {with_width, banner("pub/5", 2)}}}}};
    ASSERT_TRUE(is_settings_valid(document, settings));
    const ParsedSettings parsed = parse_settings(document, settings, {}, [](std::string_view) {});
    admob.game.forget();
    // The hooks go to the adapter as the parser made them, so the check covers the way from the
    // configuration to the plugin call. Their order, by which the widths are compared, is that of
    // the banner waterfall.
    for (const Hook& each : parsed.road_map.at(Waterfall::banner).hooks) admob.adapter->load_banner(each.adapter_hook);
    std::vector<Json> widths;
    for (const Journal::Entry& entry : admob.game.entries("sdk")) {
        // The width is the eighth argument of the plugin's load_banner, at index 7.
        if (entry.name == "admob.load_banner") widths.push_back(member(*parse_json(entry.data), "arguments").at(7));
    }
    EXPECT_THAT(widths, ElementsAre(Json(300), json_number(admob.game.engine().screen().whole.width())));
    // If the screen were exactly 320 wide, the check above could not tell its width from a fixed
    // 320.
    EXPECT_NE(admob.game.engine().screen().whole.width(), 320);
}

// The bridge answers its two queries only through their callbacks, on a later tick.
TEST(AdMob, OnTheDesktopShowsAndReadiesFromTheBridgesCallbacks) {
    OneNetwork admob("admob", {.target = Target::kWindows});
    AdPluginScript& bridge = admob.game.context().ad_plugins.script("vemora_lib");
    bridge.fills = true;
    admob.adapter->init({.sid = "pub~1"});
    admob.adapter->load_interstitial({.pid = "pub/2"});
    admob.game.wait(100ms);
    // The load's own event and calls are cleared away, so that what follows belongs to the shows.
    admob.take();
    admob.game.forget();

    admob.adapter->show_interstitial({});
    // Right after the call only the question has gone out; the show itself waits for the answer,
    // and no event has come yet.
    EXPECT_THAT(admob.sent_to_bridge(), ElementsAre(R"(["isLoaded","","","",""] + callback)"));
    admob.game.wait(100ms);
    EXPECT_THAT(admob.sent_to_bridge(), ElementsAre(R"(["show_interstitial"])"));
    EXPECT_THAT(admob.take(), ElementsAre(AdEvent{.provider = "admob", .action = AdAction::displayed},
                                          AdEvent{.provider = "admob", .action = AdAction::closed}));
    // Shown, so nothing is loaded: the answer is no, and nothing follows.
    admob.adapter->show_interstitial({});
    admob.game.wait(100ms);
    // Only the question is there even after the wait: a no ends the matter without a show and
    // without an event.
    EXPECT_THAT(admob.sent_to_bridge(), ElementsAre(R"(["isLoaded","","","",""] + callback)"));
    EXPECT_THAT(admob.take(), IsEmpty());

    // Back in the app, the bridge is asked about a rewarded video; a yes readies one without a load.
    const AdHook rewarded{.pid = "pub/3", .ty = AdUnit::rewarded_video};
    // The key joins the bridge's call name and the query, because all AdMob requests go through
    // the one call "Admob".
    bridge.answers["Admob.isVideoLoaded"] = true;
    admob.adapter->on_system_event(SystemEvent::Type::resume);
    EXPECT_THAT(admob.sent_to_bridge(), ElementsAre(R"(["on_resume"])", R"(["isVideoLoaded","","","",""] + callback)"));
    // The question has been sent but its callback has not run, so readiness must not change yet.
    EXPECT_FALSE(admob.adapter->is_rewarded_video_ready(rewarded));
    admob.game.wait(100ms);
    EXPECT_TRUE(admob.adapter->is_rewarded_video_ready(rewarded));
}

}  // namespace
}  // namespace nuffo
