#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/setup.h"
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

        const Json saved = load_table(game.context().session_file(), kSaveBound).value();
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
    EXPECT_EQ(read_file(file.string() + ".damaged", kSaveBound), R"({"game_data": {"unlocked_le)");
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 1);
}

// Saves that read as JSON, each with one fault or none beside a valid field. One that does not load whole is kept
// beside as an unreadable one is, and what of it is valid still loads. One that lacks fields, as an older version's
// does, or holds nothing but what the game itself writes, stays where it is.
TEST(Startup, ASaveThatDoesNotLoadWholeIsKeptBesideAndWhatIsValidStillLoads) {
    struct Case {
        std::string fields;
        bool is_whole;
    };
    const std::string absurd(100'000, 'a');
    const std::string guest = R"("game_data": {"tables_array": [{"characters": [{"animal_id": 3, )";
    const Case cases[] = {
        {R"("game_data": [1, 2])", false},
        {R"("game_data": {"unlocked_levels": "7"})", false},
        {R"("music": "no")", false},
        {R"("first_run": 1e300)", false},
        {R"("game_data": {"level_difficulty": 1e300, "decoration": {"wallpaper": 9}})", false},
        {R"("game_data": {"tables_array": [{}, {"characters": [{}, {"animal_id": 99}]}]})", false},
        {R"("game_data": {"tables_array": [{"characters": [{}, {}, {"animal_id": 3}]}]})", false},
        {R"("game_data": {"tables_array": [{}], "taken_orders_array": [{"character_id": 1}]})", false},

        {R"("game_data": {"tables_array": [{}, {}, {}, {}, {}, {}, {}, {}]})", false},
        {guest + R"("uuid": ")" + absurd + R"("}]}]})", false},
        {guest + R"("uuid": "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d5"}]}]})", false},
        {guest + R"("eating_animations": ["sitting_yay", ")" + absurd + R"("]}]}]})", false},
        {R"("game_data": {"taken_orders_array": [{"character_id": 1, "minigame_id": 11, "uuid": ")" + absurd +
             R"("}]})",
         false},
        {R"("game_data": {"unlocked_levels": 7})", true},
        {R"("game_data": {"taken_orders_array": [{"character_id": 1, "minigame_id": 11}]})", true},
        {R"("game_data": {"unlocked_levels": 99, "tables_array": [{}, {}, {}, {}, {"characters": [null, {"animal_id": 3}]}]})",
         true},
        {R"("coppa": null, "later_field": [1], "game_data": {"decoration": {"wallpaper": null}})", true},
        {guest + R"("uuid": "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", "eating_animations": ["sitting_yay"]}]}]})", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields.substr(0, 200));
        Game game;
        const Path file = game.context().session_file();
        const std::string text = std::string(R"({"sound": false, )") + each.fields + "}";
        write_file(file, text);
        game.start();
        EXPECT_EQ(read_file(file.string() + ".damaged", kSaveBound),
                  each.is_whole ? std::nullopt : std::optional(text));
        EXPECT_FALSE(game.context().flags.show_tutorial);
        EXPECT_FALSE(game.saved().sound);
        EXPECT_LT(read_file(file, kSaveBound).value_or("").size(), 10'000u) << "nothing absurd is written back";
    }
}

// Every line that the game prints fails, on a full disk; with the debug panel on it prints a good many.
TEST(Startup, AFullErrorStreamStopsNeitherTheStartNorTheSaves) {
    const int usual = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    dup2(full, STDERR_FILENO);
    close(full);
    std::string scene;
    bool saved_sound = true;
    {
        Game game({.settings = {"debug=true"}});
        game.start();
        scene = game.scene();
        game.context().session.sound = false;
        game.context().save_session();
        saved_sound = game.saved().sound;
    }
    dup2(usual, STDERR_FILENO);
    close(usual);
    EXPECT_EQ(scene, "scene_menu");
    EXPECT_FALSE(saved_sound);
}

TEST(Startup, LevelsAndProgressBeyondTheirEndsLoadAtTheEnds) {
    struct Case {
        int levels;
        double progress;
        int loaded_levels;
        double loaded_progress;
    };
    for (const Case& each : {Case{24, 1e9, 23, 100}, Case{999, -3, 23, 0}, Case{0, 100.5, 1, 100}}) {
        SCOPED_TRACE(each.levels);
        Session earlier;
        earlier.game_data.unlocked_levels = each.levels;
        earlier.game_data.current_progress = each.progress;
        Game game(earlier);
        game.start();
        EXPECT_EQ(game.context().session.game_data.unlocked_levels, each.loaded_levels);
        EXPECT_EQ(game.context().session.game_data.current_progress, each.loaded_progress);
    }
}

