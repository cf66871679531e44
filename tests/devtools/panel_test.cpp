/*
 * Operates the developer panel as a finger would: it taps or drags the handle, waits for the slide
 * to end, taps buttons by their id and then checks settings, scenes, saved data or what is on the
 * screen. The fixture owns one debug game, and its helpers look the panel up afresh through the
 * game's toolbox. Buttons are pressed only while the panel is open, so a test calls open() before
 * its first press(). Games that need other options are built inside their own tests.
 */
#include "devtools/developer_panel.h"
#include "devtools/object_browser.h"
#include "devtools/toolbox.h"
#include "foundation/options_file.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

// The cast is unchecked, so the game's developer tools must really be a Toolbox.
Toolbox& toolbox_of(Game& game) { return static_cast<Toolbox&>(*game.context().developer_tools); }

// A debug game in the scene "blank", with the developer panel at the right edge.
class Panel : public testing::Test {
protected:
    explicit Panel(Options options = {.settings = {"debug=true"}}) : game(options) {}

    // The pointer is null in a game without debug, so the fixture's options must keep
    // "debug=true".
    DeveloperPanel& panel() { return *toolbox_of(game).panel(); }
    // Read anew at each call, because the handle moves with the panel.
    Vec2 handle() { return panel().handle.bounds().centre(); }
    // Long enough for the slide to end, which lets the tests compare the resting place to within
    // 1e-9.
    void settle() { game.wait(1500ms); }
    // A tap on the handle toggles, so this opens only a parked panel and would park an open one.
    void open() {
        game.tap(handle());
        settle();
    }
    // The id must belong to a button of the menu, since the result is dereferenced unchecked. The
    // extra tick lets the effect of the tap show before the caller looks.
    void press(std::string_view id) {
        game.tap(panel().button(id)->bounds().centre());
        game.tick();
    }

    BlankGame game;
};

TEST(PanelLife, WithoutDebugThereIsNeitherPanelNorBrowserButAConsole) {
    // The browser's own setting is on here, which shows that it does not suffice without debug.
    BlankGame game({.settings = {"object_browser=true"}});
    EXPECT_EQ(toolbox_of(game).panel(), nullptr);
    EXPECT_EQ(toolbox_of(game).object_browser(), nullptr);
    EXPECT_FALSE(game.sees("DEV"));
    EXPECT_TRUE(toolbox_of(game).console().enabled());
}

TEST_F(Panel, TheHandleOpensAndParksItByTapOrDrag) {
    EXPECT_NEAR(panel().position.x, panel().parked_x(), 1e-9);
    EXPECT_TRUE(game.sees("DEV"));
    open();
    EXPECT_TRUE(panel().shown());
    EXPECT_NEAR(panel().position.x, panel().open_x(), 1e-9);
    game.show("panel_open");

    struct Case {
        double drag;  // to the right
        bool shown_after;
    };
    // From open: far enough to the right parks it, not far enough springs back, a twitch toggles.
    for (const auto& [drag, shown_after] : {Case{49, true}, Case{50, false}, Case{-50, true}, Case{-2, false}}) {
        // Each case starts where the last one ended, so their order matters. 49 springs back to
        // open, 50 parks, -50 opens again from the parked place, and -2 counts as a tap and parks
        // once more.
        const Vec2 from = handle();
        game.drag(from, from + Vec2{drag, 0});
        settle();
        EXPECT_EQ(panel().shown(), shown_after) << drag;
        EXPECT_NEAR(panel().position.x, shown_after ? panel().open_x() : panel().parked_x(), 1e-9) << drag;
    }
}

TEST_F(Panel, ADragStopsAtEitherRestingPlace) {
    const Vec2 from = handle();
    game.down(from);
    // The finger stays down, so the place is checked during the drag and not after a slide. A
    // reach of 1000 goes past both ends.
    game.slide(from - Vec2{1000, 0});
    EXPECT_NEAR(panel().position.x, panel().open_x(), 1e-9);
    game.slide(from + Vec2{1000, 0});
    EXPECT_NEAR(panel().position.x, panel().parked_x(), 1e-9);
    game.up();
}

