/*
 * Follows the maker's own adverts from the request to the click, against a loopback server that
 * gives sample answers unless a test replaces them. The tests look at which network becomes ready,
 * what is drawn, which events and requests follow and what is left on disk. Layout tests replace
 * only the template and measure from the middle of the view. Tests with a table of cases start a
 * new game and server for each row, so nothing carries over. The last test does the opposite and
 * starts several games on one data folder, to follow the cached settings from run to run.
 */
#include <fmt/core.h>

#include <regex>

#include "lib_ads/in_house/creative_view.h"
#include "mediation.h"
#include "support/hostile_pictures.h"

namespace nuffo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The sample advert, drawn from a template of the test's own.
void serve_layout(LoopbackServer& server, const json& items) {
    const json answer = {{"success", 1}, {"template", {{"version", 2}, {"layout", {{"items", items}}}}}};
    // The same page answers for the creative and for the template, and only the tpl parameter
    // tells them apart. The answer is captured by value because the handler is called after this
    // function has returned.
    server.serve("/vemora_xp.php", [answer, &server](const ServerRequest& request) {
        if (request.query.contains("tpl")) return Reply{.body = answer.dump()};
        return server.sample(LoopbackServer::page_of(request.target));
    });
}

// The maker's own advert alone in the waterfall, with the parental gate on.
class InHouse : public testing::Test {
protected:
    // False when no network has an advert ready, so that asserting on it stops a test before it
    // examines a screen without one.
    bool show() {
        if (played.ready_interstitial().empty()) return false;
        return played.library().show_interstitial("minigame_finished", true);
    }
    // The poster stands for the whole advert, so this tells nothing about a layout that has no
    // poster in it.
    bool advert_is_up() { return played.game.sees("xpcache/picnic_poster.png"); }
    Path documents() { return played.game.engine().folders().documents; }

    // Declared before the listeners, which are built on its engine and have to go before it does.
    MediatedGame played{json::array({ad_hook("vemora", "", 1)}), {"parental_gate=true"}};
    Owner ears{played.game.engine()};
};

TEST_F(InHouse, AnAdvertIsFetchedDrawnAndClickedThroughTheGate) {
    int closes = 0;
    ears.listen<InterstitialCloseEvent>("test", [&](const auto&) { ++closes; });
    ASSERT_TRUE(show());
    played.game.wait(1s);
    played.game.show("in_house_advert");
    EXPECT_TRUE(advert_is_up());
    EXPECT_TRUE(played.game.sees("lib_ads_vemora/star_rate.png"));
    EXPECT_TRUE(played.game.sees("1 250 000"));

    const std::string query = played.server.requests("/vemora_xp.php?o=").front();
    // The whole request has to match, so an added, missing or reordered parameter fails. The width
    // may be any number, since it follows the shape of the screen, while the height must be 320.
    EXPECT_TRUE(std::regex_match(query, std::regex(R"(/vemora_xp\.php\?o=landscape&s=play&aaid=[A-Za-z0-9+/=]+&w=)"
                                                   R"([0-9.]+&h=320&a=101&q=(-hd)?&app_version=1\.42&)"
                                                   R"(app_version_string=1\.42&build=142)")))
        << query;

    played.game.tap("xpcache/install.png");
    played.game.show("in_house_gate");
    EXPECT_THAT(played.game.names("url"), IsEmpty()) << "nothing opens before the gate";
    pass_gate(played.game);
    EXPECT_THAT(played.game.names("url"), Contains("https://example.com/nuffo-picnic"));
    EXPECT_FALSE(advert_is_up());
    // Passing the gate both opens the address and takes the advert down, and the game must hear of
    // that closing once, not twice.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(played.library().fullscreen_mode());
    EXPECT_THAT(played.server.requests("/vemora_xp.php?o="), Contains(HasSubstr("&cn=clicked&rid=4711&asku=")));
    EXPECT_THAT(played.game.take_faults(), IsEmpty());
}

