/*
 * Plays a child at the restaurant's long scrolling strip and checks that furniture, tools, lights
 * and animals answer touches with the right sound and movement. Tests build a Visitor from a ready
 * session, scroll it to a place in world coordinates, press or drag a picture found by name, let
 * time pass, and then compare sounds, bounds, pixels or particle counts. A table of toys feeds one
 * shared touch routine, and the longer behaviours have tests of their own. Scrolling goes through
 * the menu and back into the main scene, so what survives it is state kept by the game, not by the
 * scene.
 */
#include <fmt/format.h>

#include "components/characters/character.h"
#include "engine/particles/particles.h"
#include "engine/render/renderer.h"
#include "restaurant/places.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

// Toys marked only_other_direction answer under this setting and are expected to stay still and
// silent without it.
const Options kEveryProp{.settings = {R"(ui_direction="horizontal")"}};

// Every piece of furniture has been won, and the only guest sits beside the vegetable garden.
Session furnished() {
    Session session;
    session.game_data.unlocked_levels = 16;
    session.game_data.tables_array.resize(kTableCount);
    // The indices count from zero here; the tickling test finds the same guest as
    // CharacterId::at(3, 1), which counts from one.
    session.game_data.tables_array[2].characters[0] = SeatRecord{.animal_id = 3, .uuid = "gardener"};
    return session;
}

// A child who has come only to play with the props. Places are given in the world's coordinates.
class Visitor : public Game {
public:
    using Game::Game;

    // Leaves the restaurant and comes back with the world's `x` in the middle of the screen.
    void look_at(double x) {
        // Going to the menu first means the main scene is entered afresh even if it was already
        // showing. The flags and the position are set in between, before the scene is entered.
        leave();
        const double width = engine().screen().area.width();
        context().flags.show_tutorial = context().flags.app_reopened = false;
        // The position is the screen x of the world's left edge, so it is zero or negative. On a
        // screen 800 wide, x = 1000 gives 400 - 1000 = -600, while x = 103 would give 297 and is
        // clamped to 0. Near either end of the strip, x is therefore not in the middle. The world
        // must be at least as wide as the screen, or the clamp's bounds would cross.
        context().session.game_data.decoration.last_pos = std::clamp(width / 2 - x, width - kWorldWidth, 0.0);
        enter("scene_main");
        wait(200ms);
    }
    void leave() { enter("scene_menu"); }

    // The result depends on the current scroll. Tests use at({}), the world's origin on the
    // screen, to measure how far the world has moved.
    Vec2 at(Vec2 world) { return world_point(*this, world); }
    int count(std::string_view picture) { return static_cast<int>(find_all(picture).size()); }
    int particles() { return engine().particles().live_count(); }

    // Picks a tool up by its middle and holds it over a place.
    void carry(std::string_view tool, Vec2 world) {
        down(centre_of(tool));
        slide(at(world));
    }
    void put_down() {
        // The wait gives the tool time to fly home, so that the next step can find it in its place
        // again.
        up();
        wait(800ms);
    }

    // The pixels that a rectangle of the screen shows.
    std::vector<Pixel> look(const Rect& area) {
        const Screen& screen = engine().screen();
        // Shrinking the screen by one unit keeps the samples inside the bitmap when the area
        // reaches past the edge. The move makes the screen's top left corner (0, 0), as it is in
        // the bitmap.
        const Rect seen = area.intersected(screen.whole.grown(-1)).moved(-screen.whole.top_left());
        const Bitmap bitmap = screenshot();
        std::vector<Pixel> pixels;
        for (double y = seen.top; y < seen.bottom; ++y) {
            for (double x = seen.left; x < seen.right; ++x) {
                pixels.push_back(bitmap.at(int(x * screen.pixels_per_unit), int(y * screen.pixels_per_unit)));
            }
        }
        return pixels;
    }
};

// One row says where to scroll, what to press, and which sound and picture must respond. Fields
// left out of a row fall back to a press on the centre, judged by the pressed picture's own
// bounds.
struct Toy {
    double x;  // where to look
    std::string_view picture;
    // Matched as a prefix: "light_o" accepts both light_on and light_off. An empty string skips
    // the sound check, as for the radio.
    std::string_view sound;     // or the start of its id
    std::string_view answer{};  // the picture that moves, appears or goes, where that is another one
    // Added to the picture's centre in screen units, with y growing downwards: {0, 60} presses 60
    // units below the centre.
    Vec2 off_centre{};          // where to touch
    // Turns the expectation round: without kEveryProp the toy must be neither heard nor seen to
    // answer.
    bool only_other_direction = false;
    bool by_its_pixels = false;  // for the sheets, whose frames change and whose bounds do not
};

