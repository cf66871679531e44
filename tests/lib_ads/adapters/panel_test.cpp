/*
 * Drives the ad networks' test panels the way a tester would: it finds buttons by their label,
 * drags the column until a button can be tapped, and taps it. Each tap is judged by its effects,
 * read from the journal of plugin calls and from the InfoEvents that panels raise. Reading the
 * journal also empties it, so every comparison covers just what happened since the last look or
 * forget(). Panels get their ids from a records document written to a scratch folder before the
 * game is built, or run without one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/network.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/blank_game.h"
#include "support/loopback_server.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Keeps the journal's "sdk" entries whose name starts with the given prefix and renders each as
// the name, a space and the arguments as JSON text. The prefix may be a plugin with its dot or one
// whole call name, such as "huawei_ads.load_banner".
std::vector<std::string> calls(Driver& game, std::string_view plugin = "ironsource.") {
    std::vector<std::string> made;
    for (const Journal::Entry& entry : game.entries("sdk")) {
        if (entry.name.starts_with(plugin)) {
            made.push_back(entry.name + " " + to_text(member(*parse_json(entry.data), "arguments")));
        }
    }
    // Entries that did not match the prefix are dropped here too, so a second call with another
    // prefix would not find them.
    game.forget();
    return made;
}

// Brings a button of a column that is taller than the screen into sight with drags, and taps it.
void tap_in_column(Driver& game, const std::string& label) {
    // A label may be listed by shown() while find() still gives nothing for it; that gap is what
    // the drags close.
    for (int drag = 0; !game.find(label); ++drag) {
        const std::vector<Shown> all = game.shown();
        const auto found = std::ranges::find(all, label, &Shown::name);
        // Drags 0 to 19 are allowed. A label that is not shown at all, or is still out of reach
        // after twenty, fails here; the assertion leaves this helper only, so the button is not
        // tapped but the calling test goes on.
        ASSERT_TRUE(found != all.end() && drag < 20) << label;
        // Slowly, so that the column does not fly on.
        const double up = found->bounds.centre().y > 160 ? 100 : -100;
        // A label centred at y 400 gives up = 100, so the finger goes from y 160 to y 60 and
        // carries the column up; one centred at y 20 is brought down by 100 instead.
        const Vec2 from{game.engine().screen().whole.left + 80, 160};
        game.drag(from, from - Vec2{0, up}, 2s);
        game.wait(1s);
    }
    game.tap(label);
}

// The path it returns is meant for the game's data option. A failed save is reported, but the path
// is returned all the same.
Path test_records(const ScratchFolder& folder, const Json& records) {
    std::filesystem::create_directories(folder.path() / "documents");
    EXPECT_TRUE(save_table(records, folder.path() / "documents" / "ads_settings_test.json", kSettingsBound));
    return folder.path();
}

TEST(AdTestPanel, DrivesItsNetworkByTouch) {
    // Declared before the game, so the folder is removed only after the game that reads from it is
    // gone.
    ScratchFolder folder;
    const Json records = {
        {"play",
         {{"ironsource",
           {{"interstitial_params", {{"pid", "app"}, {"sid", "unit"}}}, {"banner_params", {{"sid", "strip"}}}}}}}};
    Game game({.data = test_records(folder, records), .settings = {"debug=true", R"(ads_test_panel="ironsource")"}});
    Owner ears(game.engine());
    std::vector<std::string> told;
    ears.listen<InfoEvent>("test", [&](const InfoEvent& info) { told.push_back(to_text(info.fields)); });
    game.start();
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Load interstitial"); }));
    // Drops the calls made while starting, so that the checks below see those of the taps alone.
    game.forget();
    game.tap("Init");
    EXPECT_THAT(calls(game), Contains(R"(ironsource.init ["app",false,false,true,true,false,false])"));
    game.tap("Load interstitial");
    EXPECT_THAT(calls(game), ElementsAre(R"(ironsource.load_interstitial ["unit"])"));
    // Readiness is told in an InfoEvent whose fields are text, hence "false" in quotes.
    game.tap("Interstitial Ready");
    EXPECT_THAT(told, ElementsAre(R"({"interstitial_ready":"false","provider":"ironsource"})"));

    // The banner goes to the edge that the panel says, in the size that the button names.
    tap_in_column(game, "Banner pos: top");
    // The label names the edge now in force, so the tap renames the button; the load below then
    // carries "bottom".
    EXPECT_TRUE(game.sees("Banner pos: bottom"));
    // Called only to empty the journal.
    calls(game);
    tap_in_column(game, "Show banner LARGE");
    game.wait(200ms);
    // Showing a banner first destroys the one before. The unit "strip" comes from the record's
    // banner_params, while the size name alone follows the button: the numbers stay 320 and 50.
    EXPECT_THAT(calls(game), ElementsAre("ironsource.destroy_banner []",
                                         R"(ironsource.load_banner ["strip","bottom","LARGE",320,50])"));
    tap_in_column(game, "Destroy banner");
    EXPECT_THAT(calls(game), ElementsAre("ironsource.destroy_banner []"));
    game.show("ad_test_panel");
}

TEST(AdTestPanel, TheLibrarysOwnPlaysARewardedVideoThroughTheNetworkByTouch) {
    LoopbackServer server;
    Session saved;
    saved.show_age_gate = false;
    Game game(saved, server.options({.settings = {"debug=true", R"(ads_test_panel="lib_ads")"}}));
    game.context().ad_plugins.script("ironsource").fills = true;
    game.start();
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Interstitial BAD HOOK"); }, 20s));
    game.show("library_test_panel");
    const auto labelled = [&](std::string_view label) { return !game.find_all(label).empty(); };
    EXPECT_TRUE(labelled("Video not available"));
    tap_in_column(game, "Load video");
    ASSERT_TRUE(game.wait_until([&] { return labelled("Show video"); }, 30s));
    // Without this the calls made by loading would be mixed with those of the show.
    game.forget();
    tap_in_column(game, "Show video");
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Thanks for watching."); }));
    EXPECT_THAT(calls(game), Contains(R"(ironsource.show_video ["sample_rewarded"])"));
    game.tap("No Problem");
    EXPECT_FALSE(game.sees("Thanks for watching."));
}

// Every button of every network's panel does what it does without a fault, whatever the network's plugin has.
TEST(AdTestPanel, EveryButtonOfEveryNetworkCanBePressed) {
    BlankGame game;
    Context& context = game.context();
    AdUtils utils(context);
    for (const AdNetwork& network : networks()) {
        SCOPED_TRACE(network.provider);
        auto adapter = load_adapter(context, utils, network.provider);
        Group& panel = adapter->test(game.stage(), {game.engine().screen().whole.left, 0});
        // The labels are copied before the first tap, since pressing a button may change what the
        // panel shows.
        std::vector<std::string> labels;
        for (const Shown& shown : list_shown(panel)) {
            if (shown.is_text) labels.push_back(shown.name);
        }
        EXPECT_GE(labels.size(), 3u);
        for (const std::string& label : labels) tap_in_column(game, label);
        game.wait(1s);
        // The old panel has to go before the next one is built, or a label that both have could be
        // found on the wrong one. The adapter lives until the end of the round, so it outlasts its
        // panel.
        panel.destroy();
        game.wait(100ms);
    }
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

TEST(AdTestPanel, InDemandOnlyModeIronSourceHasAGroupForEachTestUnit) {
    ScratchFolder folder;
    // Each entry becomes a group whose buttons end in the entry's name, and whose calls carry its
    // sid: "Int Load: two" loads u2, and "Int Ready: one" asks about u1.
    const Json units = Json::array({{{"name", "one"}, {"sid", "u1"}}, {{"name", "two"}, {"sid", "u2"}}});
    BlankGame game({.data = test_records(folder, {{"play", {{"ironsource", {{"interstitial_params_do", units}}}}}}),
                    .settings = {"ironsource_mediation=false"}});
    AdUtils utils(game.context());
    auto adapter = load_adapter(game.context(), utils, "ironsource");
    adapter->test(game.stage(), {game.engine().screen().whole.left, 0});
    Owner ears(game.engine());
    std::vector<std::string> told;
    ears.listen<InfoEvent>("test", [&](const InfoEvent& info) { told.push_back(to_text(info.fields)); });
    game.forget();
    tap_in_column(game, "Int Load: two");
    tap_in_column(game, "Int Ready: one");
    EXPECT_THAT(calls(game),
                ElementsAre(R"(ironsource.load_interstitial ["u2"])", R"(ironsource.is_interstitial_loaded ["u1"])"));
    EXPECT_THAT(told, ElementsAre(R"({"interstitial_ready":"false","provider":"ironsource"})"));
    EXPECT_TRUE(game.find_all("Banner pos: top").empty()) << "no banners outside mediation";
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

// The banner buttons take only the ids of the test record, at the panel's edge and in the size each names.
TEST(AdTestPanel, HuaweisBannersTakeOnlyTheIdsOfTheTestRecord) {
    ScratchFolder folder;
    // Every setting but the pid differs from what the calls below carry: the edge stays "top", not
    // "bottom", and the size 320 by 50, not 500 by 90. The sid "second" is not passed either.
    const Json banner = {{"pid", "slot"},          {"sid", "second"},     {"yAlign", "bottom"},
                         {"banner_size", "LARGE"}, {"banner_width", 500}, {"banner_height", 90}};
    BlankGame game({.data = test_records(folder, {{"play", {{"huawei", {{"banner_params", banner}}}}}})});
    AdUtils utils(game.context());
    auto adapter = load_adapter(game.context(), utils, "huawei");
    adapter->test(game.stage(), {game.engine().screen().whole.left, 0});
    game.forget();
    for (const std::string label : {"Show banner", "Show banner CUSTOM"}) {
        tap_in_column(game, label);
        game.wait(200ms);
    }
    // The prefix is the whole call name, so other Huawei calls between the two loads do not count.
    EXPECT_THAT(calls(game, "huawei_ads.load_banner"),
                ElementsAre(R"(huawei_ads.load_banner ["slot","top","BANNER",320,50])",
                            R"(huawei_ads.load_banner ["slot","top","CUSTOM",320,50])"));
}

}  // namespace
}  // namespace nuffo