TEST_F(InHouse, TheBackKeyWaitsASecondAndLeavesAnOpenGateAlone) {
    ASSERT_TRUE(show());
    played.game.back();
    EXPECT_TRUE(advert_is_up()) << "the key does nothing in the first second";
    played.game.wait(1s);
    played.game.tap("xpcache/install.png");
    ASSERT_TRUE(played.game.sees("parental_gate/continue.png"));
    // Each press closes only the topmost thing: this one the gate, the next one the advert.
    played.game.back();
    EXPECT_FALSE(played.game.sees("parental_gate/continue.png"));
    EXPECT_TRUE(advert_is_up()) << "the key closed the gate, not the advert under it";
    played.game.back();
    EXPECT_FALSE(advert_is_up());
    // The install button was tapped but the gate was never passed, so the server must not be told
    // of a click.
    EXPECT_THAT(played.server.requests("/vemora_xp.php?o="), testing::Not(Contains(HasSubstr("cn=clicked"))));
}

TEST_F(InHouse, AShowThatCannotHappenIsReportedClosed) {
    int closes = 0;
    ears.listen<InterstitialCloseEvent>("test", [&](const auto&) { ++closes; });
    ASSERT_FALSE(played.ready_interstitial().empty());
    // The advert has already been found ready; taking away its cached file now makes the show fail
    // at the last moment.
    remove_file(documents() / "xpcache" / "poster_landscape");
    // The call still returns true, so the caller waits for a close event. Without that event and
    // the end of fullscreen mode the game would be left waiting for an advert that never came.
    EXPECT_TRUE(played.library().show_interstitial("minigame_finished", true));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(played.library().fullscreen_mode());
    EXPECT_FALSE(advert_is_up());

    // A show with nothing loaded ends the same way.
    played.adverts().in_house()->show_interstitial({});
    EXPECT_EQ(closes, 2);
}

// A control names an item by its place in the drawing order, whether that item built anything or not.
TEST_F(InHouse, AControlAdjustsTheItemInItsPlace) {
    // Places count from 1 in the order of z. The poster is in place 3 although place 2 builds
    // nothing; if empty places were skipped, 3 would mean the icon. The early control runs before
    // the poster is built, so its -200 is lost and only the later 100 counts. The controls aimed
    // at places 1 and 2 find no picture, and their 250 moves nothing. An id may also be text, as
    // the "4" for the icon shows.
    const json items = {
        {"early", {{"z", 1}, {"type", "control"}, {"object", "items"}, {"object_id", 3}, {"x", -200}}},
        {"absent", {{"z", 2}, {"asset", "nowhere"}, {"w", 50}, {"h", 50}}},
        {"poster", {{"z", 3}, {"asset", "poster"}, {"w", 100}, {"h", 50}}},
        {"icon", {{"z", 4}, {"asset", "icon"}, {"w", 40}, {"h", 40}}},
        {"to_poster", {{"z", 5}, {"type", "control"}, {"object", "items"}, {"object_id", 3}, {"x", 100}}},
        {"to_icon", {{"z", 6}, {"type", "control"}, {"object", "items"}, {"object_id", "4"}, {"y", -60}}},
        {"to_control", {{"z", 7}, {"type", "control"}, {"object", "items"}, {"object_id", 1}, {"x", 250}}},
        {"to_absent", {{"z", 8}, {"type", "control"}, {"object", "items"}, {"object_id", 2}, {"x", 250}}},
        {"close", {{"z", 9}, {"asset", "close"}, {"w", 44}, {"h", 44}, {"x", 200}, {"y", -100}, {"touch_id", "close"}}},
    };
    serve_layout(played.server, items);
    ASSERT_TRUE(show());
    played.game.show("in_house_controls");
    // The view's own origin is its middle, so subtracting it turns screen positions into the
    // offsets that the layout gives.
    const Vec2 middle = played.adverts().in_house()->view()->to_screen();
    const auto at = [&](std::string_view name) { return played.game.find(name).value().bounds.centre() - middle; };
    EXPECT_EQ(at("xpcache/picnic_poster.png"), (Vec2{100, 0}));
    EXPECT_EQ(at("xpcache/picnic_icon.png"), (Vec2{0, -60}));
    // The controls must leave the close button alone; it still answers where it is drawn.
    played.game.tap("xpcache/close.png");
    EXPECT_FALSE(advert_is_up());
}