TEST_F(Panel, TheOpenFrameKeepsTouchesFromTheSceneBelow) {
    open();
    int touched = 0;
    // The root lies under the panel and would hear any touch that the frame lets through.
    game.root().on_touch(game.root(), [&](const Touch&) { ++touched; });
    game.tap(panel().frame.bounds().centre() + Vec2{0, 100});
    EXPECT_EQ(touched, 0);
}

TEST_F(Panel, TheMenuKeepsSetsAndBreaksOnRowsOfTheirOwn) {
    using enum MenuEntry::Kind;
    const std::string caption = "A CAPTION WIDER THAN A BUTTON:";
    // The rows come out as: "one" in row 0, the set in row 1, "two" in row 2, nothing in row 3 and
    // "three" in row 4. The first break only ends the row of "two"; the second one adds the empty
    // row. The set of 2 makes the buttons "set_1" and "set_2".
    panel().load_menu({{"one", "One", button, [](const std::string&) {}},
                       {"set", caption, button_set, [](const std::string&) {}, 2},
                       {"two", "Two", button, [](const std::string&) {}},
                       {.kind = line_break},
                       {.kind = line_break},
                       {"three", "Three"}});
    const auto top = [&](std::string_view id) { return panel().button(id)->bounds().top; };
    const double row = 19;
    EXPECT_NEAR(top("set_1") - top("one"), row, 1e-6);
    EXPECT_NEAR(top("two") - top("set_1"), row, 1e-6) << "what follows a set starts a row";
    EXPECT_NEAR(top("three") - top("two"), 2 * row, 1e-6) << "two breaks leave a row empty";
    const auto label = game.find_all(caption);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(panel().button("set_1")->bounds().left, label[0].bounds.right + 10, 0.5);
    EXPECT_NEAR(panel().button("set_2")->bounds().left - panel().button("set_1")->bounds().left, 19, 1e-6);
    open();
    press("three");  // it has nothing to do, and says so in the log
}

TEST_F(Panel, TheSettingSwitchesFlipTheirSettings) {
    open();
    press("debug_osd");
    EXPECT_TRUE(game.context().settings.debug_osd);
    press("debug_mode");
    EXPECT_FALSE(game.context().settings.debug);
    // The button still works after debug has been switched off, so the panel does not vanish with
    // the setting.
    press("debug_mode");
    EXPECT_TRUE(game.context().settings.debug);

    using enum Engine::PhysicsDrawing;
    // Two modes take turns, and the first press leads to hybrid.
    for (const auto mode : {hybrid, normal, hybrid}) {
        press("draw_mode");
        EXPECT_EQ(game.engine().physics_drawing, mode);
    }
}

TEST_F(Panel, EachKitchenIsOneTapAway) {
    open();
    // The panel is opened once before the loop, so each further press also relies on its staying
    // open across the change of scene.
    for (const int kitchen : {1, 7, 15}) {
        press("minigames_" + std::to_string(kitchen));
        game.wait(1000ms);
        EXPECT_EQ(game.scene(), "scene_cook_mg" + std::to_string(kitchen));
        EXPECT_TRUE(panel().shown()) << "the panel stays over every scene";
    }
    game.show("panel_over_kitchen");
}

TEST_F(Panel, UnlockingEveryLevelGoesToTheTitleAndSavesAFreshRestaurantLater) {
    // An order is saved first, so that an empty array at the end proves that the old restaurant
    // was replaced.
    game.context().session.game_data.taken_orders_array.push_back({});
    game.context().save_session();
    open();
    press("unlock_levels");
    game.wait(1000ms);
    EXPECT_EQ(game.scene(), "scene_menu");
    // The title is already showing, yet the file still holds the old data. The new data is written
    // within the next 600 ms.
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 1);
    game.wait(600ms);
    const GameData saved = game.saved().game_data;
    EXPECT_EQ(saved.unlocked_levels, kLastLevel);
    EXPECT_TRUE(saved.taken_orders_array.empty());
    EXPECT_TRUE(saved.tables_array.empty());
}

