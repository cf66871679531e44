#include <fmt/format.h>
#include <malloc.h>

#include <nlohmann/json.hpp>

#include "services/services.h"
#include "support/blank_game.h"
#include "support/game.h"
#include "support/hostile_pictures.h"
#include "support/loopback_server.h"
#include "support/open_file_limit.h"
#include "support/player.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kList = "/cooking_games/list.php";
constexpr auto kButton = "more_vemora_games.png";

Path documents(Game& game) { return game.engine().folders().documents; }

// Opens the grid from the title and waits for it to settle.
void open_grid(Game& game) {
    game.start();
    game.wait(1s);
    game.tap(kButton);
    game.wait(2s);
}

std::string game_name(int i) { return fmt::format("game{:03}", i); }

// As a list of `games` fetched today leaves the data folder: each game with `icon` in both forms.
void keep_games(Game& game, const LoopbackServer& server, int games, const std::string& icon) {
    nlohmann::json list = {{"from_web", true}};
    for (int i = 0; i < games; ++i) {
        const std::string name = game_name(i);
        list[std::to_string(i + 1)] = {{"app_id", name},
                                       {"url_icon", fmt::format("{}/icons/{}.png", server.host(), name)},
                                       {"url_icon_hd", fmt::format("{}/icons/{}-hd.png", server.host(), name)},
                                       {"url_store", "store.example/apps/" + name}};
        for (const char* form : {"", "-hd"}) {
            ASSERT_TRUE(write_file(documents(game) / fmt::format("{}{}.png", name, form), icon));
        }
    }
    ASSERT_TRUE(write_file(documents(game) / "crosspromo_v3.json", list.dump()));
    const nlohmann::json version = {{"version", 3}, {"last_update", game.engine().unix_time()}};
    ASSERT_TRUE(write_file(documents(game) / "crosspromo_v3_version_local.json", version.dump()));
}

TEST(MoreGames, WithoutAGamesServerTheTitleHasNoButton) {
    Game game({.settings = {"more_vemora_games=true"}});
    game.start();
    EXPECT_FALSE(game.sees(kButton));
}

TEST(MoreGames, TheGridShowsTheDownloadedIconsAndLeadsPastTheGateToTheStore) {
    LoopbackServer server;
    Game game(server.options({.settings = {"parental_gate=true"}}));
    open_grid(game);
    game.show("games_grid");
    for (const std::string name : {"bakery", "farm", "zoo", "boats", "picnic"}) {
        EXPECT_TRUE(game.sees(name + ".png")) << name;
        EXPECT_TRUE(file_exists(documents(game) / (name + "-hd.png"))) << "the form for this screen";
    }
    EXPECT_THAT(server.requests(kList), ElementsAre(testing::HasSubstr("store=play&app=vizeruzivuvodor&version=0")));

    game.tap("farm.png");
    game.wait(500ms);
    EXPECT_TRUE(game.context().parental_gate);
    EXPECT_THAT(game.names("url"), IsEmpty());
    game.back();
    game.wait(300ms);
    game.back();
    game.wait(500ms);
    EXPECT_FALSE(game.sees("farm.png"));
    EXPECT_EQ(game.scene(), "scene_menu");
}

TEST(MoreGames, WithTheGateOffATapOpensThatGamesStorePage) {
    LoopbackServer server;
    Game game(server.options());
    open_grid(game);
    game.tap("zoo.png");
    game.wait(500ms);
    EXPECT_THAT(game.names("url"), ElementsAre("https://store.example/apps/zoo"));
}

TEST(MoreGames, OfflineTheGridShowsTheSamplesThatShipWithTheGame) {
    LoopbackServer server;
    server.serve(kList, Reply{.status = 503, .body = "busy"});
    Game game(server.options());
    open_grid(game);
    EXPECT_TRUE(game.sees("loading.png"));
    game.wait(10s);
    game.show("games_grid_samples");
    EXPECT_FALSE(game.sees("loading.png"));
    EXPECT_TRUE(game.sees("sample_bakery.png"));
    EXPECT_LE(server.requests(kList).size(), 21) << "one ask, and a refresh for each check at most";
    EXPECT_FALSE(file_exists(documents(game) / "crosspromo_v3.json"));
}

