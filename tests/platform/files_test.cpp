#include "platform/files.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/address.h"
#include "platform/json.h"
#include "support/deadline.h"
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
    EXPECT_EQ(read_file(file, kResourceBound), "old");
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

// Every entry of the folder, with what a file holds or "folder".
std::vector<std::string> entries(const Path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        found.push_back(name + ": " + (entry.is_directory() ? "folder" : read_file(entry.path(), 100).value_or("?")));
    }
    std::ranges::sort(found);
    return found;
}

// Moves the file aside on a thread of its own whose first rename waits in the kernel until the names have appeared,
// as when another program makes them after the folder was looked through and before a name is taken. Only that
// thread's renames wait.
bool move_aside_while_names_appear(const Path& file, const std::vector<const char*>& names) {
    std::promise<int> listening;
    std::future<int> listener = listening.get_future();
    std::atomic<bool> done = false;
    bool moved = false;
    std::thread mover([&] {
        std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
        for (const long call : {SYS_rename, SYS_renameat, SYS_renameat2}) {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
            filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        const auto heard = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program);
        listening.set_value(heard >= 0 ? static_cast<int>(heard) : -errno);
        if (heard >= 0) moved = move_aside(file);
        done = true;
    });
    const int renames = listener.get();
    EXPECT_GE(renames, 0) << "the thread's renames cannot be made to wait: " << std::strerror(-renames);

    seccomp_notif_sizes sizes{};
    ::syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes);
    std::vector<std::uint64_t> request(sizes.seccomp_notif / sizeof(std::uint64_t) + 1);
    std::vector<std::uint64_t> answer(sizes.seccomp_notif_resp / sizeof(std::uint64_t) + 1);
    bool appeared = false;
    // Once the listener is closed, a rename that still waits fails, and the thread goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (pollfd waiting{.fd = renames, .events = POLLIN, .revents = 0};
         renames >= 0 && !done && std::chrono::steady_clock::now() < deadline;) {
        if (::poll(&waiting, 1, 10) <= 0 || (waiting.revents & POLLIN) == 0) continue;
        std::ranges::fill(request, 0);
        auto* rename = reinterpret_cast<seccomp_notif*>(request.data());
        if (::ioctl(renames, SECCOMP_IOCTL_NOTIF_RECV, rename) != 0) continue;
        for (const char* name : names) {
            if (!appeared) write_file(file.parent_path() / name, "appeared");
        }
        appeared = true;
        std::ranges::fill(answer, 0);
        auto* go_on = reinterpret_cast<seccomp_notif_resp*>(answer.data());
        go_on->id = rename->id;
        go_on->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(renames, SECCOMP_IOCTL_NOTIF_SEND, go_on);
    }
    mover.join();
    if (renames >= 0) ::close(renames);
    EXPECT_TRUE(appeared) << "no rename was made";
    return moved;
}

