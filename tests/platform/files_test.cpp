#include "platform/files.h"

#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/address.h"
#include "platform/json.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const ScratchFolder folder;
    const Path file = folder.path() / "state";
    ASSERT_TRUE(write_file(file, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full_disk{10, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const bool written = write_file(file, std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(file), "old");
    EXPECT_THAT(list_files(folder.path()), ElementsAre("state"));
}

TEST(Files, MovingAsideKeepsEarlierDamagedFiles) {
    const ScratchFolder folder;
    for (const char* content : {"first", "second"}) {
        write_file(folder.path() / "state", content);
        EXPECT_TRUE(move_aside(folder.path() / "state"));
    }
    EXPECT_THAT(list_files(folder.path()), ElementsAre("state.damaged", "state.damaged-2"));
}

// Links left at the temporary names of the save and of a downloaded picture, pointing at files elsewhere.
TEST(Files, ALinkPlantedAtATemporaryNameIsReplacedAndItsTargetKept) {
    LoopbackServer server;
    const ScratchFolder elsewhere;
    Session earlier;
    earlier.game_data.unlocked_levels = 5;
    Game game(earlier, server.options());
    const Path documents = game.engine().folders().documents;
    const std::string drafts[] = {".session.dat.new", ".promo_farm_icon-hd.png.new"};
    for (const std::string& draft : drafts) {
        write_file(elsewhere.path() / draft, "kept");
        std::filesystem::create_symlink(elsewhere.path() / draft, documents / draft);
    }
    game.enter("scene_main");
    game.wait(7s);

    for (const std::string& draft : drafts) {
        EXPECT_EQ(read_file(elsewhere.path() / draft), "kept") << draft;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(documents / draft))) << draft;
    }
    for (const char* name : {"session.dat", "promo_farm_icon-hd.png"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(documents / name)) << name;
    }
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 5);
    EXPECT_TRUE(read_file(documents / "promo_farm_icon-hd.png") == server.sample("/xp/promo_farm_icon-hd.png").body);
}

// The documents folder, or the whole data folder, linked to another disk.
TEST(Files, AFolderThatThePlayerLinkedStillSavesAndLoads) {
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "data folder" : "documents");
        const ScratchFolder disk;
        const ScratchFolder home;
        const Path link = home.path() / (whole ? "data" : "documents");
        std::filesystem::create_directory_symlink(disk.path(), link);
        const Path data = whole ? link : home.path();
        {
            Game game({.data = data});
            game.start();
            game.context().session.game_data.unlocked_levels = 7;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_TRUE(file_exists(disk.path() / (whole ? "documents/session.dat" : "session.dat")));
        Game again({.data = data});
        again.start();
        EXPECT_FALSE(again.context().flags.show_tutorial);
        EXPECT_EQ(again.context().session.game_data.unlocked_levels, 7);
    }
}

TEST(Files, AServerMayChooseOnlyPlainNames) {
    EXPECT_TRUE(is_plain_file_name("icon_2-hd.png"));
    for (const char* name : {"", "..", "../session.dat", "/etc/passwd", "a/b", "a\\b", ".hidden", "a b", "a\n"}) {
        EXPECT_FALSE(is_plain_file_name(name)) << name;
    }
}

TEST(Addresses, AQueryValueCannotAddKeysOfItsOwn) {
    EXPECT_EQ(with_query("https://h/p.php", {{"v", "1.42"}, {"a", "x&as=1 #?"}, {"b", "é"}}),
              "https://h/p.php?v=1.42&a=x%26as%3D1%20%23%3F&b=%C3%A9");
    EXPECT_EQ(with_query("https://h/p.php?s=play", {{"v", "1"}}), "https://h/p.php?s=play&v=1");
    EXPECT_EQ(with_query("", {{"v", "1"}}), "");
}

TEST(Json, HostileTextIsRefusedAndOddValuesAreStillWritten) {
    EXPECT_FALSE(parse_json("{\"a\": "));
    EXPECT_FALSE(parse_json("1e999"));
    EXPECT_FALSE(parse_json(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(parse_json(to_text("\xff")));
    EXPECT_EQ(to_text({json_number(3), json_number(0.5), json_number(NAN)}), "[3,0.5,0]");
}

}  // namespace
}  // namespace nuffo