TEST_F(Panel, ClearingTheRateDataShortensTheWaitEvenWithoutAFile) {
    const Path file = options_file(game.engine().folders());
    save_rate_record(game.engine().folders(), {});
    open();
    for (const bool existed : {true, false}) {
        // Set back to a day in each round, so that the second round, which finds no file, has to
        // shorten it by itself. The expected value is ten seconds expressed in days.
        game.context().settings.rate_after_days = 1;
        press("rate_data");
        EXPECT_FALSE(file_exists(file)) << existed;
        EXPECT_DOUBLE_EQ(game.context().settings.rate_after_days, 10.0 / 86400) << existed;
    }
}

TEST_F(Panel, OverlaysComeAndGo) {
    open();
    press("particles_cnt");
    press("toggle_safe_zone");
    press("mem_usage");
    game.tick();
    EXPECT_TRUE(game.sees("PARTICLES: 0"));
    EXPECT_TRUE(game.sees("MEM: "));
    // Parks the panel for the picture. It has to be opened again before the next press.
    game.tap(handle());
    settle();
    game.show("panel_overlays");
    game.tap(handle());
    settle();
    press("particles_cnt");
    press("mem_usage");
    EXPECT_FALSE(game.sees("PARTICLES: 0"));
    EXPECT_FALSE(game.sees("MEM: "));
}

// The memory overlay and the panel share one meter. Either may end it while the other still refers to it.
TEST_F(Panel, TheSharedFrameRateMeterMayBeEndedByEitherOwner) {
    const auto meters = [&] {
        int count = 0;
        // The comparison adds 1 for each shown meter and 0 for anything else.
        for (const Shown& shown : game.shown()) count += shown.name.starts_with("FPS: ");
        return count;
    };
    open();
    press("fps");
    press("mem_usage");  // the overlay takes the panel's meter
    EXPECT_EQ(meters(), 1);
    press("mem_usage");  // and ends it with itself
    EXPECT_EQ(meters(), 0);
    press("fps");  // the panel holds none any more, so it makes one
    EXPECT_EQ(meters(), 1);

    // The panel's meter is already there, so the overlay shares it and the count stays at one.
    press("mem_usage");
    press("fps");  // the panel ends the meter that the overlay showed
    EXPECT_EQ(meters(), 0);
    // This closes the overlay, whose meter is already gone, and the next press opens it again. The
    // panel holds no meter by then, so the overlay gets a new one.
    press("mem_usage");
    press("mem_usage");
    EXPECT_TRUE(game.sees("MEM: "));
    EXPECT_EQ(meters(), 1);
}

// The calls of the tracking question's plugin, without those of the ad library's own helpers.
std::vector<std::string> tracking_calls(Game& game) {
    std::vector<std::string> names = game.names("sdk");
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("nativeutils_1."); });
    return names;
}

TEST_F(Panel, TheTrackingQuestionIsAskedOnlyWhereThereIsAPlugin) {
    open();
    press("request_idfa");
    EXPECT_TRUE(tracking_calls(game).empty());

    Options options{.settings = {"debug=true"}};
    options.system.platform = "ios";
    // The platform is given when a game is built, so this takes a second game. The fixture's
    // helpers act on the first one, which is why the steps of open() and press() are spelled out.
    BlankGame phone(options);
    DeveloperPanel& panel = *toolbox_of(phone).panel();
    phone.tap(panel.handle.bounds().centre());
    phone.wait(1500ms);
    phone.tap(panel.button("request_idfa")->bounds().centre());
    EXPECT_EQ(tracking_calls(phone), std::vector<std::string>{"nativeutils_1.request_idfa_permission"});
}

}  // namespace
}  // namespace nuffo