constexpr Toy kToys[] = {
    {103, "tree_trunk.png", "leaves_fly", {}, {0, 60}, true},
    {67, "soil_bg.png", "mole_dig"},
    {215, "main_scene/lamp.png", "book_squeeze"},
    {552, "light_on.png", "light_amb_change"},
    {700, "main_scene/tree.png", "leaves_fly", {}, {0, 20}, true},
    {700, "main_scene/bush.png", "leaves_fly"},
    {700, "flowers_1.png", "leaves_fly"},
    {1272, "baloon_full_1.png", "balloon_pop_0"},
    {1276, "paper_UntitledSheet.png", "menu_move_out", {}, {}, false, true},
    {1438, "flag_UntitledSheet.png", "flag_move", {}, {}, false, true},
    {1578, "doormat.png", "doormat"},
    {1665, "bush_mini_2.png", "pots_jump", {}, {0, -20}},
    {1985, "main_scene/light.png", "light_o", "light_shine.png", {0, 44}},
    {2080, "shelf_item_3.png", "bottle_jump"},
    {2080, "shelf_item_4.png", "bottle_jump", {}, {}, true},
    {2172, "plant_1.png", "leaves_fly", "bud_5_closed.png", {}, true},
    {2686, "mini_tables/paint.png", "paint_change"},
    {2686, "roll.png", "paint_change"},
    {2760, "shelves/book_2.png", "book_squeeze", {}, {}, true},
    {2760, "shelf_item_7.png", "bottle_jump", {}, {}, true},
    {2700, "bush_mini_1.png", "pots_jump", {}, {0, -20}},
    {2820, "pencil_2.png", "pencil_jump"},
    {2820, "cookies_cover.png", "pencil_jump"},
    {2906, "main_scene_bar/plant.png", "bottle_jump"},
    {2906, "sink.png", "tap_water_loop", "sink_water_UntitledSheet.png"},
    {3058, "fireplace.png", "fireplace", "main_scene/shine.png", {}, true},
    {3112, "flour_sack.png", "bottle_jump"},
    {3112, "basket.png", "bottle_jump"},
    {3112, "main_scene_bar/tray.png", "button_sound"},
    {3112, "hanging_item_2.png", "feeding_clutery", {}, {}, true},
    {3112, "cactus.png", "bottle_jump", {}, {}, true},
    {3222, "cashier_bg.png", "cashier", "cashier_drawer.png"},
    {3356, "table_light.png", "light_on", "lamp_shine.png"},
    {3366, "radio/radio.png", "", "radio_screen_on.png"},
    {3845, "glass_2.png", "bottle_jump"},
    {3990, "entrance_star.png", "bottle_jump"},
    {4165, "rock_plant2.png", "leaves_fly", {}, {0, -45}, true},
    {4264, "rock_plant/rock.png", "light_amb_change", "glow_1.png", {80, 0}},
    {4345, "outside_light.png", "VIP_light_off", {}, {0, 20}, true},
    {4447, "vip_flowers/flowers.png", "leaves_fly"},
    {4560, "chocolate_UntitledSheet.png", "VIP_cake_chocolate", {}, {}, false, true},
    {4592, "candle2.png", "candle_off_"},
    {4926, "bar_champagne_drink.png", "bucket_ice"},
    {4926, "bar_coconut.png", "bottle_jump"},
    {5020, "shell_2.png", "bottle_jump"},
    {5076, "palma_leaves.png", "leaves_fly"},
    // The tools answer a touch too; how they are carried is tested below.
    {700, "watering_can.png", "clinic_flower_water"},
    {1167, "main_scene_chalk.png", "button_sound"},
    {2172, "watering_can_2.png", "clinic_flower_water"},
    {2255, "oyster_food.png", "cancer_feed"},
    {2863, "washing_soap.png", "shampoo_lop", {}, {}, true},
    {2863, "washing_sponge.png", "bubble_blow", {}, {}, true},
    {3382, "scent/scent.png", "on_floor"},
};

// Touches the toy, and says whether it was heard and seen to answer.
std::pair<bool, bool> touch(Visitor& child, const Toy& toy) {
    // Lists the bounds of all matching pictures, so a picture that moves, appears or goes makes
    // two lists differ. Pixels are added just for the sheets, because their bounds stay the same
    // while they play.
    const auto appearance = [&] {
        std::vector<Rect> places;
        std::vector<Pixel> pixels;
        for (const Shown& shown : child.find_all(toy.answer.empty() ? toy.picture : toy.answer)) {
            places.push_back(shown.bounds);
            if (toy.by_its_pixels) std::ranges::copy(child.look(shown.bounds), std::back_inserter(pixels));
        }
        return std::pair(places, pixels);
    };
    child.look_at(toy.x);
    // Forgetting comes after the scroll, so sounds from entering the scene are not taken for the
    // toy's answer.
    child.forget();
    const auto before = appearance();
    child.down(child.centre_of(toy.picture) + toy.off_centre);
    // The finger is still down here, so the toy has to respond to the press itself, within 300 ms,
    // and not to the release.
    const bool seen = child.wait_until([&] { return appearance() != before; }, 300ms);
    child.up();
    child.wait(350ms);
    // The stem drops folder and extension: main_scene/lamp.png becomes toy_lamp.
    child.show("toy_" + Path(toy.picture).stem().string());
    const auto is_its_sound = [&](const std::string& id) { return id.starts_with(toy.sound); };
    return {toy.sound.empty() || std::ranges::any_of(child.names("sound"), is_its_sound), seen};
}

