/*
 * Runs whole games against a loopback HTTP server to check what happens around start-up: the fetch
 * of the remote configuration, and the question whether to keep a session file that came back with
 * a restored install. The configuration tests serve a body at one page, let the game or a client
 * of their own ask for it, and then read the settings it left. The prompt tests lay out a
 * documents folder before the Game is constructed, then look at the screen, the loaded session and
 * the files on disk. Events and answers arrive while the game ticks, so expectations follow a
 * wait.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "services/remote_config.h"
#include "services/restore_prompt.h"
#include "services/services.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Reply json_reply(const std::string& body, int status = 200) { return {.status = status, .body = body}; }

TEST(Services, WithTheDefaultSettingsNothingLeavesTheMachine) {
    Game game;
    game.start();
    // The six seconds in each scene give delayed requests time to go out; without them an empty
    // journal would prove little.
    game.wait(6s);
    game.enter("scene_main");
    game.wait(6s);
    EXPECT_THAT(game.names("http"), IsEmpty());
    EXPECT_THAT(game.names("url"), IsEmpty());
}

TEST(RemoteConfig, TheServerSwitchesChristmasOnForTheNextScenes) {
    LoopbackServer server;
    // A numeric success of 0 still counts, since the setting is expected to change. The next test
    // has false, or no success at all, refused.
    server.serve("/c/vemora_rc.php", json_reply(R"({"success": 0, "xmas": 1, "t": "1772452800"})"));
    Game game(server.options());
    game.start();
    EXPECT_TRUE(game.context().settings.christmas);
    EXPECT_EQ(game.saved().xmas_enabled, true);
    const auto asked = server.requests("/c/vemora_rc.php");
    ASSERT_THAT(asked, ElementsAre(HasSubstr("?a=vizeruzivuvodor&s=play&v=1.42&vs=1.42&b=142&as=0")));
}

TEST(RemoteConfig, AnswersWriteTheirSettingsAndFailuresWriteNone) {
    struct Case {
        Reply reply;
        bool refreshed;
    };
    // A flag is on for 1 and for "1", but xp "true" comes out as false, just like 0. The delay
    // reads as 45 from a string or a number, and "soon" becomes 0. Both good rows therefore end at
    // the same settings, and one set of expectations serves them.
    const Case cases[] = {
        {json_reply(R"({"success": true, "rd": 1, "mg": "1", "xp": "true", "fod_int": "45", "fod_ban": "soon"})"),
         true},
        {json_reply(R"({"success": 1, "rd": "1", "mg": 1, "xp": 0, "fod_int": 45, "fod_ban": 0})"), true},
        {json_reply(R"({"success": false, "rd": 1, "mg": 1})"), false},
        {json_reply(R"({"rd": 1, "mg": 1})"), false},
        {json_reply(R"({"success": 1, "rd": 1, "mg": 1})", 500), false},
        {json_reply("", 304), false},
        {json_reply("<html>", 200), false},
    };
    LoopbackServer server;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply.body);
        server.serve("/c/vemora_rc.php", each.reply);
        Game game(server.options({.settings = {"disable_remote_config=true"}}));
        std::vector<RemoteConfigEvent> heard;
        // Listening starts before the client asks, so an answer that came at once would be heard
        // too.
        game.stage().listen<RemoteConfigEvent>("test", [&](const RemoteConfigEvent& event) { heard.push_back(event); });
        RemoteConfigClient client(game.context());
        client.get_config();
        ASSERT_TRUE(game.wait_until([&] { return !heard.empty(); }));
        const Settings& settings = game.context().settings;
        EXPECT_EQ(heard.front().status == RemoteConfigEvent::Status::refresh, each.refreshed) << heard.front().info;
        EXPECT_EQ(settings.rate_dialog, each.refreshed);
        EXPECT_EQ(settings.more_vemora_games, each.refreshed);
        // These settings are optionals: a refused answer has to leave them unset, which differs
        // from false or 0.
        EXPECT_EQ(settings.show_crosspromo_icon, each.refreshed ? std::optional(false) : std::nullopt);
        EXPECT_EQ(settings.fo_delay_interstitial, each.refreshed ? std::optional(45.0) : std::nullopt);
        EXPECT_EQ(settings.fo_delay_banner, each.refreshed ? std::optional(0.0) : std::nullopt);
    }
}

// The served answer names no delay. The interstitial delay already stands at 30 and keeps it,
// while the banner delay is unset and becomes 0.
TEST(RemoteConfig, AMissingDelayIsForcedOnlyWhileUnsetAndANewerAskSilencesTheOlder) {
    LoopbackServer server;
    server.serve("/c/vemora_rc.php", json_reply(R"({"success": 1})"));
    Game game(server.options({.settings = {"disable_remote_config=true", "fo_delay_interstitial=30"}}));
    game.context().session.coppa = false;
    int heard = 0;
    game.stage().listen<RemoteConfigEvent>("test", [&](const RemoteConfigEvent&) { ++heard; });
    RemoteConfigClient client(game.context());
    client.get_config();
    client.get_config();
    // Two asks went out back to back. A fixed wait, not one that ends at the first event, gives a
    // second event time to turn up and break the count of 1.
    game.wait(1s);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(game.context().settings.fo_delay_interstitial, 30);
    EXPECT_EQ(game.context().settings.fo_delay_banner, 0);
    // The first configuration test leaves coppa alone and expects as=0; with coppa set to false
    // the query carries as=1.
    EXPECT_THAT(server.requests("/c/vemora_rc.php").back(), HasSubstr("&as=1"));

    client.set_mode(RemoteConfigClient::Mode::local);
    EXPECT_EQ(client.mode(), RemoteConfigClient::Mode::remote) << "outside debug builds";
}

TEST(RemoteConfig, TheDebugPanelAsksByTouchAndOnlyADebugBuildMaySwitchToTheLocalServer) {
    LoopbackServer server;
    server.serve("/c/vemora_rc.php", json_reply(R"({"success": 1, "mg": 1})"));
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        // The game must not ask by itself here: mg would then be on before the panel is touched,
        // and the debug round's check that it is still off would fail.
        Game game(server.options({.settings = {"disable_remote_config=true", fmt::format("debug={}", debug)}}));
        game.start();
        remote_config_test_panel(game.context(), game.stage(), {0, 60});
        int heard = 0;
        game.stage().listen<RemoteConfigEvent>("test", [&](const RemoteConfigEvent&) { ++heard; });

        // The label names the current mode, and a tap on it asks for the other one. Outside debug
        // the label has to stay at remote.
        game.tap("Mode: remote");
        EXPECT_EQ(game.sees("Mode: local"), debug);
        game.tap("Get config");
        // No local server is set, so the local mode asks nobody and announces nothing.
        game.wait_until([&] { return heard > 0; }, debug ? 1s : 10s);
        EXPECT_EQ(heard, debug ? 0 : 1);
        EXPECT_EQ(game.context().settings.more_vemora_games, !debug);

        // Back to remote, so that the next ask reaches the server: the count goes from 0 to 1 in
        // the debug round and from 1 to 2 in the other.
        if (debug) game.tap("Mode: local");
        game.tap("Get config");
        EXPECT_TRUE(game.wait_until([&] { return heard == (debug ? 1 : 2); }));
        EXPECT_TRUE(game.context().settings.more_vemora_games);
    }
}

// A game that the system's backup brought back to a new install.
class RestorePrompt : public testing::Test {
protected:
    // Patches the JSON of a default session, so the rest of the save stays valid. The prompt needs
    // is_autobackup_mode to be present, even as false; the last test erases it. Nine unlocked
    // levels appear in the prompt as LEVEL: 8, one less.
    RestorePrompt() {
        auto saved = nlohmann::json::parse(encode_session(Session{}));
        saved["game_data"]["is_autobackup_mode"] = false;
        saved["game_data"]["unlocked_levels"] = 9;
        saved_ = saved.dump();
    }

    // What the backup brings back, with another state file and a folder.
    static void restore(const Path& documents, const std::string& session) {
        make_folder(documents / "pictures");
        write_file(documents / "session.dat", session);
        write_file(documents / "pictures" / "kept.png", "x");
        write_file(documents / "gdpr_notice.json", "{}");
    }

    std::string saved_;
};

TEST_F(RestorePrompt, ANewGameStartsAfreshAndTheOtherChoiceKeepsAll) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // A new folder for each round, because a finished start leaves app_state.json behind and
        // would not ask again. Declared before the game, it also outlives it.
        const ScratchFolder data;
        const Path documents = data.path() / "documents";
        restore(documents, saved_);
        Game game({.data = data.path()});
        game.wait(1s);
        EXPECT_TRUE(game.sees("Do you want to load saved game?"));
        EXPECT_TRUE(game.sees("LEVEL: 8"));
        EXPECT_TRUE(game.sees("LEVEL: 0"));
        // Start-up holds at the prompt: no scene is entered until the player has chosen.
        EXPECT_EQ(game.scene(), "");
        game.show(keep ? "restore_prompt" : "restore_prompt_new");
        game.tap({240, 160});
        game.tap(keep ? "LOAD SAVED GAME" : "START NEW GAME");
        // The other button is tapped straight after the first, and the outcome below must still
        // follow the first choice.
        game.tap(keep ? "START NEW GAME" : "LOAD SAVED GAME");
        game.wait(1s);
        EXPECT_FALSE(game.sees("Do you want to load saved game?"));
        EXPECT_EQ(game.scene(), "scene_menu");
        // Starting afresh puts the levels back to 1 and deletes the loose gdpr_notice.json;
        // loading keeps both as restored. app_state.json is written either way.
        EXPECT_EQ(game.saved().game_data.unlocked_levels, keep ? 9 : 1);
        EXPECT_EQ(file_exists(documents / "gdpr_notice.json"), keep);
        EXPECT_TRUE(file_exists(documents / "pictures" / "kept.png")) << "a folder is never entered";
        EXPECT_TRUE(file_exists(documents / "app_state.json"));
    }
}

TEST_F(RestorePrompt, AMarkThatCannotBeReadAsksOnlyOnce) {
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    restore(documents, saved_);
    // A folder stands where the state file belongs, so it cannot be read as a file. The first
    // start has to move it aside as app_state.json.damaged and put a real file in its place, or
    // the second start would ask again.
    make_folder(documents / "app_state.json" / "inside");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // Lives for one round, so the first game is gone before the second opens the same folder.
        Game game({.data = data.path()});
        game.wait(1s);
        EXPECT_EQ(game.sees("Do you want to load saved game?"), start == 1);
        if (start == 1) game.tap("START NEW GAME");
        game.start();
        EXPECT_EQ(game.scene(), "scene_menu");
    }
    EXPECT_TRUE(file_exists(documents / "app_state.json"));
    EXPECT_TRUE(std::filesystem::is_directory(documents / "app_state.json.damaged" / "inside"));
}

TEST_F(RestorePrompt, TheLevelShownIsTheLevelThatLoads) {
    auto beyond = nlohmann::json::parse(saved_);
    // Loading cuts 999 down to 23 unlocked levels. The prompt has to apply the same cut before it
    // subtracts one, which gives LEVEL: 22 and not 998.
    beyond["game_data"]["unlocked_levels"] = 999;
    const ScratchFolder data;
    restore(data.path() / "documents", beyond.dump());
    Game game({.data = data.path()});
    game.wait(1s);
    EXPECT_TRUE(game.sees("LEVEL: 22"));
    game.show("restore_prompt_level_999");
    game.tap("LOAD SAVED GAME");
    game.start();
    EXPECT_EQ(game.context().session.game_data.unlocked_levels, 23);
}

TEST_F(RestorePrompt, TheDebugButtonMarksTheInstallAsStarted) {
    const ScratchFolder data;
    Game game({.data = data.path(), .target = Target::kItunes});
    game.start();
    EXPECT_TRUE(is_first_run(game.context())) << "only the Play Store target marks it";
    // On this target start() leaves the install unmarked, so the change seen after Create comes
    // from the button alone.
    first_run_file_button(game.context(), game.stage());
    game.tap("Create");
    EXPECT_FALSE(is_first_run(game.context()));
}

TEST_F(RestorePrompt, OnlyAMarkedSaveWithALevelAsksAndOnlyOnThePlayStore) {
    auto odd = nlohmann::json::parse(saved_);
    odd["game_data"]["unlocked_levels"] = "many";
    auto unmarked = nlohmann::json::parse(saved_);
    unmarked["game_data"].erase("is_autobackup_mode");
    struct Case {
        std::string session;
        Target target;
        bool marks_first_run;
    };
    // None of these may ask. The first save has the mark but a level that is no number, and no
    // state file is written for it. An unmarked or unreadable save counts as an ordinary first run
    // on the Play Store and gets the file. The last save would ask there, but on the other target
    // it neither asks nor leaves a file.
    const Case cases[] = {{odd.dump(), Target::kPlay, false},
                          {unmarked.dump(), Target::kPlay, true},
                          {"not json", Target::kPlay, true},
                          {saved_, Target::kItunes, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.session);
        const ScratchFolder data;
        make_folder(data.path() / "documents");
        write_file(data.path() / "documents" / "session.dat", each.session);
        Game game({.data = data.path(), .target = each.target});
        game.start();
        EXPECT_FALSE(game.sees("Do you want to load saved game?"));
        EXPECT_EQ(file_exists(data.path() / "documents" / "app_state.json"), each.marks_first_run);
    }
}

}  // namespace
}  // namespace nuffo
