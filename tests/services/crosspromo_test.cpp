/*
 * Runs the whole game against a loopback server and checks what becomes of a promotion list: which
 * pictures are fetched and kept in the documents folder, and how they show as an icon and a
 * carousel in the restaurant. A test first shapes the server's replies, the settings or the kept
 * files, then calls enter_restaurant, which gives the downloads their time, and only then looks at
 * the result. Results are read from what the scene shows, the files on disk, the server's record
 * of requests and the peak of texture memory. Entries of the sample list are picked by index, so
 * its order of farm, zoo and boats matters.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "support/hostile_pictures.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One path serves three uses: reading the sample list, replacing it for a test, and counting how
// often the game asked for it.
constexpr auto kList = "/vemora_igxp.php";

// The restaurant of a game begun earlier, once the promotion list and all its pictures have come in.
void enter_restaurant(Game& game) {
    game.enter("scene_main");
    game.wait(7s);
    return_to_restaurant(game);
}

TEST(Crosspromo, TheIconOpensACarouselThatPagesRoundAndLeadsPastTheGate) {
    LoopbackServer server;
    Game game(Session{}, server.options({.settings = {"parental_gate=true"}}));
    enter_restaurant(game);
    ASSERT_TRUE(game.sees("promo_farm_icon.png"));
    game.show("crosspromo_icon");
    game.tap("promo_farm_icon.png");
    game.wait(500ms);
    game.show("crosspromo_carousel");
    EXPECT_TRUE(game.sees("promo_farm_creative.png"));
    // The carousel holds the keys as long as it is open; the end of the test checks that they are
    // given back.
    EXPECT_TRUE(game.context().keys_blocked());

    // Names the page in view: the creative whose centre lies within 1 of x = 240, where a page
    // comes to rest. In the middle of a slide no page is there and the answer is "none".
    const auto page = [&] {
        for (const char* name : {"promo_farm_creative.png", "promo_zoo_creative.png", "promo_boats_creative.png"}) {
            const auto found = game.find(name);
            if (found && std::abs(found->bounds.centre().x - 240) < 1) return std::string(name);
        }
        return std::string("none");
    };
    // Both arrows wear the same picture, so only their order tells them apart: the first found is
    // the left one, the last the right one.
    const Vec2 left = game.find_all("xp_arrow.png").front().bounds.centre();
    const Vec2 right = game.find_all("xp_arrow.png").back().bounds.centre();
    std::vector<std::string> pages;
    // From the farm, left wraps round to the boats and left again gives the zoo; then right gives
    // the boats, wraps to the farm and ends on the zoo. The checks after the gate rely on the zoo
    // being the last page.
    for (const Vec2 arrow : {left, left, right, right, right}) {
        game.tap(arrow);
        // A slide lasts about 500 ms, as a later test measures, so after 800 ms the page is at
        // rest and page() can name it.
        game.wait(800ms);
        pages.push_back(page());
    }
    EXPECT_THAT(pages, ElementsAre("promo_boats_creative.png", "promo_zoo_creative.png", "promo_boats_creative.png",
                                   "promo_farm_creative.png", "promo_zoo_creative.png"));

    game.tap("xp_download_now_red.png");
    game.wait(500ms);
    EXPECT_TRUE(game.context().parental_gate);
    EXPECT_THAT(game.names("url"), IsEmpty());
    // One step back for the gate on top and one for the carousel beneath it, with a pause for each
    // to go.
    game.back();
    game.wait(200ms);
    game.back();
    game.wait(500ms);
    EXPECT_FALSE(game.sees("promo_zoo_creative.png"));
    EXPECT_FALSE(game.context().keys_blocked());
}

// The restaurant with the promotion's carousel open at its first page.
struct OpenCarousel {
    // Declared before the game because the game's options come from it; members are destroyed in
    // reverse order, so the server also outlives the game that talks to it.
    LoopbackServer server;
    Game game{Session{}, server.options()};

    OpenCarousel() {
        enter_restaurant(game);
        game.tap("promo_farm_icon.png");
        game.wait(500ms);
    }
};

TEST(Crosspromo, ASwipeTurnsThePageAndASlowDragSnapsBack) {
    OpenCarousel open;
    Game& game = open.game;
    // 50 to the left in 100 ms, a speed of 500 a second, turns from the farm to the zoo.
    game.drag({300, 150}, {250, 160}, 100ms);
    game.wait(800ms);
    EXPECT_TRUE(game.find("promo_zoo_creative.png").has_value());
    EXPECT_NEAR(game.find("promo_zoo_creative.png")->bounds.centre().x, 240, 1);
    // The same 50 to the left, but over 600 ms, about 83 a second. Only the speed differs in
    // earnest, so the zoo staying at the middle shows that distance alone does not turn the page.
    game.drag({300, 150}, {250, 152}, 600ms);
    game.wait(800ms);
    EXPECT_NEAR(game.find("promo_zoo_creative.png")->bounds.centre().x, 240, 1);

    // The address opened must be that of the page in view, the zoo, and not of the farm, at which
    // the carousel opened. No gate is set here, so the tap leads straight to it.
    game.tap("xp_download_now_red.png");
    game.wait(500ms);
    EXPECT_THAT(game.names("url"), ElementsAre("https://store.example/apps/zoo"));
}

TEST(Crosspromo, AnArrowAndTheCloseButtonActFromTheTapAndTheDownloadButtonWaitsForItsBounce) {
    OpenCarousel open;
    Game& game = open.game;
    const auto arrows = game.find_all("xp_arrow.png");
    const Vec2 right = arrows.back().bounds.centre();
    // A page rests halfway between the two arrows, so the end of the slide can be told from their
    // centres.
    const double middle = (arrows.front().bounds.centre().x + right.x) / 2;
    const auto zoo_x = [&] { return game.find_all("promo_zoo_creative.png").at(0).bounds.centre().x; };
    const double zoo_from = zoo_x();

    game.tap(right);
    const Millis tapped = game.engine().now();
    game.wait(50ms);
    game.show("crosspromo_arrow_move");
    // The zoo waits to the right of the farm, so a turn to the next page makes its x smaller.
    EXPECT_LT(zoo_x(), zoo_from - 5) << "the pages set off with the tap";
    EXPECT_LT(game.find_all("xp_arrow.png").back().bounds.width(), 29.5) << "beside the arrow's bounce";
    // Asserted, since the time measured next means something only if the page has arrived. That
    // time counts from the tap and so includes the 50 ms already waited.
    ASSERT_TRUE(game.wait_until([&] { return std::abs(zoo_x() - middle) < 0.5; }, 1s));
    EXPECT_NEAR((game.engine().now() - tapped).count(), 500, 20);

    // Clears what was recorded while the carousel opened and turned, so that the analytics checks
    // see only what the download button causes.
    game.forget();
    game.tap("xp_download_now_red.png");
    game.wait(150ms);
    EXPECT_THAT(game.names("analytics"), IsEmpty()) << "the download button acts when its bounce ends";
    game.wait(150ms);
    EXPECT_THAT(game.names("analytics"), ElementsAre("crosspromo_creative_touched"));

    // The close button fades the carousel out beside its bounce, so it is gone 200 ms after the tap.
    game.tap("xp_cancel.png");
    // Looks at 150 ms and again at 250 ms, on either side of the moment when the fade ends.
    game.wait(150ms);
    EXPECT_TRUE(game.sees("promo_zoo_creative.png")) << "it fades";
    game.wait(100ms);
    EXPECT_FALSE(game.sees("promo_zoo_creative.png"));
    EXPECT_FALSE(game.context().keys_blocked());
}

TEST(Crosspromo, AHostileListPlantsNoFileAndTheIconWaitsForWholePictures) {
    LoopbackServer server;
    auto list = nlohmann::json::parse(server.sample(kList).body);
    auto& entries = list["assets_data"];
    // Pictures are kept under the last part of their address, so this icon would be written to the
    // documents folder as session.dat. The address itself can be reached, so the absence of a
    // request shows that the name was refused.
    entries[0]["icon"]["image_hd"] = "http://" + server.host() + "/xp/session.dat";
    entries[1]["image_landscape"]["image_hd"] = "javascript:alert(1)";
    server.serve(kList, Reply{.body = list.dump()});
    // Only the boats' creative fails; their icon can still be fetched. The icon must stay hidden
    // all the same, as a tap on it would open a carousel without its picture.
    server.serve("/xp/promo_boats_creative-hd.png", Reply{.status = 500, .body = "oops", .content_type = "text/html"});
    Game game(server.options());
    enter_restaurant(game);
    EXPECT_FALSE(game.sees("promo_boats_icon.png")) << "its picture never came";
    EXPECT_FALSE(file_exists(game.engine().folders().documents / "promo_boats_creative-hd.png"));
    EXPECT_THAT(server.requests("/xp/session.dat"), IsEmpty());
}

TEST(Crosspromo, AnIconThatComesCutShortOrTooLargeToDrawIsNotKeptNorShown) {
    LoopbackServer server;
    auto list = nlohmann::json::parse(server.sample(kList).body);
    // Leaves the farm as the only promotion, so no other icon can take its place. Calling array()
    // makes plain that this is a list of one and not a copy of the entry.
    list["assets_data"] = nlohmann::json::array({list["assets_data"][0]});
    server.serve(kList, Reply{.body = list.dump()});
    const std::string icon = server.sample("/xp/promo_farm_icon-hd.png").body;
    for (const std::string& body : {icon.substr(0, 100), server.sample("/huge.png").body}) {
        server.serve("/xp/promo_farm_icon-hd.png", Reply{.body = body, .content_type = "image/png"});
        Game game(server.options());
        std::size_t most_held = 0;
        // Takes the peak over the ticks, since a picture that was decoded and then dropped would
        // no longer show in a count made at the end.
        game.after_tick = [&] { most_held = std::max(most_held, game.engine().census().texture_bytes); };
        enter_restaurant(game);
        EXPECT_FALSE(game.sees("promo_farm_icon.png"));
        EXPECT_FALSE(file_exists(game.engine().folders().documents / "promo_farm_icon-hd.png"));
        // The limit is 100 MiB. A picture of 8192 a side at 4 bytes a pixel would take 256 MiB, so
        // decoding the huge one even once breaks it.
        EXPECT_LT(most_held, std::size_t{100} << 20);
    }
}

// The list and a bad icon are put in place before the restaurant is entered, as if an earlier run
// had kept them. A file of the right name is not enough: the game has to notice that it is
// unusable and replace it.
TEST(Crosspromo, AKeptIconThatCannotBeReadIsTooLargeOrIsAPipeIsFetchedAgain) {
    LoopbackServer server;
    auto list = nlohmann::json::parse(server.sample(kList).body);
    list["assets_data"] = nlohmann::json::array({list["assets_data"][0]});
    // Nothing stands for a named pipe, which no one will ever write to.
    const std::optional<std::string> kept_icons[] = {"not a picture", server.sample("/huge.png").body, std::nullopt};
    for (const auto& kept : kept_icons) {
        Game game(Session{}, server.options());
        // The game must exist first, because it says where its folder is.
        const Path documents = game.engine().folders().documents;
        make_folder(documents);
        write_file(documents / "crosspromo_icon.json", list.dump());
        const Path icon = documents / "promo_farm_icon-hd.png";
        if (kept) {
            write_file(icon, *kept);
        } else {
            // Opening a pipe to read normally blocks until someone opens it to write, so a game
            // that simply opened the file would hang here. Mode 0600 lets the owner read it, so it
            // is not turned away for lack of permission.
            ASSERT_EQ(::mkfifo(icon.c_str(), 0600), 0);
        }

        enter_restaurant(game);
        EXPECT_TRUE(game.sees("promo_farm_icon.png"));
    }
    // One fetch for each of the three kept files; a kept file taken as good would leave the count
    // short.
    EXPECT_THAT(server.requests("/xp/promo_farm_icon-hd.png"), testing::SizeIs(3));
}

TEST(Crosspromo, OnAnOrdinaryScreenAListThatCallsEveryPictureHdStillShowsThem) {
    // A damaged list, beside the "-hd" icon that a high-resolution screen kept: the plain addresses now lead to the
    // "-hd" pictures, and the plain icon was never fetched.
    LoopbackServer server;
    const std::string icon = server.address("/xp/promo_farm_icon-hd.png");
    const std::string creative = server.address("/xp/promo_farm_creative-hd.png");
    const nlohmann::json list = {
        {"assets_data",
         {{{"app_sku", "com.example.farm"},
           {"app_url", "https://store.example/apps/farm"},
           {"icon", {{"image", icon}, {"image_hd", icon}}},
           {"image_landscape", {{"image", creative}, {"image_hd", creative}, {"width", 704}, {"height", 360}}},
           {"image_portrait", {{"image", creative}, {"image_hd", creative}, {"width", 360}, {"height", 640}}}}}}};
    // On a screen of this size the game goes by the plain form of a picture, which is the one this
    // list misdirects.
    Game game(Session{}, server.options({.width = 480, .height = 320}));
    const Path documents = game.engine().folders().documents;
    make_folder(documents);
    write_file(documents / "crosspromo_icon.json", list.dump());
    write_file(documents / "promo_farm_icon-hd.png", server.sample("/xp/promo_farm_icon-hd.png").body);

    enter_restaurant(game);
    ASSERT_TRUE(game.sees("promo_farm_icon.png"));
    game.tap("promo_farm_icon.png");
    game.wait(500ms);
    EXPECT_TRUE(game.sees("promo_farm_creative.png"));
    // Exactly one request: the icon is fetched once despite the "-hd" file already there, and is
    // not asked for again and again.
    EXPECT_THAT(server.requests("/xp/promo_farm_icon-hd.png"), testing::SizeIs(1));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

TEST(Crosspromo, LeavesOutTheGamesThatTheNativeBridgeFindsInstalled) {
    // Only an adapter that speaks to the bridge loads it: here Fyber, on the desktop, in a build with adverts.
    LoopbackServer server;
    nlohmann::json document = nlohmann::json::parse(server.sample("/ads/get_settings_v3.php").body);
    document["s"] = {{"windows",
                      {{{"p", "fyber"},
                        {"pid", "12345"},
                        {"sid", "app"},
                        {"ty", "interstitial"},
                        {"pr", 1},
                        {"cap", "1"},
                        {"v", "7"}}}}};
    server.serve("/ads/get_settings_v3.php", Reply{.body = document.dump()});
    Game game(Session{}, server.options({.target = Target::kWindows,
                                         .settings = {"showAds=true", R"(ads_provider_mode="fyber")"}}));
    // The bridge answers with app identifiers joined by semicolons. The first is the farm's
    // app_sku, so the farm counts as installed. The answer has to be in place before the
    // restaurant is entered.
    game.context().ad_plugins.script("vemora_lib").texts["Packages.get"] = "com.example.farm;com.example.other";
    enter_restaurant(game);
    // Shows that the bridge was really asked; without this the farm's icon could be absent for
    // some other reason.
    EXPECT_THAT(game.names("sdk"), testing::Contains("vemora_lib.Packages"));
    EXPECT_FALSE(game.sees("promo_farm_icon.png"));
    EXPECT_TRUE(game.sees("promo_zoo_icon.png"));
}

}  // namespace
}  // namespace nuffo

namespace nuffo {
namespace {

// Every promotion picture, in both forms, served as `reply`.
void serve_every_promo_picture(LoopbackServer& server, const Reply& reply) {
    for (const char* game : {"farm", "zoo", "boats"}) {
        for (const char* part : {"icon", "creative"}) {
            // The empty form gives promo_farm_icon.png and the other promo_farm_icon-hd.png, so
            // whichever the screen calls for gets the reply.
            for (const char* form : {"", "-hd"})
                server.serve(fmt::format("/xp/promo_{}_{}{}.png", game, part, form), reply);
        }
    }
}

TEST(Crosspromo, PicturesThatHideTheirSizeOrFormatAreRefusedByTheirRealHeaderBeforeTheyAreDecoded) {
    struct Case {
        std::string name;
        std::string body;
        // How the reason for the refusal must begin in the trace, which tells a refusal by the
        // header from a failure later on.
        std::string traced;
    };
    const Case cases[] = {
        {"a fill byte before the first marker", fill_byte_jpeg(8000), "8000 x 8000 is beyond 2048 a side"},
        {"an SVG behind a JPEG start", svg_behind_jpeg_start(), "JPEG refused"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        LoopbackServer server;
        // Both bodies are announced as image/png, which neither is, so the reply's content type is
        // no help in telling what they are.
        serve_every_promo_picture(server, {.body = each.body, .content_type = "image/png"});
        // The debug setting makes the game write its reasons to stderr, where the capture below
        // picks them up.
        Game game(Session{}, server.options({.settings = {"print_debug=true"}}));
        const TickWatch watch(game);
        // Only one capture of stderr may be open at a time, so nothing between here and
        // GetCapturedStderr may leave the loop's body early, or the next CaptureStderr would abort
        // the run.
        testing::internal::CaptureStderr();
        enter_restaurant(game);
        game.screenshot();
        game.wait(100ms);
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(game.sees("promo_farm_icon.png"));
        EXPECT_THAT(list_files(game.engine().folders().documents),
                    testing::Not(testing::Contains(testing::EndsWith(".png"))));
        EXPECT_THAT(trace, testing::HasSubstr("unusable picture (" + each.traced));
        watch.print_figures();
        // Decoded at 4 bytes a pixel, 8000 x 8000 would take 256,000,000 bytes, far over these 100
        // MiB.
        EXPECT_LT(watch.most_texture_bytes(), std::size_t{100} << 20);
    }
}

// Eight promotions whose icons and pictures are each 4 MiB of a picture that can be drawn, more together than the
// game keeps; and a day later the sample list, which has dropped them all, and whose pictures are small.
TEST(Crosspromo, WhatTheListsLeaveOnTheDiskStaysWithinItsBoundAndDroppedGamesTakeTheirPicturesAlong) {
    LoopbackServer server;
    // Declared outside both games, so that the second one starts from the files that the first
    // left behind.
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    const Reply big{.body = noisy_png(1200), .content_type = "image/png"};
    const auto sample = nlohmann::json::parse(server.sample(kList).body);
    auto list = sample;
    list["assets_data"] = nlohmann::json::array();
    for (int n = 1; n <= 8; ++n) {
        std::string entry = sample["assets_data"][0].dump();
        // Renames the game throughout its entry, identifier and addresses alike:
        // promo_farm_icon-hd.png becomes promo_big1_icon-hd.png. The search goes on from the
        // replacement, which does not contain "farm", so the loop ends.
        for (auto at = entry.find("farm"); at != std::string::npos; at = entry.find("farm", at)) {
            entry.replace(at, 4, "big" + std::to_string(n));
        }
        list["assets_data"].push_back(nlohmann::json::parse(entry));
        for (const char* picture : {"icon", "creative"}) {
            for (const char* form : {"", "-hd"})
                server.serve(fmt::format("/xp/promo_big{}_{}{}.png", n, picture, form), big);
        }
    }
    server.serve(kList, Reply{.body = list.dump()});
    std::uintmax_t most = 0;
    {
        Game game(Session{}, server.options({.data = data.path()}));
        // Measured at each tick, because room must be made before a picture is written; a folder
        // that overshot and was then trimmed would pass a check at the end.
        game.after_tick = [&] { most = std::max(most, bytes_of_pictures(documents)); };
        enter_restaurant(game);
        game.wait(10s);
    }
    EXPECT_LE(most, kKeptBound) << "at every tick";
    // Guards against keeping within the bound merely by fetching next to nothing.
    EXPECT_GE(server.requests("/xp/promo_big").size(), 7) << "as many as there is room for";

    server.serve(kList, server.sample(kList));
    // The date moves on by 172,800 seconds, so the kept list is no longer fresh and the game asks
    // for the new one.
    Game game(Session{}, server.options({.data = data.path(), .date = Options{}.date + 2 * 86'400}));
    enter_restaurant(game);
    game.wait(5s);
    EXPECT_TRUE(file_exists(documents / "promo_farm_creative-hd.png")) << "the new list's pictures have come";
    for (const std::string& name : list_files(documents)) EXPECT_FALSE(name.starts_with("promo_big")) << name;
}

// Longer than a list that the game reads back, as 2 MB of one text.
TEST(Crosspromo, AListTooLongToBeReadBackIsNotKept) {
    LoopbackServer server;
    auto list = nlohmann::json::parse(server.sample(kList).body);
    // The list stays valid JSON with its usual entries, so its length is the only reason to turn
    // it away.
    list["padding"] = std::string(std::size_t{2} << 20, 'x');
    server.serve(kList, Reply{.body = list.dump()});
    Game game(Session{}, server.options());
    enter_restaurant(game);
    // Compares the start of the name, so a leftover copy with a further ending is caught too.
    for (const std::string& name : list_files(game.engine().folders().documents)) {
        EXPECT_FALSE(name.starts_with("crosspromo_icon.json")) << name;
    }
}

// A list longer than any real one keeps its first apps by their places, as many as a list may keep, and the one placed
// after them is not fetched.
TEST(Crosspromo, AListOfMoreAppsThanAListKeepsKeepsItsFirstOnes) {
    LoopbackServer server;
    auto list = nlohmann::json::parse(server.sample(kList).body);
    const nlohmann::json sample = list["assets_data"];
    nlohmann::json last = sample[1];
    // This entry comes first in the array but has the highest position. A game that cut the list
    // by array order would keep it and fetch the zoo's pictures.
    last["position"] = kMostListedGames + 1;
    nlohmann::json apps = nlohmann::json::array({last});
    for (std::size_t n = 1; n <= kMostListedGames; ++n) {
        // Each copy has its own app_sku but shares the farm's pictures, so any zoo file on the
        // disk can only come from the surplus entry.
        nlohmann::json app = sample[0];
        app["app_sku"] = fmt::format("com.example.game{}", n);
        app["position"] = n;
        apps.push_back(app);
    }
    list["assets_data"] = apps;
    server.serve(kList, Reply{.body = list.dump()});
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    for (const char* list : {"fetched", "kept longer"}) {
        SCOPED_TRACE(list);
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address.
        if (list == std::string_view("kept longer")) {
            // As an earlier build may have kept it.
            auto kept = load_table(documents / "crosspromo_icon.json", kListBound).value();
            kept["assets_data"].push_back(last);
            ASSERT_TRUE(write_file(documents / "crosspromo_icon.json", kept.dump()));
        }
        Game game(Session{}, server.options({.data = data.path()}));
        enter_restaurant(game);
        game.wait(5s);
        const auto kept = load_table(documents / "crosspromo_icon.json", kListBound);
        ASSERT_TRUE(kept);
        // The comparison adds 0 or 1. A fetched list is cut before it is written, while a longer
        // one already on the disk is left as it is and only its surplus entry is ignored.
        EXPECT_EQ(kept->at("assets_data").size(), kMostListedGames + (list == std::string_view("kept longer")));
        EXPECT_TRUE(file_exists(documents / "promo_farm_creative-hd.png"));
        for (const std::string& name : list_files(documents)) EXPECT_FALSE(name.starts_with("promo_zoo")) << name;
    }
    EXPECT_EQ(server.requests(kList).size(), 1u) << "the next start shows the kept list";
}

TEST(Crosspromo, RealPicturesOfTheLargestSizeAreStillDrawn) {
    // The counterpart of the refusals above: pictures exactly at the largest side must pass, in
    // either format. The JPEG is served as image/png too, so the format has to be read from the
    // bytes.
    for (const std::string& creative : {real_png(kServerPictureSide), real_jpeg(kServerPictureSide)}) {
        LoopbackServer server;
        auto list = nlohmann::json::parse(server.sample(kList).body);
        list["assets_data"] = nlohmann::json::array({list["assets_data"][0]});
        server.serve(kList, Reply{.body = list.dump()});
        for (const char* form : {"", "-hd"}) {
            server.serve(fmt::format("/xp/promo_farm_creative{}.png", form),
                         {.body = creative, .content_type = "image/png"});
        }
        Game game(Session{}, server.options());
        const TickWatch watch(game);
        enter_restaurant(game);
        ASSERT_TRUE(game.sees("promo_farm_icon.png"));
        game.tap("promo_farm_icon.png");
        game.wait(500ms);
        ASSERT_TRUE(game.sees("promo_farm_creative.png"));
        // The picture is drawn first and then given further ticks, so that the watch can count its
        // texture.
        game.screenshot();
        game.wait(100ms);
        // Four bytes for each pixel at full size, so a picture that was listed in the scene but
        // never decoded, or was scaled down, would fall short.
        EXPECT_GE(watch.most_texture_bytes(), std::size_t{4 * kServerPictureSide * kServerPictureSide});
    }
}

}  // namespace
}  // namespace nuffo