// Each toy is left in the middle of its animation.
TEST(Props, EveryToyAnswersATouchUnlessItIsScenery) {
    Visitor child(furnished());
    for (const Toy& toy : kToys) {
        SCOPED_TRACE(toy.picture);
        child.look_at(toy.x);
        // Scenery may be absent altogether in this direction, which is fine. Any other missing toy
        // goes on to touch() and is not skipped.
        if (!child.sees(toy.picture) && toy.only_other_direction) continue;
        // Both halves must agree: a toy that moves without its sound, or sounds without moving,
        // fails in either case.
        EXPECT_EQ(touch(child, toy), std::pair(!toy.only_other_direction, !toy.only_other_direction));
    }
}

TEST(Props, TheSceneryAnswersInTheOtherDirection) {
    Visitor child(furnished(), kEveryProp);
    for (const Toy& toy : kToys) {
        if (toy.only_other_direction) {
            EXPECT_EQ(touch(child, toy), std::pair(true, true)) << toy.picture;
        }
    }
}

TEST(Props, AtChristmasTreesStandInThePotsAndHopWithTheirStar) {
    Session session = furnished();
    session.xmas_enabled = true;
    Visitor child(session);
    // The first two places are those of bush_mini_2.png and bush_mini_1.png in kToys, and the
    // sound is the same as theirs.
    for (const double x : {1665.0, 2700.0, 3440.6}) {
        EXPECT_EQ(touch(child, {x, "christmas_tree.png", "pots_jump", "lights/glow_1.png"}), std::pair(true, true))
            << x;
    }
}

TEST(Props, TheBookAndTheFlagMoveOnceAndComeToRest) {
    Visitor child(furnished());
    child.look_at(1350);
    for (const auto& [sheet, sound, times] :
         {std::tuple{"paper_UntitledSheet.png", "menu_move_out", 1}, {"flag_UntitledSheet.png", "flag_move", 2}}) {
        // The edges are trimmed by 5 units, so that the comparison rests on the inside of the
        // sheet.
        const Rect place = child.find(sheet)->bounds.grown(-5);
        const auto at_rest = child.look(place);
        child.tap(sheet);
        child.wait(200ms);
        EXPECT_NE(child.look(place), at_rest) << sheet;
        // This second tap comes while the sheet is still moving. The book does not sound again (1
        // in all), whereas the flag does (2 in all), yet both must be back at rest 700 ms later.
        child.tap(sheet);
        child.wait(700ms);
        EXPECT_EQ(child.look(place), at_rest) << sheet;
        EXPECT_EQ(child.times_heard(sound), times);
    }
    // A flag sound that kept looping after the picture came to rest would be caught here.
    EXPECT_THAT(child.playing(), Not(Contains("flag_move")));
}

TEST(Props, ADragFromAPropScrollsWithoutAJumpAndTheHopGoesOn) {
    Visitor child(furnished());
    child.look_at(3845);
    const Vec2 origin = child.at({});
    const Vec2 bottle = child.centre_of("glass_2.png");

    child.down(bottle);
    // The finger wanders 9.9 units to both sides and then 25 to the right, and the world must not
    // have moved after any of it.
    child.move(bottle + Vec2{9.9, 0});
    child.move(bottle + Vec2{-9.9, 0});
    child.move(bottle + Vec2{25, 0});
    EXPECT_EQ(child.at({}), origin);
    child.slide(bottle + Vec2{65, 0}, 350ms);
    child.up();
    // Scrolling counts from where the drag was taken over, not from the press: the finger ends 65
    // units away, 25 of them already used, so the world moves 65 - 25 = 40. A result of 65 would
    // be the jump.
    EXPECT_NEAR(child.at({}).x, origin.x + 40, 0.01);
    // The hop began with the press and is still in the air about 350 ms later, although the finger
    // has since become a scroll.
    EXPECT_NEAR(child.centre_of("glass_2.png").y, bottle.y - 30, 4);

    child.tap("glass_2.png");
    EXPECT_EQ(child.times_heard("bottle_jump"), 1) << "a hopping piece ignores taps";
    child.wait(500ms);
    EXPECT_NEAR(child.centre_of("glass_2.png").y, bottle.y, 0.01);
}