TEST(MoreGames, AHostileListPlantsNothingAndOpensNothingOutsideTheWeb) {
    LoopbackServer server;
    const std::string host = server.host();
    const nlohmann::json games = {
        {{"app_id", "a"}, {"url_icon", host + "/icons/../session.dat"}, {"url_store", "x"}},
        {{"app_id", "b"}, {"url_icon", host + "/icons/zoo.png"}, {"url_icon_hd", host + "/icons/session.dat"}},
        {{"app_id", "c"}, {"url_icon", "file:///etc/passwd/zoo.png"}},
        {{"app_id", "d"},
         {"url_icon", host + "/icons/farm.png"},
         {"url_icon_hd", host + "/icons/farm-hd.png"},
         {"url_store", "store.example/apps/farm"}}};
    server.serve(kList, Reply{.body = nlohmann::json{{"version", 3}, {"games", games}}.dump()});
    server.serve("/new_icons/farm-hd.png",
                 Reply{.status = 404, .body = "<html>gone</html>", .content_type = "text/html"});
    Game game(server.options());
    game.start();
    game.wait(2s);  // the ad library has started, and marked the install's old identifier as removed
    const std::string saved = read_file(game.context().session_file(), kSaveBound).value_or("");
    open_grid(game);
    EXPECT_FALSE(file_exists(documents(game) / "farm-hd.png")) << "an error page is no picture";
    EXPECT_EQ(read_file(game.context().session_file(), kSaveBound).value_or(""), saved);
    EXPECT_THAT(server.requests("/new_icons/"), ElementsAre("/new_icons/farm-hd.png"));
}

TEST(MoreGames, IconsTooLargeToDrawAreRefusedBeforeTheyAreDecoded) {
    // Five icons of 8192 pixels a side (270 KB each to fetch, 1.3 GB once decoded), or five of 8000 that hide their
    // size or format from a reader that does not read them as their own library does.
    LoopbackServer server;
    const std::pair<std::string, Reply> cases[] = {
        {"huge", server.sample("/huge.png")},
        {"a fill byte before the first marker", {.body = fill_byte_jpeg(8000), .content_type = "image/png"}},
        {"an SVG behind a JPEG start", {.body = svg_behind_jpeg_start(), .content_type = "image/png"}},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        for (const std::string game : {"bakery", "farm", "zoo", "boats", "picnic"}) {
            server.serve("/new_icons/" + game + "-hd.png", reply);
        }
        Game game(server.options());
        const TickWatch watch(game);
        open_grid(game);
        game.wait(10s);
        game.screenshot();
        game.wait(100ms);
        EXPECT_TRUE(game.sees("sample_bakery.png")) << "as when the icons could not be fetched";
        EXPECT_FALSE(file_exists(documents(game) / "bakery-hd.png"));
        watch.print_figures();
        EXPECT_LT(watch.most_texture_bytes(), std::size_t{100} << 20) << "in textures at any tick";
    }
}

// What the heap holds in use, large blocks mapped on their own included.
std::size_t heap_in_use() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// An icon may come padded far beyond its pixels, as by a text chunk that the program that wrote it left in. Once the
// grid shows it, it holds no more than a plain icon does, and looks the same. The list and its icons were fetched on
// an earlier day, and are still fresh.
TEST(MoreGames, IconsPaddedFarBeyondTheirPixelsTakeNoMoreMemoryThanPlainOnes) {
    constexpr int kGames = 12;
    constexpr std::size_t kPadded = 15 << 19;  // 7.5 MiB
    const auto icon_name = [](int i) { return game_name(i) + ".png"; };
    struct Run {
        std::ptrdiff_t held = 0;
        std::vector<Pixel> first_row;
    };
    std::vector<Run> runs;
    for (const std::string& icon : {real_png(64), png_padded_by_text(64, kPadded)}) {
        LoopbackServer server;
        Game game(server.options());
        keep_games(game, server, kGames, icon);
        game.start();
        game.wait(1s);
        game.screenshot();
        const std::size_t before = heap_in_use();
        game.tap(kButton);
        game.wait(2s);
        game.screenshot();
        Run& run = runs.emplace_back();
        run.held = static_cast<std::ptrdiff_t>(heap_in_use()) - static_cast<std::ptrdiff_t>(before);
        ASSERT_TRUE(game.sees(icon_name(kGames - 1)));
        for (int i = 0; i < 6; ++i) {
            const Rect bounds = game.find(icon_name(i))->bounds;
            for (const Vec2 share : {Vec2{0.5, 0.5}, Vec2{0.25, 0.75}, Vec2{0.75, 0.25}}) {
                run.first_row.push_back(
                    game.pixel({bounds.left + share.x * bounds.width(), bounds.top + share.y * bounds.height()}));
            }
        }
        EXPECT_THAT(server.requests(kList), IsEmpty());
    }
    const Run& plain = runs.at(0);
    const Run& padded = runs.at(1);
    EXPECT_LT(padded.held - plain.held, std::ptrdiff_t{16} << 20)
        << "beside " << kGames * kPadded / (1 << 20) << " MiB of files; plain icons held " << plain.held / 1024
        << " KiB";
    EXPECT_EQ(padded.first_row, plain.first_row);
}