// Names in the way of the next one moved aside, planted at the largest number or in the order's gaps, or appearing
// once the folder has been looked through. The numbers run out at the largest, and then start again from the first in
// the order that they had.
TEST(Files, AFileMovedAsideNeverTakesANameInUseAndOnlyTheNewestThreeStay) {
    struct Case {
        std::vector<const char*> planted;  // A name ending in "/" is a folder that holds a file.
        std::vector<const char*> moved;
        std::vector<std::string> kept;
        std::vector<const char*> appearing{};
    };
    const Case cases[] = {
        {{"state.damaged-2147483646"},
         {"first", "second"},
         {"state.damaged-2: first", "state.damaged-3: second", "state.damaged: planted"}},
        {{"state.damaged-2147483646", "state.damaged-2147483647/"},
         {"first"},
         {"state.damaged-2: folder", "state.damaged-3: first", "state.damaged: planted"}},
        {{"state.damaged-2147483647/"}, {"first"}, {"state.damaged-2: first", "state.damaged: folder"}},
        {{"state.damaged", "state.damaged-2/", "state.damaged-3/"},
         {"first", "second"},
         {"state.damaged-2: folder", "state.damaged-3: folder", "state.damaged-4: first", "state.damaged-5: second"}},
        {{"state.damaged-2147483646"},
         {"first", "second", "third", "fourth"},
         {"state.damaged-3: second", "state.damaged-4: third", "state.damaged-5: fourth"}},
        {{"state.damaged-02"}, {"first"}, {"state.damaged-02: planted", "state.damaged: first"}},
        {{"state.damaged"},
         {"first"},
         {"state.damaged-2: appeared", "state.damaged-3: first", "state.damaged: planted"},
         {"state.damaged-2"}},
        {{"state.damaged-2147483646"},
         {"first"},
         {"state.damaged-2147483647: appeared", "state.damaged-2: first", "state.damaged: planted"},
         {"state.damaged-2147483647"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.appearing.empty() ? each.planted.back() : each.appearing.back());
        const ScratchFolder folder;
        for (const std::string name : each.planted) {
            if (name.ends_with('/')) {
                make_folder(folder.path() / name);
                write_file(folder.path() / name / "inside", "inside");
            } else {
                write_file(folder.path() / name, "planted");
            }
        }
        for (const char* content : each.moved) {
            const Path file = folder.path() / "state";
            write_file(file, content);
            EXPECT_TRUE(each.appearing.empty() ? move_aside(file)
                                               : move_aside_while_names_appear(file, each.appearing));
        }
        EXPECT_EQ(entries(folder.path()), each.kept);
    }
}

// A folder, which `unlink` cannot remove, at the temporary name or at the name itself.
TEST(Files, AWriteMovesAsideAFolderInItsWay) {
    for (const char* in_the_way : {".state.new", "state"}) {
        SCOPED_TRACE(in_the_way);
        const ScratchFolder folder;
        make_folder(folder.path() / in_the_way);
        write_file(folder.path() / in_the_way / "inside", "inside");
        EXPECT_TRUE(write_file(folder.path() / "state", "new"));
        EXPECT_EQ(read_file(folder.path() / "state", 100), "new");
        EXPECT_EQ(read_file(folder.path() / (std::string(in_the_way) + ".damaged") / "inside", 100), "inside");
    }
}

// A file is refused by its size on the disk before a byte is read, or by what it holds when it grows while it is read.
TEST(Files, AFileOverTheBoundOfItsKindIsMovedAsideUnread) {
    const ScratchFolder folder;
    const Path file = folder.path() / "state";
    write_file(file, std::string(100, 'x'));
    EXPECT_EQ(read_file(file, 100), std::string(100, 'x'));
    EXPECT_EQ(read_file(file, 99), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(read_file(folder.path() / "state.damaged", 100), std::string(100, 'x'));

    // A link to a large file elsewhere: the link is moved, and its target stays whole.
    const ScratchFolder elsewhere;
    const Path large = elsewhere.path() / "large";
    write_file(large, "");
    std::filesystem::resize_file(large, kSaveBound + 1);
    std::filesystem::create_symlink(large, file);
    EXPECT_EQ(read_file(file, kSaveBound), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "state.damaged-2"));
    EXPECT_EQ(std::filesystem::file_size(large), kSaveBound + 1);

    // A file that holds more than its size says, as one that grows while it is read does: a file of /proc says 0.
    std::filesystem::create_symlink("/proc/self/maps", file);
    EXPECT_EQ(read_file(file, 10), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "state.damaged-3"));

    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(read_file(file, kSaveBound), std::nullopt) << "a pipe is neither waited on nor read";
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
        EXPECT_EQ(read_file(elsewhere.path() / draft, kResourceBound), "kept") << draft;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(documents / draft))) << draft;
    }
    for (const char* name : {"session.dat", "promo_farm_icon-hd.png"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(documents / name)) << name;
    }
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 5);
    EXPECT_TRUE(read_file(documents / "promo_farm_icon-hd.png", kResourceBound) ==
                server.sample("/xp/promo_farm_icon-hd.png").body);
}

// What a game killed in the middle of its writes leaves, wherever it writes: the drafts of a downloaded picture, of the
// save, of an advert's picture and of a cooked dish. The next game removes them, and nothing else.
TEST(Files, TheDraftsThatAKilledGameLeftAreRemovedAtTheNextStart) {
    const ScratchFolder data;
    const ScratchFolder elsewhere;
    const Path documents = data.path() / "documents";
    ASSERT_TRUE(make_folder(documents / "xpcache") && make_folder(data.path() / "temporary"));
    const std::string drafts[] = {"documents/.farm-hd.png.new", "documents/.session.dat.new",
                                  "documents/xpcache/.picnic_poster.png.new", "temporary/.food_snapshot1.png.new"};
    for (const std::string& draft : drafts) {
        write_file(data.path() / draft, "");
        std::filesystem::resize_file(data.path() / draft, std::size_t{7} << 20);
    }
    write_file(elsewhere.path() / "kept", "kept");
    std::filesystem::create_symlink(elsewhere.path() / "kept", documents / ".crosspromo_v3.json.new");
    const std::string others[] = {"documents/.hidden", "documents/notes.new", "documents/.new",
                                  "documents/.folder.new/inside"};
    for (const std::string& other : others) {
        make_folder((data.path() / other).parent_path());
        write_file(data.path() / other, "mine");
    }

    Game game({.data = data.path()});
    for (const std::string& draft : drafts) EXPECT_FALSE(std::filesystem::exists(data.path() / draft)) << draft;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(documents / ".crosspromo_v3.json.new")));
    EXPECT_EQ(read_file(elsewhere.path() / "kept", 100), "kept");
    for (const std::string& other : others) EXPECT_EQ(read_file(data.path() / other, 100), "mine") << other;
}