TEST(Props, AHoppingDrinkPassesInFrontOfItsNeighbourAndBehindTheUmbrella) {
    Visitor child(furnished());
    child.look_at(4926);
    // Where in the drawing each of the two glasses (left, right) and the umbrella comes.
    const auto places = [&] {
        std::vector<std::pair<double, int>> glasses;
        int umbrella = -1;
        // The position in the list of shown pictures is the drawing order, so a higher number is
        // drawn later and lies in front.
        for (int place = 0; const Shown& shown : child.shown()) {
            if (shown.name.ends_with("bar_glass.png")) glasses.emplace_back(shown.bounds.centre().x, place);
            if (shown.name.ends_with("umbrella.png")) umbrella = place;
            ++place;
        }
        // Sorting by x tells left from right whatever the drawing order, which is the very thing
        // that changes during the hop.
        std::ranges::sort(glasses);
        return std::tuple(glasses.at(0).second, glasses.at(1).second, umbrella);
    };
    const auto [left, right, umbrella] = places();
    ASSERT_LT(left, right);
    // The first glass in drawing order is the left one, as just asserted. The press is 4 units
    // left of its centre, away from the neighbour.
    child.tap(child.find_all("bar_glass.png").front().bounds.centre() - Vec2{4, 0});
    child.wait(300ms);
    child.show("props_hopping_glass");
    const auto [left_hopping, right_beside, umbrella_over] = places();
    EXPECT_GT(left_hopping, right_beside);
    EXPECT_GT(umbrella_over, left_hopping);
}

TEST(Props, AHoppingShellPassesInFrontOfTheShellBesideIt) {
    struct Neighbours {
        double x;  // where to look
        std::string_view hopper;
        std::string_view shadow;
        std::string_view neighbour;  // built after the hopper, and touching it
    };
    const Neighbours sand{3978, "entrance_shell.png", "entrance_shell_shadow.png", "entrance_star.png"};
    const Neighbours plate_right{5020, "shell_2.png", "shell_2_shadow.png", "shell_3.png"};
    const Neighbours plate_left{5020, "shell_1.png", "shell_1_shadow.png", "shell_3_shadow.png"};
    for (const Neighbours& shells : {sand, plate_right, plate_left}) {
        Visitor child(furnished());
        child.look_at(shells.x);
        // Where in the drawing a picture comes.
        const auto place = [&](std::string_view picture) {
            const std::vector<Shown> shown = child.shown();
            const auto found = std::ranges::find_if(shown, [&](const Shown& s) { return s.name.ends_with(picture); });
            return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
        };
        ASSERT_LT(place(shells.hopper), place(shells.neighbour)) << shells.hopper;
        child.tap(shells.hopper);
        child.wait(100ms);
        child.show(fmt::format("props_hopping_{}", shells.hopper));
        // The shadow has to come forward with its shell and stay behind it: neighbour, then
        // shadow, then hopper. Raising the shell alone would fail here.
        EXPECT_GT(place(shells.shadow), place(shells.neighbour)) << shells.hopper;
        EXPECT_GT(place(shells.hopper), place(shells.shadow)) << shells.hopper;
    }
}

// A drag of 40 units is long enough for the prop to hand the finger over to the scrolling world,
// which is the moment the line is written.
TEST(Props, AHandOverIsWrittenOnTheConsoleOfADebugBuild) {
    for (const bool debug : {true, false}) {
        Visitor child(furnished(), {.settings = {fmt::format("debug={}", debug)}});
        child.look_at(3356);
        // Capturing starts after the scene is entered, so the text holds what the drag wrote and
        // not the messages of loading.
        testing::internal::CaptureStderr();
        const Vec2 lamp = child.centre_of("table_light.png");
        child.drag(lamp, lamp + Vec2{40, 0});
        const std::string console = testing::internal::GetCapturedStderr();
        const auto line =
            testing::ContainsRegex("LIB_SCENE_MAIN_OBJECTS: \\([0-9]+\\): paintdesk send focus to market\n");
        // Comparing the match with `debug` checks both cases: the line must be there with
        // debug=true and absent with debug=false.
        EXPECT_EQ(testing::Value(console, line), debug) << console;
    }
}

