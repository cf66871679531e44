/*
 * Works the debug test panels by touch in a game that talks to a loopback server. panel_game
 * writes the test settings table before the game is built, and the ads_test_panel setting chooses
 * whose panel opens. Each test starts the game, waits for a button of the panel and taps its way
 * through. The first checks the taps against the library object's own state, the second against
 * the requests that reached the server and the pictures on screen.
 */
#include "mediation.h"

namespace nuffo {
namespace {

using testing::HasSubstr;

// A debug game whose setting opens the test panel of one module, with the developers' test records.
Game panel_game(const LoopbackServer& server, const ScratchFolder& folder, const std::string& module) {
    std::filesystem::create_directories(folder.path() / "documents");
    // The second test looks for this 555 in the first request the provider sends, so the two must
    // change together.
    save_table({{"play", {{"vemora", {{"init_params", {{"pid", "555"}}}, {"interstitial_params", {{"pid", "555"}}}}}}}},
               folder.path() / "documents" / "ads_settings_test.json", kSettingsBound);
    return Game(
        server.options({.data = folder.path(),
                        .settings = {"debug=true", "force_simulated_ads=false", "ads_test_panel=\"" + module + "\""}}));
}

TEST(LibraryPanel, DrivesTheWholeMediationByTouch) {
    LoopbackServer server;
    const ScratchFolder folder;
    Game game = panel_game(server, folder, "lib_ads");
    game.start();
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Interstitial BAD HOOK"); }));
    game.wait(2s);
    game.show("library_panel");
    AdLibrary& library = *dynamic_cast<MediatedAdverts&>(*game.context().adverts).library();

    // The label carries the current value, so it is read before the tap: from true, both the label
    // and the field must end as false, and the other way round.
    const std::string keep = library.keep_banner_hidden ? "true" : "false";
    game.tap("Keep banner hidden " + keep);
    EXPECT_TRUE(game.sees(std::string("Keep banner hidden ") + (keep == "true" ? "false" : "true")));
    EXPECT_NE(library.keep_banner_hidden, keep == "true");

    // The lower buttons come up with a drag.
    game.drag(game.centre_of("Vemora banner"), game.centre_of("Preload interstitial"));
    game.wait(1s);
    library.set_data("shop_video", nlohmann::json::array({1, 2}));
    library.set_data("last_update", 7);
    game.tap("Reset times");
    EXPECT_TRUE(library.get_data("shop_video").is_null()) << "the view lists go";
    EXPECT_EQ(library.get_data("last_update"), 7);
    EXPECT_EQ(library.global_last_ad_shown, 0);

    // Settings may have been fetched earlier, so the count is taken just before the tap and must
    // grow by exactly one.
    const auto fetches = server.requests("/ads/get_settings_v3.php").size();
    game.tap("Download settings");
    game.wait(1s);
    EXPECT_EQ(server.requests("/ads/get_settings_v3.php").size(), fetches + 1) << "whatever its update period";
}

TEST(LibraryPanel, TheMakersOwnProviderLoadsAndShowsItsTestAdvert) {
    LoopbackServer server;
    const ScratchFolder folder;
    Game game = panel_game(server, folder, "vemora");
    game.start();
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Load interstitial"); }, 20s));
    game.wait(2s);  // the library has started its providers
    game.tap("Load interstitial");
    // The empty check has to come first, since back() needs at least one request.
    ASSERT_TRUE(game.wait_until([&] {
        return !server.requests("/vemora_xp.php?o=").empty() &&
               server.requests("/vemora_xp.php?o=").back().find("&cn=loaded") != std::string::npos;
    }));
    EXPECT_THAT(server.requests("/vemora_xp.php?o=").front(), HasSubstr("&a=555"));
    game.tap("Show interstitial");
    EXPECT_TRUE(game.sees("xpcache/picnic_poster.png"));
    game.wait(1s);
    game.tap("xpcache/close.png");
    EXPECT_FALSE(game.sees("xpcache/picnic_poster.png"));
}

}  // namespace
}  // namespace nuffo