// A rectangle pulses as a picture does; `blur` is a flag, and false leaves a picture sharp.
TEST_F(InHouse, RectanglesPulseAndOnlyASetBlurBlurs) {
    // A null leaves the key out altogether, so the three icons cover a missing flag, a false one
    // and a true one.
    const auto icon = [](double x, const json& blur) {
        json item = {{"asset", "icon"}, {"w", 76}, {"h", 76}, {"x", x}, {"y", -60}};
        if (!blur.is_null()) item["blur"] = blur;
        return item;
    };
    // The icons are 96 apart and 76 wide, so they do not touch. The rectangle spans x from -220 to
    // -20, and its right edge has free space beside it to grow into.
    const json items = {
        {"pulse",
         {{"type", "rect"},
          {"asset", "pulse"},
          {"animate", 1},
          {"w", 200},
          {"h", 100},
          {"x", -120},
          {"y", 60},
          {"color", {1, 0, 0}}}},
        {"plain", icon(40, nullptr)},
        {"unblurred", icon(136, false)},
        {"blurred", icon(232, true)},
        {"close", {{"asset", "close"}, {"w", 44}, {"h", 44}, {"x", 200}, {"y", -130}, {"touch_id", "close"}}},
    };
    serve_layout(played.server, items);
    ASSERT_TRUE(show());
    const Vec2 middle = played.adverts().in_house()->view()->to_screen();
    const auto pixel = [&](Vec2 at) { return played.game.pixel(middle + at); };
    int blurred_differs = 0;  // the icons lie a whole number of pixels apart
    // The offsets stay within the 38 from an icon's middle to its edge. Blurring can leave an even
    // area unchanged, so one differing point out of the five is enough.
    for (const Vec2 inside : {Vec2{-30, -20}, Vec2{-10, 0}, Vec2{0, 12}, Vec2{14, -25}, Vec2{28, 28}}) {
        const Pixel plain = pixel(Vec2{40, -60} + inside);
        EXPECT_EQ(pixel(Vec2{136, -60} + inside), plain) << inside;
        blurred_differs += pixel(Vec2{232, -60} + inside) != plain;
    }
    EXPECT_GT(blurred_differs, 0);

    // On this screen, wider than 480, the 200 wide rectangle grows by 8 on each side and comes back.
    const Pixel red{255, 0, 0, 255};
    // The edge at rest is -120 + 200 / 2 = -20, and the argument is the distance beyond it.
    const auto right_edge = [&](double outside) { return pixel({-20 + outside, 60}); };
    EXPECT_NE(right_edge(4), red);
    // Half a pulse: the rectangle is now at its widest, so 4 and 7 beyond the edge are red and 9
    // is not, which brackets the growth of 8. Another 750 ms bring it back.
    played.game.wait(750ms);
    played.game.show("in_house_pulse");
    EXPECT_EQ(right_edge(4), red);
    EXPECT_EQ(right_edge(7), red);
    EXPECT_NE(right_edge(9), red);
    played.game.wait(750ms);
    EXPECT_NE(right_edge(4), red);
    EXPECT_EQ(pixel({-120, 60}), red) << "it grows about its middle";
}