TEST(Props, ToolsKeepTheFingerFlyHomeAndFallSilentWhenLeft) {
    struct Carried {
        double x;
        std::string_view picture;
        std::string_view sound;
        // How often on_floor is heard when the tool lands. For the scent bottle it is also the
        // tool's own sound, so one landing satisfies both counts.
        int knocks;
    };
    constexpr Carried kTools[] = {{700, "watering_can.png", "clinic_flower_water", 1},
                                  {2172, "watering_can_2.png", "clinic_flower_water", 1},
                                  {2255, "oyster_food.png", "cancer_feed", 1},
                                  {1167, "main_scene_chalk.png", "button_sound", 0},
                                  {2863, "washing_soap.png", "shampoo_lop", 0},
                                  {2863, "washing_sponge.png", "bubble_blow", 0},
                                  {3382, "scent/scent.png", "on_floor", 1}};
    Visitor child(furnished(), kEveryProp);
    for (const Carried& tool : kTools) {
        SCOPED_TRACE(tool.picture);
        child.look_at(tool.x);
        child.forget();
        const Vec2 origin = child.at({});
        const Vec2 home = child.centre_of(tool.picture);

        child.drag(home, home + Vec2{120, -30});
        // The tool may already be on its way back when it is measured, hence 90 and not the full
        // 120 units.
        EXPECT_GT(child.centre_of(tool.picture).x, home.x + 90);
        child.wait(300ms);
        child.tap(tool.picture);  // too early
        child.wait(500ms);
        // Both places are taken relative to the world's origin, so this checks the tool's return
        // alone. The next check is the one that shows the world did not scroll along with the
        // drag.
        EXPECT_LT(distance(child.centre_of(tool.picture) - child.at({}), home - origin), 0.01);
        EXPECT_NEAR(child.at({}).x, origin.x, 0.01);
        // One in all, so the early tap during the flight home did not pick the tool up again.
        EXPECT_EQ(child.times_heard(tool.sound), 1);
        EXPECT_EQ(child.times_heard("on_floor"), tool.knocks);

        child.down(child.centre_of(tool.picture));
        child.slide(home + Vec2{60, -20}, 1s);
        child.show("tool_" + Path(tool.picture).stem().string());
        // The scene is left with the finger still holding the tool, so no release has had a chance
        // to stop its sound. The finger is lifted afterwards, in the menu.
        child.leave();
        EXPECT_THAT(child.playing(), Not(Contains(tool.sound)));
        child.up();
    }
}

TEST(Props, AQuickTapLeavesNoCanPouring) {
    Visitor child(furnished());
    for (const auto& [x, can] : {std::pair{700, "watering_can.png"}, {2172, "watering_can_2.png"}}) {
        child.look_at(x);
        const Rect upright = child.find(can)->bounds;
        // A small patch to the left of and below the can's centre, where poured water would show.
        const Rect below = Rect::around(upright.centre() + Vec2{-25, 20}, {10, 20});
        const auto dry = child.look(below);
        child.tap(can);
        child.wait(1s);
        EXPECT_EQ(child.find(can)->bounds, upright);
        EXPECT_EQ(child.look(below), dry);
        EXPECT_EQ(child.particles(), 0);
    }
}

TEST(Props, TheFlowerCanPoursFromItsSpoutWhileTheWorldGlidesOn) {
    Visitor child(furnished());
    child.look_at(700);
    child.drag({300, 250}, {360, 250}, 50ms);  // a flick: the world glides on for a while
    const Vec2 picked_up = child.centre_of("watering_can.png");
    child.down(picked_up);
    child.wait(500ms);
    const Rect can = child.find("watering_can.png")->bounds;
    // Makes sure that the world really glided on and took the can with it. With the can still
    // under the finger, the check on the spout would prove nothing.
    ASSERT_GT(can.centre().x, picked_up.x + 50);
    const std::vector<Shown> drops = child.find_all("drop.png");
    ASSERT_FALSE(drops.empty());
    child.show("props_can_over_a_gliding_world");
    // The newest drop has only just left the spout, at the can's left end.
    EXPECT_NEAR(drops.back().bounds.centre().x, can.left + 15, 15);
    child.up();
}