TEST(Startup, TwoFirstStartsInOneSecondGetTwoIds) {
    std::set<std::string> ids;
    std::set<std::int64_t> seconds;
    for (const std::uint64_t seed : {1, 2}) {
        Game game({.seed = seed});
        const Path file = game.engine().folders().documents / "adid.json";
        ASSERT_TRUE(game.wait_until([&] { return file_exists(file); }));
        seconds.insert(game.engine().unix_time());
        const std::string id = load_table(file, kSettingsBound).value().value("adid", "");
        EXPECT_TRUE(
            std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << id;
        ids.insert(id);
    }
    EXPECT_EQ(seconds.size(), 1u);
    EXPECT_EQ(ids.size(), 2u);

    // On the real calendar even the same seed gives each install its own.
    std::set<std::uint64_t> bits;
    for (int install = 0; install < 2; ++install) bits.insert(Engine(EngineSetup{.seed = 1}).unique_bits());
    EXPECT_EQ(bits.size(), 2u);
}

TEST(Startup, APlainFileWhereADataFolderShouldBeIsMovedAside) {
    const ScratchFolder data;
    for (const char* folder : {"documents", "temporary"}) write_file(data.path() / folder, folder);
    Game game({.data = data.path()});
    game.start();
    EXPECT_EQ(game.scene(), "scene_menu");
    EXPECT_TRUE(file_exists(game.context().session_file()));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "temporary"));
    EXPECT_EQ(read_file(data.path() / "documents.damaged", kResourceBound), "documents");
    EXPECT_EQ(read_file(data.path() / "temporary.damaged", kResourceBound), "temporary");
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

// The first frame shows the title's backdrop, as a phone's launch screen does while the game starts, and the title
// then fades in over it with its backdrop in the same place: no frame on the way moves the backdrop or lets the
// ground show through, and once the title is up the launch picture is gone.
TEST(Startup, TheFirstFrameIsTheTitlesBackdropAndTheTitleReplacesItWithoutAJump) {
    // Parts of the frame, in shares of its size, where the title puts nothing of its own over its backdrop and
    // strip. Where the strip lies over the backdrop, a title that is fading in shows a little of its backdrop
    // through its strip, since each of its pictures fades on its own; those parts are compared once it is up.
    struct Part {
        double left, top, right, bottom;
        bool while_fading;
    };
    constexpr Part kBackdropOnly[] = {
        {0, 0, 0.1, 0.6, true}, {0.9, 0, 1, 0.4, true}, {0.1, 0.975, 1, 1, true}, {0.6, 0.8, 1, 1, false}};
    Game game;
    std::vector<std::string> pictures;
    for (const Shown& shown : game.shown()) pictures.push_back(shown.name);
    EXPECT_THAT(pictures, ElementsAre("images/ui/splash_screen/bg.png", "images/ui/splash_screen/cross_promo.png"));
    const Bitmap first = game.screenshot();
    const auto differs_from_first = [&](bool fading) {
        const Bitmap frame = game.screenshot();
        for (const Part& part : kBackdropOnly) {
            if (fading && !part.while_fading) continue;
            for (int y = static_cast<int>(part.top * frame.height); y < part.bottom * frame.height; ++y) {
                for (int x = static_cast<int>(part.left * frame.width); x < part.right * frame.width; ++x) {
                    const Pixel seen = frame.at(x, y), wanted = first.at(x, y);
                    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
                    if (!near(seen.r, wanted.r) || !near(seen.g, wanted.g) || !near(seen.b, wanted.b)) {
                        return fmt::format("{} for {} at {}, {} after {} ms", testing::PrintToString(seen),
                                           testing::PrintToString(wanted), x, y, game.engine().now().count());
                    }
                }
            }
        }
        return std::string();
    };
    const Scenes& scenes = game.engine().scenes();
    int frames_fading = 0;
    while (!scenes.current() || scenes.fading()) {
        ASSERT_LT(game.engine().now(), 5s) << "the title never came";
        game.wait(kTick);
        frames_fading += scenes.fading();
        ASSERT_EQ(differs_from_first(true), "");
    }
    EXPECT_GT(frames_fading, 2);
    game.wait(kTick);
    EXPECT_EQ(differs_from_first(false), "");
    EXPECT_EQ(game.scene(), "scene_menu");
    EXPECT_EQ(game.find_all("splash_screen/bg.png").size(), 1u);
    EXPECT_EQ(game.find_all("splash_screen/cross_promo.png").size(), 1u);
}

TEST(Startup, TheSceneHearsOfSuspendAndResume) {
    BlankGame game;
    game.suspend();
    game.resume();
    EXPECT_THAT(game.root().system_events, ElementsAre(SystemEvent::Type::suspend, SystemEvent::Type::resume));
}

}  // namespace
}  // namespace nuffo