// Pictures that cannot be drawn, whether the network served something else as a picture or the cache was damaged,
// never leave an advert on the screen that a child cannot close: the waterfall moves on to the next network.
TEST(InHouseServer, AnAdvertThatCouldNotBeClosedIsNeverShown) {
    struct Case {
        std::string name;
        // Called once the row's game exists but before its ready network is asked for. The suffix
        // is "-hd" or empty, as the screen's picture files are named.
        std::function<void(LoopbackServer&, const Path& cache, const std::string& suffix)> prepare;
        bool shows;
    };
    const std::string pictures[] = {"picnic_poster", "picnic_icon", "install", "close"};
    // Replaces every picture in both its plain and its hd form, so the row works whichever one the
    // screen asks for.
    const auto serve_pictures = [&pictures](const Reply& reply) {
        return [&pictures, reply](LoopbackServer& server, const Path&, const std::string&) {
            for (const std::string& name : pictures) {
                server.serve("/xp/" + name + ".png", reply);
                server.serve("/xp/" + name + "-hd.png", reply);
            }
        };
    };
    // The sample template, with its close button closing by a control that names something in its place.
    const auto closed_by_control = [](json control, json also = json::object()) {
        return [control, also](LoopbackServer& server, const Path&, const std::string&) {
            json items = json::parse(server.sample("/xp/template.json").body)["template"]["layout"]["items"];
            // The button loses its own way of closing, so only the control added below can close
            // the advert, and only if it finds what it names.
            items["close"].erase("touch_id");
            items.update(also);
            items["closer"] = control;
            // Applied last, so that a row chooses only the target, while place, type and touch are
            // the same for all of them.
            items["closer"].update({{"z", 7}, {"type", "control"}, {"touch_id", "close"}});
            serve_layout(server, items);
        };
    };
    const Case cases[] = {
        {"closed by a control on its layer", closed_by_control({{"object", "layers"}, {"object_id", "front"}}), true},
        {"closed by a control on itself", closed_by_control({{"object", "items"}, {"object_id", 7}}), true},
        {"closed by a control on a layer that is not there",
         closed_by_control({{"object", "layers"}, {"object_id", "nowhere"}}), false},
        {"closed by a control on a picture that is not there",
         closed_by_control({{"object", "items"}, {"object_id", 8}}, {{"absent", {{"z", 6}, {"asset", "nowhere"}}}}),
         false},
        {"pages served as pictures", serve_pictures({.body = "<html>", .content_type = "image/png"}), false},
        {"not modified, with no copy", serve_pictures({.status = 304, .content_type = "image/png"}), false},
        {"too large to draw",
         [&](LoopbackServer& server, const Path& cache, const std::string& suffix) {
             // The sample is read from the row's own server, which does not exist yet while the
             // table is being built.
             serve_pictures(server.sample("/huge.png"))(server, cache, suffix);
         },
         false},
        {"a fill byte before the first marker",
         serve_pictures({.body = fill_byte_jpeg(8000), .content_type = "image/png"}), false},
        {"an SVG behind a JPEG start", serve_pictures({.body = svg_behind_jpeg_start(), .content_type = "image/png"}),
         false},
        {"no close button",
         [](LoopbackServer& server, const Path&, const std::string&) {
             json items = json::parse(server.sample("/xp/template.json").body)["template"]["layout"]["items"];
             items.erase("close");
             serve_layout(server, items);
         },
         false},
        {"damaged cache",
         [&pictures](LoopbackServer&, const Path& cache, const std::string& suffix) {
             // The bad files lie in the cache before the advert is fetched, under the names this
             // screen uses. The server still has good pictures, so they must be fetched again and
             // the advert shown.
             make_folder(cache);
             for (const std::string& name : pictures) write_file(cache / (name + suffix + ".png"), "<html>");
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The maker's advert has the first priority and ironsource the second, so a refusal of the
        // first shows as the second becoming ready.
        MediatedGame played(json::array({ad_hook("vemora", "", 1), ad_hook("ironsource", "a", 2)}));
        const Path cache = played.game.engine().folders().documents / "xpcache";
        each.prepare(played.server, cache, played.game.engine().screen().hd ? "-hd" : "");
        const std::string ready = played.ready_interstitial();
        // The answer is the network's name, a colon and its key; the maker's own hook has an empty
        // key, hence the bare colon.
        EXPECT_EQ(ready, each.shows ? "vemora:" : "ironsource:a");
        // A wrong network has already failed the expectation above, and it would have no such
        // close button to tap.
        if (each.shows && ready == "vemora:") {
            int closes = 0;
            Owner ears(played.game.engine());
            ears.listen<InterstitialCloseEvent>("test", [&](const auto&) { ++closes; });
            ASSERT_TRUE(played.library().show_interstitial("minigame_finished", true));
            played.game.tap("xpcache/close.png");
            EXPECT_FALSE(played.game.sees("xpcache/picnic_poster.png"));
            EXPECT_EQ(closes, 1);
        }
        // Checked for refused adverts too: a picture that cannot be decoded must not stay behind
        // for a later advert to find.
        for (const std::string& file : list_files(cache)) {
            if (file.ends_with(".png")) {
                EXPECT_FALSE(load_bitmap((cache / file).string()).empty()) << file;
            }
        }
        EXPECT_THAT(played.game.take_faults(), IsEmpty());
    }
}

// Pictures of earlier adverts have filled what the game keeps from servers; the next advert, whose poster is a
// picture of 4 MiB, still shows, and the oldest of them make room for it.
TEST(InHouseServer, AnAdvertMakesRoomForItsPicturesInTheCacheFromTheOldestOnes) {
    MediatedGame played(json::array({ad_hook("vemora", "", 1)}));
    const Path documents = played.game.engine().folders().documents;
    const Path cache = documents / "xpcache";
    ASSERT_TRUE(make_folder(cache));
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Eight files of 4 MiB make 32 MiB. Their times are set by hand, one second apart and an hour
    // back, because files written in quick succession could share a time and leave the oldest
    // undecided.
    for (int n = 1; n <= 8; ++n) {
        const Path earlier = cache / fmt::format("earlier_{}.png", n);
        write_file(earlier, std::string(std::size_t{4} << 20, 'x'));
        std::filesystem::last_write_time(earlier, written + std::chrono::seconds(n));
    }
    // Noise hardly compresses, so the picture stays large as a PNG.
    const Reply poster{.body = noisy_png(1200), .content_type = "image/png"};
    for (const char* form : {"", "-hd"}) played.server.serve(fmt::format("/xp/picnic_poster{}.png", form), poster);

    ASSERT_EQ(played.ready_interstitial(), "vemora:");
    ASSERT_TRUE(played.library().show_interstitial("minigame_finished", true));
    played.game.wait(1s);
    EXPECT_TRUE(played.game.sees("xpcache/picnic_poster.png"));
    // The bound holds for both folders together, not for each of them.
    EXPECT_LE(bytes_of_pictures(cache) + bytes_of_pictures(documents), kKeptBound);
    EXPECT_FALSE(file_exists(cache / "earlier_1.png")) << "the oldest went first";
    EXPECT_TRUE(file_exists(cache / "earlier_8.png")) << "and only as many as there had to";
}

// What the server may say, and what must come of it: nothing outside the cache, and no half picture in it.
TEST(InHouseServer, HostileAnswersLeaveTheSaveAndTheCacheWhole) {
    struct Case {
        std::string name;
        std::function<void(LoopbackServer&)> serve;
    };
    // Only the creative is changed; the template still comes from the sample, so a failure can be
    // put down to the one changed field.
    const auto creative = [](const std::function<void(json&)>& change) {
        return [change](LoopbackServer& server) {
            json answer = json::parse(server.sample("/xp/creative.json").body);
            change(answer["assets"]);
            server.serve("/vemora_xp.php", [answer, &server](const ServerRequest& request) {
                if (request.query.contains("tpl")) return server.sample("/xp/template.json");
                return Reply{.body = answer.dump()};
            });
        };
    };
    const Case cases[] = {
        {"template outside", creative([](json& assets) { assets["template"] = "../session.dat"; })},
        {"template hidden", creative([](json& assets) { assets["template"] = ".hidden"; })},
        {"picture outside", creative([](json& assets) { assets["assets"]["poster"] = "127.0.0.1/xp/.."; })},
        {"picture as page",
         [](LoopbackServer& server) {
             // Here the content type admits that it is a page; the table of undrawable pictures
             // sends the same body as image/png.
             server.serve("/xp/picnic_poster.png", Reply{.body = "<html>", .content_type = "text/html"});
             server.serve("/xp/picnic_poster-hd.png", Reply{.body = "<html>", .content_type = "text/html"});
         }},
        {"picture cut short",
         [](LoopbackServer& server) {
             Reply cut = server.sample("/xp/picnic_poster.png");
             // The beginning is that of a proper picture, so only the missing end can give it
             // away.
             cut.delivery = Reply::Delivery::cut_short;
             server.serve("/xp/picnic_poster.png", cut);
             server.serve("/xp/picnic_poster-hd.png", cut);
         }},
        {"garbage",
         [](LoopbackServer& server) { server.serve_everywhere({.body = "{\"success\": 1, \"assets\": 7"}); }},
        {"down", [](LoopbackServer& server) { server.go_down(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MediatedGame played(json::array({ad_hook("vemora", "", 1)}));
        played.game.wait(3s);
        const Path documents = played.game.engine().folders().documents;
        // Read after the game has had time to start and before the server turns hostile, so the
        // comparison below shows only what the bad answers did.
        const auto saved = read_file(documents / "session.dat", kSaveBound);
        each.serve(played.server);
        played.game.wait(30s);
        // No advert became ready, so the show is refused with false, unlike one that fails after
        // it was found ready.
        EXPECT_FALSE(played.library().show_interstitial("minigame_finished", true));
        EXPECT_EQ(read_file(documents / "session.dat", kSaveBound), saved);
        EXPECT_FALSE(file_exists(documents / "session.dat.damaged"));
        for (const std::string& file : list_files(documents / "xpcache")) {
            // Anything else, such as a leftover of an unfinished download or a name chosen by the
            // server, fails here.
            EXPECT_THAT(file, testing::AnyOf("poster_landscape", testing::EndsWith(".png"))) << file;
            if (file.ends_with(".png")) {
                EXPECT_TRUE(measure_bitmap((documents / "xpcache" / file).string())) << file;
            }
        }
        EXPECT_THAT(list_files(documents), testing::Not(Contains(HasSubstr("hidden"))));
        played.game.enter("scene_main");
        played.game.wait(2s);
        EXPECT_EQ(played.game.scene(), "scene_main") << "the game plays on";
        EXPECT_THAT(played.game.take_faults(), IsEmpty());
    }
}

TEST(AdSettings, TheConfigurationIsFetchedCachedAndRefreshed) {
    // Outlives the games of all the runs, which is what lets one run find the cache that an
    // earlier one left.
    const ScratchFolder data;
    LoopbackServer server;
    json document = json::parse(server.sample("/ads/get_settings_v3.php").body);
    server.serve("/ads/get_settings_v3.php", Reply{.body = document.dump()});
    const auto run = [&](Millis time) {
        // Each call is a new start of the game on the same data folder; the game is gone again
        // when the call returns.
        Game game(server.options({.data = data.path()}));
        game.start();
        game.wait(time);
        return load_table(game.engine().folders().documents / "lib_ads_settings.json", kSettingsBound);
    };
    // The server's count is never reset, so the figures below add up over the runs: 1, still 1,
    // then 2 and 3.
    const auto fetches = [&] { return server.requests("/ads/get_settings_v3.php").size(); };

    const auto cached = run(3s);
    ASSERT_TRUE(cached);
    EXPECT_EQ((*cached)["s"]["play"][0]["p"], "vemora");
    EXPECT_EQ(server.requests("/ads/").front(),
              "/ads/get_settings_v3.php?app=vizeruzivuvodor&store=play&version=2&app_version=1.42&"
              "app_version_string=1.42&build=142&as=0&med=1");
    run(3s);
    EXPECT_EQ(fetches(), 1u) << "within its six hours the cache serves";

    // A later answer whose priority is no number spoils nothing.
    document["uh"] = "0";
    // Were this answer accepted, the word would turn up in the cache; the comparison with the
    // stale table below shows that it does not.
    document["s"]["play"][0]["pr"] = "soon";
    server.serve("/ads/get_settings_v3.php", Reply{.body = document.dump()});
    const Path cache = data.path() / "documents" / "lib_ads_settings.json";
    // The cache is edited between two runs, while no game is using it. Zero hours make it out of
    // date at once, so the next start has to ask the server.
    json stale = load_table(cache, kSettingsBound).value();
    stale["uh"] = "0";
    save_table(stale, cache, kSettingsBound);
    // The server was asked, as the second fetch proves, but its answer was refused and the old
    // table stayed as it was, zero hours included. That is why the run after it asks once more.
    EXPECT_EQ(run(3s), stale);
    EXPECT_EQ(fetches(), 2u);
    run(3s);
    EXPECT_EQ(fetches(), 3u) << "with no hours between, every start asks";
}

}  // namespace
}  // namespace nuffo