TEST(Props, WateringRipensAndOpensEachPlantForTheRun) {
    struct Watering {
        Vec2 garden;
        std::string_view can;
        // Relative to the garden: {2172, -50} plus {55, -70} holds the can over world point {2227,
        // -120}.
        Vec2 held_at;
        std::string_view opened;
        int count;
    };
    constexpr Watering kWaterings[] = {{{2172, -50}, "watering_can_2.png", {55, -70}, "bud_5_open.png", 2},
                                       {{2172, -50}, "watering_can_2.png", {120, -40}, "bud_4_open.png", 2},
                                       {{700, -40}, "watering_can.png", {-15, -30}, "bud_1_open.png", 5},
                                       {{700, -40}, "watering_can.png", {25, 5}, "bud_2_open.png", 1}};
    Visitor child(furnished());
    for (const Watering& plant : kWaterings) {
        SCOPED_TRACE(plant.opened);
        child.forget();
        // The second round comes back to a plant that is already open: it must start with its full
        // count and earn no second reward. For that reason forget() stands outside this loop, and
        // money_stars stays at 1 through both rounds.
        for (const int at_first : {0, plant.count}) {
            child.look_at(plant.garden.x);
            EXPECT_EQ(child.count(plant.opened), at_first);
            child.carry(plant.can, plant.garden + plant.held_at);
            child.wait(1100ms);
            // The character at index 4 is the plant's number: "bud_5_open.png" gives
            // props_watering_5.
            child.show(fmt::format("props_watering_{}", plant.opened.substr(4, 1)));
            child.wait(1s);
            child.put_down();
            EXPECT_EQ(child.count(plant.opened), plant.count);
            EXPECT_EQ(child.times_heard("money_stars"), 1);
        }
    }
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer leads into the node tree and is good only as long as that tree stands.
const Character* find_guest(const Node& node, CharacterId id) {
    const auto* guest = dynamic_cast<const Character*>(&node);
    if (guest && guest->id == id) return guest;
    if (!node.as_group()) return nullptr;
    for (const Node* child : node.as_group()->children()) {
        if (const Character* found = find_guest(*child, id)) return found;
    }
    return nullptr;
}

TEST(Props, TheCanTicklesTheGuestBesideItAndKeepsHisBubbleAway) {
    Visitor child(furnished());
    child.look_at(2100);
    // Taken after look_at(), because entering the scene comes first and the guest belongs to its
    // stage. The dereference relies on the seat filled in furnished().
    const Character& guest = *find_guest(child.stage(), CharacterId::at(3, 1));
    ASSERT_TRUE(guest.bubble()->visible);

    // Subtracting the world's origin turns the guest's screen position into world coordinates,
    // which carry() expects.
    child.carry("watering_can_2.png", guest.to_screen() - child.at({}) + Vec2{25, -150});
    EXPECT_EQ(guest.animation(), "sitting_tickle");
    EXPECT_FALSE(guest.bubble()->visible);
    child.put_down();
    EXPECT_TRUE(guest.bubble()->visible);
}

TEST(Props, AFullSecondOfFeedingMakesTheOysterBubbleAndGrowForTheRun) {
    Visitor child(furnished());
    const auto oyster_width = [&] { return child.find("oyster.png")->bounds.width(); };
    child.look_at(2255);
    child.carry("oyster_food.png", {2280, 30});
    // Stops short of a full second, so there must be no bubbles and no growth.
    child.wait(700ms);
    child.put_down();
    EXPECT_FALSE(child.heard("cancer_bubble"));
    EXPECT_NEAR(oyster_width(), 37.5, 0.01);

    child.carry("oyster_food.png", {2280, 30});
    child.wait(3s);
    child.show("props_aquarium");
    child.wait(2500ms);
    child.put_down();
    EXPECT_EQ(child.times_heard("cancer_bubble"), 2) << "at 1 s and at 5 s";
    EXPECT_EQ(child.times_heard("money_stars"), 1);
    child.look_at(2255);
    // Twice the 37.5 measured before, and read after entering the scene again, so the size is
    // remembered and not just animated.
    EXPECT_NEAR(oyster_width(), 75, 0.01);
}

TEST(Props, RubbingDrawsThePictureAndItLastsForTheRun) {
    Visitor child(furnished());
    const Vec2 slate{1163, 0};
    const Vec2 finger = slate + Vec2{-8, 58};
    const auto drawing = [&] { return child.look(Rect::around(child.at(slate + Vec2{10, 0}), {30, 36})); };
    const auto rub = [&](int strokes) {
        // Odd moves are 3 units to the right of even ones, so that successive moves differ. The
        // batches of 200 and 150 both end on an odd move, so the single rub(1) that follows is a
        // real movement as well.
        for (int i = 0; i < strokes; ++i) child.move(child.at(finger) + Vec2{i % 2 * 3.0, 0});
    };
    child.look_at(1167);
    const auto blank = drawing();

    child.down(child.centre_of("main_scene_chalk.png"));
    child.wait(200ms);
    // 80 units below the rubbing place the chalk is off the slate, and holding it there must not
    // write.
    child.move(child.at(finger + Vec2{0, 80}));
    EXPECT_FALSE(child.heard("chalk_write"));
    rub(200);
    child.show("props_chalk_half");
    rub(150);
    EXPECT_TRUE(child.heard("chalk_write"));
    EXPECT_FALSE(child.heard("money_stars"));
    // Pins the amount of work: 200 + 150 = 350 moves leave the picture unfinished, and the 351st
    // completes it.
    rub(1);
    EXPECT_TRUE(child.heard("money_stars"));
    rub(40);
    child.put_down();
    child.wait(2s);
    // Read after the chalk has gone home, so that it does not cover the patch being compared.
    const auto finished = drawing();
    EXPECT_NE(finished, blank);

    child.look_at(1167);
    child.show("props_chalk_done");
    EXPECT_EQ(drawing(), finished);
    child.carry("main_scene_chalk.png", finger);
    rub(5);
    EXPECT_EQ(child.times_heard("money_stars"), 1);
}

TEST(Props, PaintChangesTheWallpaperOncePerHopAndItSurvivesARestart) {
    // Declared outside the block so that the folder outlives the first game and is there for the
    // second.
    const ScratchFolder data;
    {
        Visitor child(furnished(), {.data = data.path()});
        child.look_at(2686);
        child.tap("roll.png");
        // Two different pieces are tapped, and two changes follow: pattern_1.png is up after half
        // a second and pattern_2.png a second later.
        child.tap("mini_tables/paint.png");
        child.wait(500ms);
        EXPECT_EQ(child.count("pattern_1.png"), 1);
        child.wait(1s);
        EXPECT_EQ(child.count("pattern_2.png"), 1);
    }
    // No session is passed in, so the wallpaper can come only from what the first game, closed at
    // the end of the block, left in the data folder.
    Visitor child({.data = data.path()});
    child.look_at(2686);
    EXPECT_EQ(child.count("pattern_2.png"), 1);
}

TEST(Props, TheRadioPlaysWithTheMusicOffAndIsStillOnAtTheNextVisit) {
    Session session = furnished();
    session.music = false;
    Visitor child(session);
    const auto volume = [&] {
        // The pause lets a change of volume settle before it is read.
        child.wait(600ms);
        return child.engine().audio().volume(channel::kRadio);
    };
    child.look_at(3366);
    child.tap("radio/radio.png");
    EXPECT_EQ(volume(), 1);
    child.leave();
    EXPECT_EQ(volume(), 0);

    child.look_at(3366);
    // No tap comes before this: the radio has to start by itself because it was on when the child
    // left.
    EXPECT_EQ(volume(), 1);
    EXPECT_GT(child.particles(), 0);
    child.wait(2s);
    child.show("props_radio");
    child.tap("radio/radio.png");
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(child.count("radio_screen_1.png"), 0);
}

TEST(Props, TheLightChainGoesThroughItsFourShows) {
    Visitor child(furnished());
    child.look_at(552);
    // How many bulbs glow, as the fewest and the most seen in a few seconds.
    const auto watch = [&] {
        std::vector<int> lit;
        // Fifty looks 50 ms apart cover 2.5 seconds. A steady show gives equal numbers, such as
        // (6, 6), while a blinking one gives (0, 12).
        for (int i = 0; i < 50; ++i) {
            child.wait(50ms);
            lit.push_back(std::ranges::count_if(child.shown(), [&](const Shown& shown) {
                // A bulb counts as lit above half opacity. The limit at world x = 1000 keeps out
                // glowing pictures further along the strip.
                return shown.name.find("lights/glow_") != std::string::npos && shown.alpha > 0.5 &&
                       shown.bounds.left < child.at({1000, 0}).x;
            }));
        }
        return std::pair(std::ranges::min(lit), std::ranges::max(lit));
    };
    std::vector<std::pair<int, int>> shows;
    for (int i = 0; i < 4; ++i) {
        // The chain is lit on arrival, so the first tap of a round puts it out and the second
        // lights it with the next show.
        child.tap(child.at({552, -53}));
        EXPECT_EQ(watch(), std::pair(0, 0));
        child.tap(child.at({552, -53}));
        shows.push_back(watch());
    }
    // The show that comes first is left open, and just the cyclic order is checked. If (0, 12)
    // came first, the list {0,12}, {0,1}, {12,12}, {6,6} would be turned to begin with {12,12}.
    // Without a (12, 12) nothing is turned and the comparison fails.
    std::ranges::rotate(shows, std::ranges::find(shows, std::pair(12, 12)));
    EXPECT_EQ(shows, (std::vector<std::pair<int, int>>{{12, 12}, {6, 6}, {0, 12}, {0, 1}}));
}

TEST(Props, TheMoleComesUpHeadFirstAndThenFeetFirst) {
    Visitor child(furnished());
    child.look_at(0);
    for (const auto& [sheet, sound] :
         {std::pair{"front_UntitledSheet.png", "mole_sniff"}, {"back_UntitledSheet.png", "mole_foot"}}) {
        child.tap("soil_bg.png");
        child.wait(1s);
        child.tap("soil_bg.png");  // it is busy
        child.wait(1900ms);
        child.show(fmt::format("props_{}", sound));
        // This is 2.9 seconds after the first tap; by 4.4 seconds the mole must be gone again.
        EXPECT_TRUE(child.sees(sheet));
        EXPECT_TRUE(child.heard(sound));
        child.wait(1500ms);
        EXPECT_FALSE(child.sees(sheet));
    }
    // Four taps but two digs, so the taps on the busy mole were ignored.
    EXPECT_EQ(child.times_heard("mole_dig"), 2);
}

TEST(Props, TheReceiptUnrollsOnlyOnceAndTheFondueSplashes) {
    Visitor child(furnished());
    child.look_at(3222);
    for (const bool unrolled : {false, true}) {
        child.tap("cashier_bg.png");
        child.wait(100ms);
        // After 100 ms the paper is still narrow the first time. The second time it is wide at the
        // same moment, since it stayed out from the first round.
        EXPECT_EQ(child.find("cashier_paper.png")->bounds.width() > 20, unrolled);
        child.wait(450ms);
        child.tap("cashier_bg.png");  // the drawer is still open
        child.wait(350ms);
    }
    EXPECT_EQ(child.times_heard("cashier"), 2);

    child.look_at(4560);
    child.tap("chocolate_UntitledSheet.png");
    EXPECT_TRUE(child.heard("VIP_cake_chocolate"));
    // Counted straight after the tap, before any drop of the splash has had time to vanish.
    EXPECT_EQ(child.particles(), 20);
    child.wait(250ms);
    child.show("toy_fondue");
}

TEST(Props, APaintingFollowsTheFingerWithinItsLimitAndSwingsUpright) {
    Visitor child(furnished(), kEveryProp);
    child.look_at(3548);
    const Rect upright = child.find("main_scene/picture_2.png")->bounds;
    child.down(upright.centre());
    child.slide(upright.centre() + Vec2{-150, 0});
    // Height of the box around a 195 by 110 picture turned by 12 degrees: about 40.5 + 107.6 =
    // 148.1, against 110 upright. A picture following the finger beyond its limit would give
    // another height.
    const double tilted_height = 195 * std::sin(radians(12)) + 110 * std::cos(radians(12));
    EXPECT_NEAR(child.find("main_scene/picture_2.png")->bounds.height(), tilted_height, 0.01);
    child.up();
    child.wait(2600ms);
    EXPECT_EQ(child.find("main_scene/picture_2.png")->bounds, upright);
    EXPECT_EQ(child.times_heard("picture_move"), 1);
    EXPECT_EQ(child.times_heard("picture_release"), 1);
}

TEST(Props, TheBoatsPassInTurn) {
    Visitor child(furnished());
    child.look_at(4731);
    for (const auto* boat : {"yacht_1.png", "yacht_3.png", "yacht_2.png", "yacht_1.png"}) {
        // One turn lasts 8 + 13.5 = 21.5 seconds, so the boats are looked for at 8, 29.5, 51 and
        // 72.5 seconds. The fourth check shows that the round starts again.
        child.wait(8s);
        EXPECT_TRUE(child.sees(boat)) << boat;
        child.wait(13500ms);
    }
}

// Hides whatever lies wholly outside `view`.
void hide_outside(Node& node, const Rect& view) {
    if (!node.bounds().overlaps(view)) {
        // Hiding a group takes its children with it, so there is no need to go further down.
        // Nothing is made visible again afterwards; the caller enters the scene anew for the next
        // place.
        node.visible = false;
    } else if (Group* group = node.as_group()) {
        for (Node* child : group->children()) hide_outside(*child, view);
    }
}

TEST(Props, WhatIsOffTheScreenCostsNoDrawing) {
    Visitor child(furnished(), kEveryProp);
    for (const double x : {240.0, 1400.0, 2600.0, 3300.0, 4900.0}) {
        child.look_at(x);
        child.wait(1s);
        const Bitmap seen = child.screenshot();
        // Read right after the screenshot, so that it belongs to that frame. No time passes before
        // the second one either, so animations cannot account for a difference.
        const int calls = child.engine().renderer().draw_calls();
        hide_outside(child.stage(), child.engine().screen().whole);
        EXPECT_EQ(child.screenshot().pixels, seen.pixels) << x;
        // An equal count means that the renderer had already left out everything hidden by hand.
        // Had it been drawing things off the screen, the count would fall now.
        EXPECT_EQ(child.engine().renderer().draw_calls(), calls) << x;
    }
}

TEST(Props, EveryLookOfTheStripHasItsPictures) {
    const std::pair<std::string_view, Options> looks[] = {
        {"usual", {}}, {"christmas", {}}, {"other", {.width = 1024, .height = 768, .settings = kEveryProp.settings}}};
    for (const auto& [name, options] : looks) {
        Session session;
        session.game_data.unlocked_levels = 16;
        session.xmas_enabled = name == "christmas";
        Visitor child(session, options);
        // Stops at 240, 710, 1180 and so on. The bound goes 240 past the world's end so that the
        // last stretch gets a stop too, with look_at() clamping the scroll.
        for (int x = 240; x < kWorldWidth + 240; x += 470) {
            child.look_at(x);
            child.wait(1200ms);
            // Padding to four digits keeps the names in the strip's order: strip_usual_0240 comes
            // before strip_usual_1180.
            child.show(fmt::format("strip_{}_{:04}", name, x));
        }
        // Counted at the last stop, far from the trees, so the search covers the whole strip and
        // not just what is on the screen.
        EXPECT_EQ(child.count("christmas_tree.png"), name == "christmas" ? 3 : 0);
        EXPECT_EQ(child.count("picture_christmas.png"), name == "christmas" ? 1 : 0);
    }
}

}  // namespace
}  // namespace nuffo