// A folder, which `unlink` cannot remove, at the save's temporary name made every later save fail.
TEST(Files, AFolderAtTheTemporaryNameOfTheSaveIsMovedAsideAndTheGameSaves) {
    Game game;
    game.start();
    make_folder(game.engine().folders().documents / ".session.dat.new" / "inside");
    game.context().session.sound = false;
    EXPECT_TRUE(game.context().save_session());
    EXPECT_FALSE(game.saved().sound);
    EXPECT_TRUE(std::filesystem::is_directory(game.engine().folders().documents / ".session.dat.new.damaged/inside"));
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

// Four kept files of 10 bytes, written in the order a, b, x, c; the game wants only a. Its own file, notes.json, and
// a link among the kept ones to a picture elsewhere do not count. What stands at the target counts, and stays, until
// the new content has replaced it: its draft is written beside it.
TEST(Files, RoomIsMadeFromUnwantedFilesOldestFirstAndNeverFromWantedOnes) {
    struct Case {
        std::uintmax_t incoming;
        const char* target;
        bool fits;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {10, "new.png", true, {"a.png", "b.png", "c.png", "link.png", "notes.json", "cache/x"}},
        {15, "new.png", true, {"a.png", "c.png", "link.png", "notes.json", "cache/x"}},
        {25, "new.png", true, {"a.png", "c.png", "link.png", "notes.json"}},
        {45, "new.png", false, {"a.png", "b.png", "c.png", "link.png", "notes.json", "cache/x"}},
        {20, "c.png", true, {"a.png", "c.png", "link.png", "notes.json", "cache/x"}},
        {35, "c.png", false, {"a.png", "b.png", "c.png", "link.png", "notes.json", "cache/x"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.target << " " << each.incoming);
        const ScratchFolder folder;
        const Path& root = folder.path();
        ASSERT_TRUE(make_folder(root / "cache") && make_folder(root / "elsewhere"));
        const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        int age = 0;
        for (const char* name : {"a.png", "b.png", "cache/x", "c.png", "elsewhere/d.png"}) {
            ASSERT_TRUE(write_file(root / name, std::string(10, 'x')));
            std::filesystem::last_write_time(root / name, written + std::chrono::seconds(++age));
        }
        std::filesystem::create_symlink(root / "elsewhere/d.png", root / "link.png");
        write_file(root / "notes.json", std::string(50, 'x'));

        const Path kept[] = {root / "a.png", root / "b.png", root / "c.png", root / "link.png", root / "cache/x"};
        EXPECT_EQ(make_room(kept, root / each.target, each.incoming, {root / "a.png"}, 50), each.fits);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            if (!entry.is_directory()) left.push_back(entry.path().filename().string());
        }
        std::ranges::sort(left);
        for (const std::string& name : list_files(root / "cache")) left.push_back("cache/" + name);
        EXPECT_EQ(left, each.left);
        EXPECT_TRUE(file_exists(root / "elsewhere/d.png"));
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

// `head`, then items made by `item` and parted by commas, then `tail`, as long as they fit in `size`; spaces fill up
// the rest.
std::string filled(std::string_view head, const std::function<std::string(int)>& item, std::string_view tail,
                   std::size_t size, int& items) {
    std::string text(head);
    std::string next = item(0);
    for (items = 0; text.size() + next.size() + 1 + tail.size() <= size; next = item(++items)) {
        if (items > 0) text += ',';
        text += next;
    }
    text += tail;
    return text + std::string(size - text.size(), ' ');
}

// No file or answer that comes from outside is read as JSON past the bound of a list.
TEST(Json, EveryShapeAtTheLargestBoundIsReadInALine) {
    struct Shape {
        const char* name;
        const char* head;
        std::function<std::string(int)> item;
        const char* tail;
        const char* list = nullptr;  // the member that holds the items, when the whole does not
    };
    const std::string nested = std::string(61, '[') + "{\"a\":{}}" + std::string(61, ']');
    const Shape shapes[] = {
        {"empty objects in an array", "{\"a\":[", [](int) { return "{}"; }, "]}", "a"},
        {"empty objects in an object", "{", [](int i) { return fmt::format("\"{}\":{{}}", i); }, "}"},
        {"objects as deep as may be", "[", [&](int) { return nested; }, "]"},
        {"numbers", "[", [](int) { return "0"; }, "]"},
    };
    const std::size_t size = kListBound;
    const Deadline deadline(60s, "Reading JSON of every shape");
    for (const Shape& shape : shapes) {
        int items = 0;
        const auto json = parse_json(filled(shape.head, shape.item, shape.tail, size, items));
        ASSERT_TRUE(json) << shape.name;
        EXPECT_EQ((shape.list ? json->at(shape.list) : *json).size(), items) << shape.name;
    }
}

TEST(Json, ContainersNestAtMostSixtyFourDeep) {
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text = "0";
        for (int i = 0; i < depth; ++i) text = "{\"a\":" + text + "}";
        return text;
    };
    EXPECT_TRUE(parse_json(arrays(64)));
    EXPECT_TRUE(parse_json(objects(64)));
    EXPECT_TRUE(parse_json("[" + arrays(63) + "," + objects(63) + "]"));
    EXPECT_FALSE(parse_json(arrays(65)));
    EXPECT_FALSE(parse_json(objects(65)));
    std::string long_and_then_deep = "[";
    for (int i = 0; i < 50'000; ++i) long_and_then_deep += "0,";
    EXPECT_FALSE(parse_json(long_and_then_deep + arrays(64) + "]"));
}

}  // namespace
}  // namespace nuffo