// Each icon of the grid holds its file open until it is first drawn, but only as many as leave the rest of the game
// the files it needs under a low limit: every icon is drawn, and so are the game's own pictures, and the save is
// written meanwhile.
TEST(MoreGames, UnderALowLimitOnOpenFilesTheGridShowsEveryIconAndTheGameSaves) {
    constexpr int kGames = 200;
    const OpenFileLimit lowered(64);
    LoopbackServer server;
    Game game(server.options());
    keep_games(game, server, kGames, real_png(64));
    open_grid(game);
    game.show("grid_at_a_low_limit");
    EXPECT_TRUE(game.sees("images/cross_v3/white_bg.png"));
    EXPECT_TRUE(game.sees(game_name(0) + ".png"));
    EXPECT_THAT(game.find_all(game_name(kGames - 1) + ".png"), testing::SizeIs(1)) << "further down";
    EXPECT_TRUE(game.context().save_session());
    game.back();
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_menu");
    EXPECT_TRUE(game.sees("images/ui/buttons/play_unactive.png"));
}

TEST(MoreGames, NewGamesCarryABadgeUntilTheGridHasShownThem) {
    LoopbackServer server;
    const ScratchFolder data;
    {
        Game game(server.options({.data = data.path()}));
        open_grid(game);
        EXPECT_FALSE(game.sees("new_big.png")) << "the first list marks nothing";
    }
    auto list = nlohmann::json::parse(server.sample(kList).body);
    list["games"].push_back({{"app_id", "boats2"}, {"url_icon", "{host}/icons/boats.png"}, {"url_store", "s.example"}});
    std::string body = list.dump();
    for (auto at = body.find("{host}"); at != std::string::npos; at = body.find("{host}")) {
        body.replace(at, 6, server.host());
    }
    server.serve(kList, Reply{.body = body});
    // A day later the title's button refreshes the list before the grid is opened.
    Game game(server.options({.data = data.path(), .date = Options{}.date + 86'400}));
    game.start();
    game.wait(1s);
    EXPECT_TRUE(game.sees("new_mini.png"));
    game.tap(kButton);
    game.wait(2s);
    EXPECT_EQ(game.find_all("new_big.png").size(), 1);
    game.back();
    game.wait(500ms);
    EXPECT_FALSE(game.sees("new_mini.png"));
    EXPECT_THAT(server.requests(kList).back(), testing::HasSubstr("version=7"));
}

TEST(MoreGames, TheSmallerButtonsWearTheirOwnArtAndBadgeInTheCornerAndOpenTheGrid) {
    struct Case {
        MoreGamesButtonSize size;
        const char* art;
        Vec2 art_size;
        Vec2 badge_at;
        double badge_size;
    };
    const Case cases[] = {
        {MoreGamesButtonSize::micro, "more_vemora_micro.png", {34, 34}, {11, -11}, 15},
        {MoreGamesButtonSize::mini, "more_vemora_mini.png", {55, 33}, {21, -13}, 15},
        {MoreGamesButtonSize::normal, kButton, {88, 83}, {35, -12}, 25},
    };
    LoopbackServer server;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.art);
        Game game(server.options({.settings = {"more_vemora_games=true"}}));
        game.enter("scene_main");
        auto& services = dynamic_cast<Services&>(*game.context().services);
        services.more_games().add_button(game.stage(), each.size);
        game.stage().engine().events().emit(NewCrosspromoAppsEvent{.status = true});
        const auto art = game.find_all(each.art);
        ASSERT_EQ(art.size(), 1);
        EXPECT_EQ(art[0].bounds.size(), each.art_size);
        EXPECT_TRUE(game.engine().screen().whole.contains(art[0].bounds.centre()));
        const auto badge = game.find("new_mini.png");
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->bounds.centre() - art[0].bounds.centre(), each.badge_at);
        EXPECT_EQ(badge->bounds.size(), (Vec2{each.badge_size, each.badge_size}));

        game.tap(art[0].bounds.centre());
        game.wait(2s);
        EXPECT_TRUE(game.sees("farm.png")) << "the grid is open";
    }
}

