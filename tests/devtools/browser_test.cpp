/*
 * Opens the developers' object browser in a debug game and works its tree of rows by taps. A row
 * stands for a live object or a value, and opening it lists the members it has at that moment,
 * under titles of the form "value : key". The tests therefore find rows by key, change or end the
 * objects behind them, and check what the rows show when opened again. Rows are owned by the tree
 * and go when the row above them closes, so a pointer to a row is good only until then.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "devtools/object_browser.h"
#include "devtools/toolbox.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

// A debug game with the object browser open on its tree.
class Browser : public testing::Test {
protected:
    Browser() {
        // The panel starts closed; the wait lets it finish opening, so that later taps meet the
        // rows where they will stay.
        game.tap(browser().handle.bounds().centre());
        game.wait(1500ms);
    }

    // Holds only in a game started with the debug and browser settings on; otherwise there is no
    // such toolbox to cast to.
    ObjectBrowser& browser() { return *static_cast<Toolbox&>(*game.context().developer_tools).object_browser(); }
    // The row whose title ends in " : KEY" among the children of `row`.
    BrowserRow& child(BrowserRow& row, std::string_view key) {
        for (BrowserRow* one : row.rows()) {
            if (one->title.text().ends_with(" : " + std::string(key))) return *one;
        }
        throw std::runtime_error("no row for " + std::string(key));
    }
    std::vector<std::string> keys(BrowserRow& row) {
        // Cuts at the last separator, so a value that contains one itself still gives the right
        // key: "true : debug" gives "debug".
        std::vector<std::string> found;
        for (BrowserRow* one : row.rows())
            found.push_back(one->title.text().substr(one->title.text().rfind(" : ") + 3));
        return found;
    }
    void tap(BrowserRow& row) { game.tap(row.title.bounds().centre()); }
    // A tap toggles, so calling this for a row that is already open would close it.
    BrowserRow& open(BrowserRow& row, std::string_view key) {
        BrowserRow& found = child(row, key);
        tap(found);
        return found;
    }

    // Without adverts, whose listeners would make the list of events longer than the panel.
    BlankGame game{{.settings = {"debug=true", "object_browser=true", "showAds=false"}}};
};

TEST_F(Browser, TheRootListsTheEventsWithTheirListenersAndTheOwnersBehindThem) {
    BrowserRow& root = browser().main_row;
    EXPECT_THAT(root.title.text(), testing::StartsWith("EventBus 0x"));
    tap(root);
    EXPECT_THAT(keys(root),
                testing::IsSupersetOf({"key", "system", "unhandled_error", "stage", "settings", "session"}));
    BrowserRow& errors = open(root, "unhandled_error");
    // Listeners are listed by number, starting from 1.
    BrowserRow& first = open(errors, "1");
    EXPECT_EQ(first.title.text(), "error report : 1");
    BrowserRow& owner = open(first, "owner");
    EXPECT_THAT(owner.title.text(), testing::StartsWith("Application 0x"));
    game.show("browser_tree");
}

// An event that nobody else hears.
struct LateEvent {
    static constexpr std::string_view kName = "late";
};

TEST_F(Browser, AListenerThatCameLaterIsFoundWhenTheRowOpensAgain) {
    BrowserRow& root = browser().main_row;
    tap(root);
    // The root is already open, so its list was made without this event. Only closing and opening
    // it builds a new one, hence the two taps below.
    game.root().listen<LateEvent>("latecomer", [](const LateEvent&) {});
    EXPECT_THAT(keys(root), testing::Not(testing::Contains("late")));
    tap(root);
    tap(root);
    // The new listener is the last in its list.
    BrowserRow& latecomer = *open(root, "late").rows().back();
    EXPECT_THAT(latecomer.title.text(), testing::StartsWith("latecomer : "));
    tap(latecomer);
    EXPECT_THAT(child(latecomer, "owner").title.text(), testing::StartsWith("BlankScene 0x"));
}

// Stands outside the fixture because that one turns adverts off. The library needs time to start,
// and the root lists it only if it is there when the root opens.
TEST(BrowserWithAdverts, OpensTheAdLibraryOnceItHasStarted) {
    BlankGame game{{.settings = {"debug=true", "object_browser=true"}}};
    game.wait(3s);
    auto& browser = *static_cast<Toolbox&>(*game.context().developer_tools).object_browser();
    game.tap(browser.handle.bounds().centre());
    game.wait(1500ms);
    BrowserRow& root = browser.main_row;
    game.tap(root.title.bounds().centre());
    std::vector<std::string> titles;
    for (BrowserRow* row : root.rows()) titles.push_back(row->title.text());
    EXPECT_THAT(titles, testing::Contains(
                            testing::AllOf(testing::StartsWith("AdLibrary 0x"), testing::EndsWith(" : adverts"))));
}

TEST_F(Browser, ARowWhoseObjectHasEndedIsHarmless) {
    Group& doomed = game.root().add_group();
    doomed.add_text("x", {});
    // An hour is far beyond the test, so the timer is still waiting when the rows are read.
    doomed.after("later", 1h, [] {});
    BrowserRow& row = browser().menu.content().add<BrowserRow>(browser(), inspect(doomed), "doomed", nullptr);
    tap(row);
    EXPECT_THAT(keys(row), testing::IsSupersetOf({"items", "timers", "transitions", "listeners"}));
    BrowserRow& timers = open(row, "timers");
    EXPECT_EQ(keys(timers), std::vector<std::string>{"later"});
    tap(row);
    doomed.destroy();
    game.tick();
    // The row was closed before its object ended. It still opens, but to no members, instead of
    // reaching for the object.
    tap(row);
    EXPECT_TRUE(row.expanded());
    EXPECT_TRUE(row.rows().empty());
}

TEST_F(Browser, SecretsAreMasked) {
    game.context().settings.cmp_sfbx_appkey = "0123456789abcdef";
    BrowserRow& root = browser().main_row;
    tap(root);
    BrowserRow& settings = open(root, "settings");
    EXPECT_EQ(child(settings, "cmp_sfbx_appkey").title.text(), "******** : cmp_sfbx_appkey");
    EXPECT_EQ(child(settings, "debug").title.text(), "true : debug");
    for (BrowserRow* row : settings.rows()) {
        // Looks through every row, since the secret could also slip out under a key other than its
        // own.
        EXPECT_THAT(row->title.text(), testing::Not(testing::HasSubstr("0123456789abcdef")));
    }

    // The settings are more than a row lists, so those beyond are seen here.
    for (const Member& member : inspect(settings_to_json(game.context().settings)).members()) {
        const bool secret = member.key.ends_with("_key") || member.key.ends_with("appkey") ||
                            member.key.ends_with("secret") || member.key.ends_with("account_id");
        // Checked both ways: a key with one of these endings must be masked, and any other must
        // stay readable. A new secret setting needs a name with such an ending to pass under this
        // rule.
        EXPECT_EQ(member.value.text == "********", secret) << member.key;
    }
}

TEST_F(Browser, ALongTableStopsAtAHundredRowsAndSaysSo) {
    // Members in the table, then rows expected. The list stops at 100, and the hundredth row
    // carries the mark even when the table holds exactly 100.
    for (const auto& [members, rows] : {std::pair{150, 100}, {100, 100}, {99, 99}}) {
        Json table = Json::object();
        // Zeros pad the numbers, so sorting by key gives the same order as counting.
        for (int i = 0; i < members; ++i) table[fmt::format("k{:03}", i)] = i;
        BrowserRow& row = browser().menu.content().add<BrowserRow>(browser(), inspect(table), "long", nullptr);
        row.expand();
        ASSERT_EQ(row.rows().size(), static_cast<std::size_t>(rows));
        EXPECT_EQ(row.rows().back()->title.text().ends_with("  ... continues ..."), members >= 100) << members;
        row.destroy();
    }
}

TEST_F(Browser, RowsMoveUpWhenOneAboveCollapsesAndADragScrollsWithoutOpening) {
    BrowserRow& root = browser().main_row;
    tap(root);
    BrowserRow& stage = child(root, "stage");
    BrowserRow& settings = child(root, "settings");
    const double settings_y = settings.bounds().top;
    tap(stage);
    // Kept as a number, because the row goes on moving: the second level has to push it further,
    // and closing that level has to bring it back exactly here.
    const double pushed = settings.bounds().top;
    EXPECT_GT(pushed, settings_y);
    BrowserRow& items = open(stage, "items");
    EXPECT_GT(settings.bounds().top, pushed) << "a grandchild pushes the rows below its grandparent down";
    tap(items);
    EXPECT_DOUBLE_EQ(settings.bounds().top, pushed);

    tap(stage);
    tap(settings);  // now the list is longer than the panel
    // The drag starts on a row's title, the place where a tap would open it. It must scroll the
    // list and leave the row closed.
    const Vec2 from = stage.title.bounds().centre();
    game.drag(from, from - Vec2{0, 40});
    game.wait(1000ms);
    EXPECT_FALSE(stage.expanded());
    EXPECT_GT(browser().menu.offset(), 0);
}

// Opens every table row down the tree of a kitchen in full swing, then lets the kitchen go and opens them again.
TEST_F(Browser, AWholeKitchenCanBeOpenedRowByRowEvenAsItEnds) {
    game.engine().scenes().go_to("scene_cook_mg9");
    game.wait(2s);
    const auto open_all = [&] {
        std::vector<BrowserRow*> waiting{&browser().main_row};
        int opened = 0;
        // Rows such as "owner" lead on to other objects and these to more, so the walk could go on
        // without end. The limit of 400 opened rows stops it.
        while (!waiting.empty() && opened < 400) {
            BrowserRow* row = waiting.back();
            waiting.pop_back();
            if (!row->value().opens()) continue;
            // Rows that are already open count too, so the walk can be repeated on a tree that is
            // partly open.
            if (!row->expanded()) row->expand();
            ++opened;
            for (BrowserRow* child : row->rows()) waiting.push_back(child);
        }
        return opened;
    };
    EXPECT_GT(open_all(), 100);
    game.engine().scenes().go_to("blank");
    game.wait(1s);
    // The rows of what has ended open to nothing; the rest to what they hold now.
    std::vector<BrowserRow*> stale;
    std::vector<BrowserRow*> waiting{&browser().main_row};
    while (!waiting.empty()) {
        BrowserRow* row = waiting.back();
        waiting.pop_back();
        // A row is noted before its children are, so the list runs from parents to children.
        if (row->expanded()) stale.push_back(row);
        for (BrowserRow* child : row->rows()) waiting.push_back(child);
    }
    int emptied = 0;
    // Goes from the deepest rows upwards. Closing a parent first would remove its child rows, and
    // their pointers further back in the list would be left dangling.
    for (auto row = stale.rbegin(); row != stale.rend(); ++row) {
        (*row)->collapse();
        (*row)->expand();
        // Adds 1 for each row that opens to nothing.
        emptied += (*row)->rows().empty();
    }
    EXPECT_GT(emptied, 10);
    browser().main_row.collapse();
    // The lower bound is smaller than before, since the blank scene holds far less than the
    // kitchen did.
    EXPECT_GT(open_all(), 10);
}

TEST(SliderPicture, IsWrittenOnceForDevelopers) {
    // Declared first so that the folder outlives both games, which share it as their data.
    const ScratchFolder data;
    const Options options{.data = data.path(), .settings = {"debug=true", "object_browser=true"}};
    const Path file = data.path() / "documents/slider_sheet.png";
    {
        // This game ends with the block, before its file is overwritten. The second one finds a
        // file in place and must leave its contents alone.
        BlankGame first(options);
        ASSERT_TRUE(file_exists(file));
    }
    write_file(file, "mine");
    BlankGame again(options);
    EXPECT_EQ(read_file(file, kResourceBound), "mine");
}

}  // namespace
}  // namespace nuffo
