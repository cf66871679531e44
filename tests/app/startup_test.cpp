#include <nlohmann/json.hpp>

#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

TEST(Startup, EveryTargetReachesTheTitleWithMusicAndANewSave) {
    for (const Target target : {Target::kPlay, Target::kItunes, Target::kAmazon, Target::kHuawei, Target::kWindows}) {
        SCOPED_TRACE(target_name(target));
        Game game({.target = target});
        game.wait(480ms);
        EXPECT_FALSE(file_exists(game.context().session_file()));
        game.start();
        EXPECT_EQ(game.scene(), "scene_menu");
        EXPECT_THAT(game.playing(), ElementsAre("bg_VIP", "bg_music", "radio_rythm"));
        EXPECT_TRUE(game.context().flags.show_tutorial);
        EXPECT_THAT(game.names("http"), testing::IsEmpty());

        const Json saved = load_table(game.context().session_file()).value();
        EXPECT_EQ(saved["first_run"], Options{}.date);
        EXPECT_EQ(saved["game_data"], Json::parse(R"({"current_progress": 0, "unlocked_levels": 1,
            "level_difficulty": 10, "decoration": {}, "is_autobackup_mode": true})"));
    }
}

TEST(Startup, ASaveThatDoesNotDecodeIsKeptBesideTheNewOne) {
    Game game;
    const Path file = game.context().session_file();
    write_file(file, R"({"game_data": {"unlocked_le)");
    game.start();
    EXPECT_EQ(read_file(file.string() + ".damaged"), R"({"game_data": {"unlocked_le)");
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 1);
}

TEST(Startup, ClosingTheWindowSavesButNeverBeforeTheSaveWasRead) {
    Session earlier;
    earlier.game_data.unlocked_levels = 7;
    {
        Game impatient(earlier);
        impatient.wait(100ms);
        impatient.quit();
        EXPECT_EQ(impatient.saved(), earlier);
    }
    Game game(earlier, {.target = Target::kAmazon});
    game.start();
    EXPECT_FALSE(game.context().flags.show_tutorial);
    ++game.context().session.game_data.unlocked_levels;
    game.quit();
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 8);
}

TEST(Startup, OnlyTheFirstRemoteAnswerDecidesOnChristmas) {
    struct Silent : OnlineServices {};
    Game game;
    game.context().services = std::make_unique<Silent>();
    game.start();
    for (const char* xmas : {"1", "0"}) game.engine().events().emit(RemoteConfigEvent{.response = {{.xmas = xmas}}});
    EXPECT_TRUE(game.context().settings.christmas);
    EXPECT_EQ(game.saved().xmas_enabled, true);
}

TEST(Startup, TheSceneHearsOfSuspendAndResume) {
    BlankGame game;
    game.suspend();
    game.resume();
    EXPECT_THAT(game.root().system_events, ElementsAre(SystemEvent::Type::suspend, SystemEvent::Type::resume));
}

}  // namespace
}  // namespace nuffo