// Serves a list of games PREFIX1 to PREFIXn, each with its own icon.
void serve_games(LoopbackServer& server, const std::string& prefix, int count, int version, const Reply& icon) {
    nlohmann::json games = nlohmann::json::array();
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + std::to_string(n);
        games.push_back({{"app_id", name}, {"url_icon", server.host() + "/icons/" + name + ".png"}});
        server.serve("/new_icons/" + name + ".png", icon);
    }
    server.serve(kList, Reply{.body = nlohmann::json{{"version", version}, {"games", games}}.dump()});
}

// Two lists of twelve games, each icon of 4 MiB a picture that the grid can draw: together the icons of one list are
// more than the game keeps, and those of the first list go when the second comes.
TEST(MoreGames, WhatTheGamesListsLeaveOnTheDiskStaysWithinItsBound) {
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    const Reply icon{.body = noisy_png(1200), .content_type = "image/png"};
    ASSERT_GT(icon.body.size(), std::size_t{4} << 20);
    std::uintmax_t most = 0;
    const auto watch = [&](Game& game) {
        game.after_tick = [&] { most = std::max(most, bytes_of_pictures(documents)); };
    };

    serve_games(server, "first", 12, 1, icon);
    {
        Game game(server.options({.data = data.path()}));
        watch(game);
        open_grid(game);
        game.wait(15s);
    }
    EXPECT_LE(most, kKeptBound) << "at every tick";
    EXPECT_GE(server.requests("/new_icons/first").size(), 7) << "as many as there is room for";
    EXPECT_TRUE(file_exists(documents / "first1.png"));

    serve_games(server, "second", 12, 2, icon);
    Game game(server.options({.data = data.path(), .date = Options{}.date + 86'400}));
    watch(game);
    open_grid(game);
    game.wait(15s);
    EXPECT_LE(most, kKeptBound) << "at every tick";
    EXPECT_TRUE(file_exists(documents / "second1.png"));
    for (const std::string& name : list_files(documents)) EXPECT_FALSE(name.starts_with("first")) << name;
}

// The sample list, and then one that has dropped the farm.
TEST(MoreGames, AGameThatLeavesTheListTakesItsIconsAlong) {
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    {
        Game game(server.options({.data = data.path()}));
        open_grid(game);
    }
    ASSERT_TRUE(file_exists(documents / "farm-hd.png"));
    auto list = nlohmann::json::parse(server.sample(kList).body);
    auto& games = list["games"];
    games.erase(std::ranges::find_if(games, [](const nlohmann::json& game) { return game["app_id"] == "farm"; }));
    ASSERT_EQ(games.size(), 4);
    server.serve(kList, Reply{.body = list.dump()});

    Game game(server.options({.data = data.path(), .date = Options{}.date + 86'400}));
    open_grid(game);
    EXPECT_TRUE(game.sees("zoo.png"));
    EXPECT_FALSE(game.sees("farm.png"));
    EXPECT_FALSE(file_exists(documents / "farm-hd.png"));
    EXPECT_FALSE(file_exists(documents / "farm.png"));
    for (const std::string kept : {"bakery", "zoo", "boats", "picnic"}) {
        EXPECT_TRUE(file_exists(documents / (kept + "-hd.png"))) << kept;
    }
}

// A picture of the developer panel's, older than anything, and one of the player's that alone fills what the game
// keeps from servers: neither came from a list, so neither counts, and the icons come beside them.
TEST(MoreGames, OnlyWhatTheListsDownloadedCountsOrMakesRoom) {
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    { const BlankGame developer({.data = data.path(), .settings = {"debug=true", "object_browser=true"}}); }
    const auto slider_sheet = read_file(documents / "slider_sheet.png", kResourceBound);
    ASSERT_TRUE(slider_sheet);
    std::filesystem::last_write_time(documents / "slider_sheet.png",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    write_file(documents / "mine.png", "");
    std::filesystem::resize_file(documents / "mine.png", kKeptBound);

    Game game(server.options({.data = data.path()}));
    open_grid(game);
    EXPECT_TRUE(game.sees("farm.png"));
    EXPECT_TRUE(file_exists(documents / "farm-hd.png"));
    EXPECT_EQ(read_file(documents / "slider_sheet.png", kResourceBound), slider_sheet);
    EXPECT_EQ(std::filesystem::file_size(documents / "mine.png"), kKeptBound);
}

// The games list downloads the farm's icon under the name that the promotion list gives it too, and the next day it
// drops the farm: the promotion still shows it.
TEST(MoreGames, AGameThatLeavesTheListKeepsTheIconsThatThePromotionNames) {
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    auto list = nlohmann::json::parse(server.sample(kList).body);
    for (auto& game : list["games"]) {
        if (game["app_id"] != "farm") continue;
        game["url_icon"] = server.host() + "/icons/promo_farm_icon.png";
        game["url_icon_hd"] = server.host() + "/icons/promo_farm_icon-hd.png";
    }
    server.serve(kList, Reply{.body = list.dump()});
    server.serve("/new_icons/promo_farm_icon-hd.png", server.sample("/xp/promo_farm_icon-hd.png"));
    {
        Game game(Session{}, server.options({.data = data.path()}));
        open_grid(game);
        ASSERT_TRUE(file_exists(documents / "promo_farm_icon-hd.png"));
        game.tap("close_button.png");
        game.enter("scene_main");
        game.wait(7s);
        return_to_restaurant(game);
        ASSERT_TRUE(game.sees("promo_farm_icon.png"));
        ASSERT_THAT(server.requests("/xp/promo_farm_icon"), IsEmpty()) << "the promotion found the icon there";
    }
    auto& games = list["games"];
    games.erase(std::ranges::find_if(games, [](const nlohmann::json& game) { return game["app_id"] == "farm"; }));
    server.serve(kList, Reply{.body = list.dump()});

    Game game(Session{}, server.options({.data = data.path(), .date = Options{}.date + 86'400}));
    open_grid(game);
    EXPECT_FALSE(game.sees("promo_farm_icon.png")) << "the grid has dropped the farm";
    EXPECT_TRUE(file_exists(documents / "promo_farm_icon-hd.png"));
    game.tap("close_button.png");
    game.enter("scene_main");
    return_to_restaurant(game);
    EXPECT_TRUE(game.sees("promo_farm_icon.png")) << "as the first of the promotion's icons";
    EXPECT_THAT(server.requests("/xp/promo_farm_icon"), IsEmpty());
}

// Ten thousand games, whose list is longer than one that the game reads back.
TEST(MoreGames, AListTooLongToBeReadBackIsNotKept) {
    LoopbackServer server;
    nlohmann::json games = nlohmann::json::array();
    for (int n = 1; n <= 10'000; ++n) {
        const std::string name = fmt::format("game{}", n);
        games.push_back({{"app_id", name}, {"url_icon", server.host() + "/icons/" + name + ".png"}});
    }
    server.serve(kList, Reply{.body = nlohmann::json{{"version", 1}, {"games", games}}.dump()});
    Game game(server.options());
    open_grid(game);
    game.wait(10s);
    EXPECT_TRUE(game.sees("sample_bakery.png")) << "as when no list comes";
    for (const std::string& name : list_files(documents(game))) {
        EXPECT_FALSE(name.starts_with("crosspromo_v3.json")) << name;
    }
}

// A list longer than any real one keeps its first games, as many as a list may keep: the grid shows them, fetched and
// then kept, and the one after them is neither shown nor fetched. So does a longer list that an earlier build kept.
TEST(MoreGames, AListOfMoreGamesThanAListKeepsShowsItsFirstOnes) {
    LoopbackServer server;
    const auto entry = [&server](const std::string& name, const char* icon) {
        return nlohmann::json{{"app_id", name}, {"url_icon", fmt::format("{}/icons/{}", server.host(), icon)}};
    };
    nlohmann::json games = nlohmann::json::array();
    for (std::size_t n = 1; n <= kMostListedGames; ++n) games.push_back(entry(fmt::format("game{}", n), "bakery.png"));
    games.push_back(entry("last", "zoo.png"));
    server.serve(kList, Reply{.body = nlohmann::json{{"version", 1}, {"games", games}}.dump()});
    const ScratchFolder data;
    for (const char* list : {"fetched", "kept", "kept longer"}) {
        SCOPED_TRACE(list);
        Game game(server.options({.data = data.path()}));
        if (list == std::string_view("kept longer")) {
            const Path file = documents(game) / "crosspromo_v3.json";
            auto kept = nlohmann::json::parse(read_file(file, kListBound).value());
            kept[std::to_string(kMostListedGames + 1)] = entry("last", "zoo.png");
            ASSERT_TRUE(write_file(file, kept.dump()));
            ASSERT_TRUE(
                write_file(documents(game) / "zoo.png", read_file(documents(game) / "bakery.png", kListBound).value()));
        } else {
            EXPECT_FALSE(file_exists(documents(game) / "zoo.png"));
        }
        open_grid(game);
        EXPECT_EQ(game.find_all("bakery.png").size(), kMostListedGames);
        EXPECT_THAT(game.find_all("zoo.png"), IsEmpty());
    }
    EXPECT_EQ(server.requests(kList).size(), 1u) << "the later grids show the kept list";
}

// A kept list just within its bound whose games are all new: once the grid has shown them, the list written without its
// marks would hold the fields that the kept one leaves out, and be over the bound that it is read back with. It stays
// as it was, and the next start shows it again rather than moving it aside as damaged.
TEST(MoreGames, AKeptListThatWouldGrowPastItsBoundWhenWrittenAgainStaysAsItWas) {
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    ASSERT_TRUE(make_folder(documents));
    const auto game_entry = [&server](std::size_t n, std::size_t name_length) {
        return nlohmann::json{{"url_icon", server.host() + "/icons/bakery.png"},
                              {"app_name", std::string(name_length, 'a')},
                              {"new", true}}
            .dump()
            .insert(0, fmt::format("\"{}\":", n));
    };
    // As many games as a list keeps, their names as long as fits within the bound.
    const std::size_t overhead = game_entry(kMostListedGames, 0).size() + 1;
    const std::size_t name_length = (kListBound - 100) / kMostListedGames - overhead;
    std::string list = "{";
    for (std::size_t n = 1; n <= kMostListedGames; ++n) list += game_entry(n, name_length) + ",";
    list += R"("from_web":true})";
    ASSERT_LE(list.size(), kListBound);
    ASSERT_TRUE(write_file(documents / "crosspromo_v3.json", list));
    ASSERT_TRUE(write_file(documents / "bakery.png", server.sample("/new_icons/bakery.png").body));
    for (const char* start : {"shown", "shown again"}) {
        SCOPED_TRACE(start);
        Game game(server.options({.data = data.path()}));
        const nlohmann::json version = {{"version", 1}, {"last_update", game.engine().unix_time()}};
        ASSERT_TRUE(write_file(documents / "crosspromo_v3_version_local.json", version.dump()));
        open_grid(game);
        EXPECT_EQ(game.find_all("bakery.png").size(), kMostListedGames);
        EXPECT_EQ(read_file(documents / "crosspromo_v3.json", kListBound), list);
    }
    EXPECT_THAT(server.requests(kList), IsEmpty());
}

TEST(MoreGames, AnErrorAnswerLeavesTheStoredVersionAlone) {
    LoopbackServer server;
    const ScratchFolder data;
    { Game(server.options({.data = data.path()})).start(); }
    const Path version = data.path() / "documents" / "crosspromo_v3_version_local.json";
    const auto before = read_file(version, kSettingsBound);
    server.serve(kList, Reply{.status = 500, .body = R"({"version": 99, "games": []})"});
    Game game(server.options({.data = data.path(), .date = Options{}.date + 86'400}));
    game.start();
    game.wait(1s);
    EXPECT_EQ(read_file(version, kSettingsBound), before);
}

}  // namespace
}  // namespace nuffo
