/*
 * Plays the frame around a recipe, mostly with one burger: choosing a variant, decorating, ringing
 * the bell and handing the dish over. Most tests build a session with an order, cook with
 * cook_burger() and then use the decoration shelf. ring_bell() ends the decorating and writes the
 * result, which is read from the saved game, the flags or the dish picture. stack_burger() serves
 * the tests that need the moments before the dish is finished.
 */
#include "engine/display/texture.h"
#include "support/cook.h"

namespace nuffo {
namespace {

constexpr OrderId kBurger{Food::kBurgers, 1};
constexpr CharacterId kGuest{3};

// Decorations that are in sight at the start of a new game's shelf.
constexpr int kUmbrella = 15;
constexpr int kMoustache = 31;
constexpr int kCrown = 38;

// Puts the patty and the top bun on at once, and returns while the dish is still being finished.
void stack_burger(Game& game) {
    enter_kitchen(game, Food::kBurgers);
    pick_variant(game, kBurger);
    game.wait(1500ms);
    // The patty has to come first, since a top bun without it goes back.
    for (const auto* piece : {"burger_meat.png", "burger_top.png"}) carry(game, piece, {219, 150});
}

// Unlike stack_burger(), this follows the whole recipe, so the callers can decorate or ring
// straight afterwards.
void cook_burger(Game& game) {
    enter_kitchen(game, Food::kBurgers);
    pick_variant(game, kBurger);
    follow_recipe(game, Food::kBurgers);
}

// The name depends on the guest alone, so a later dish for the same guest has the same path.
Path dish_file(Game& game, CharacterId guest = kGuest) {
    return game.engine().folders().temporary / guest.dish_picture();
}

// Takes an offset in dish units, 250 to the picture's width. In a picture 500 wide, {0, 40}
// becomes (0.5, 0.66) and then the pixel (250, 330). The width scales both axes, so the picture
// has to be square.
Pixel dish_pixel(Game& game, Vec2 from_centre) {
    const Bitmap dish = game.engine().textures().read_pixels(dish_file(game).string());
    const Vec2 at = (from_centre / 250 + Vec2{0.5, 0.5}) * dish.width;
    return dish.at(static_cast<int>(at.x), static_cast<int>(at.y));
}

TEST(OptionsShelf, OnlyTheFirstTouchChooses) {
    Game game{session_with_order(kBurger)};
    enter_kitchen(game, Food::kBurgers);
    // The order is for variant 1. Variant 4 is touched first and stays chosen, so the cooking
    // counts as failed even though the right picture is tapped next.
    pick_variant(game, {Food::kBurgers, 4});
    game.tap(kBurger.picture());
    game.wait(2s);
    EXPECT_TRUE(game.sees("food_4/burger_top.png"));
    EXPECT_FALSE(game.sees("food_1/burger_top.png"));
    EXPECT_TRUE(game.context().flags.cooking_failed);
    EXPECT_FALSE(game.context().flags.current_order_id);
}

TEST(DecorationShelf, OffersWhatTheLevelHasUnlocked) {
    struct Case {
        int level;
        std::size_t plates;
        std::string label;
    };
    // Only the first entry names its type: the list's element type is deduced from it, and the
    // plain braces then convert. An empty label means that no lock is left, which is so at level
    // 23 but not yet at 22.
    for (const Case& expected : {Case{1, 27, "level 2"}, {22, 36, "level 22"}, {23, 36, ""}}) {
        Session session = session_with_order(kBurger);
        session.game_data.unlocked_levels = expected.level;
        Game game{session};
        cook_burger(game);
        EXPECT_EQ(game.find_all("decoration/plate.png").size(), expected.plates);
        EXPECT_EQ(game.find_all("ui/lock.png").empty(), expected.label.empty());
        if (!expected.label.empty()) {
            EXPECT_EQ(game.find_all(expected.label).size(), 1U);
        }
    }
}

TEST(DecorationShelf, ANewDecorationGlowsOnOneShelfOnly) {
    Game game{session_with_order(kBurger)};
    game.context().flags.new_progress_decor = true;
    cook_burger(game);
    EXPECT_NEAR(game.centre_of("shine.png").x, game.centre_of("decoration_20.png").x, 0.01);
    game.show("decoration-glow");
    // The second shelf in the same game must not glow, so showing it once has to use up the flag.
    cook_burger(game);
    EXPECT_FALSE(game.sees("shine.png"));
}

TEST(DecorationShelf, ScrollsSidewaysToAPresentThatStaysLocked) {
    Game game{session_with_order(kBurger)};
    cook_burger(game);
    // Each swipe goes 420 to the left and only 5 down. Such a level drag scrolls the shelf and
    // must not pull a decoration off it.
    for (int swipe = 0; swipe < 8; ++swipe) game.drag({440, 270}, {20, 275});
    game.wait(1s);
    EXPECT_FALSE(game.heard("spawn_food"));

    game.tap("ui/lock.png");
    game.wait(600ms);
    game.show("decoration-present");
    EXPECT_TRUE(game.heard("locker"));
    // The label pops up on the tap and shrinks away within the next second. It remains in the
    // scene, so its width is measured and not its presence.
    EXPECT_GT(game.find("level 2")->bounds.width(), 20);
    game.wait(1s);
    EXPECT_LT(game.find("level 2")->bounds.width(), 1);
}

TEST(DecorationShelf, ACopySticksUpToTheBorderAndFallsBeyondIt) {
    Game game{session_with_order(kBurger)};
    cook_burger(game);
    decorate(game, kCrown, {71, 0});
    decorate(game, kCrown, {0, -11});
    game.wait(1s);
    EXPECT_FALSE(game.heard("money_stars"));
    // The one crown left is the shelf's own; both copies have fallen and are gone.
    EXPECT_EQ(game.find_all("decoration_38.png").size(), 1U);

    // Exactly on the border, 70 to the side and 10 up, where 71 and 11 fell.
    decorate(game, kCrown, {70, -10});
    EXPECT_TRUE(game.heard("money_stars"));
    ring_bell(game);
    // The plain burger reaches up to -19.5 (see every_dish_test.cpp), so the crown has raised the
    // top edge that is saved for the guest.
    EXPECT_EQ(game.saved().game_data.guest(kGuest)->min_y, -40);
}

TEST(DecorationShelf, ACopyLetGoBeforeTheDishPictureExistsFalls) {
    Game game{session_with_order(kBurger)};
    stack_burger(game);
    wait_for_sound(game, "shelve_slide");
    game.wait(400ms);
    const auto decorations = [&] {
        return std::ranges::count_if(
            game.shown(), [](const Shown& node) { return node.name.find("/decoration_") != node.name.npos; });
    };
    // Counted before the drag, so that a copy left lying anywhere would show up as one too many.
    const auto on_the_shelf = decorations();
    game.drag({240, 280}, {219, 130}, 100ms);
    // Without a copy in hand the checks below would pass for nothing, so the test stops here.
    ASSERT_TRUE(game.heard("spawn_food"));
    EXPECT_EQ(game.engine().focus(), nullptr);
    game.wait(1s);
    EXPECT_FALSE(game.heard("money_stars"));
    EXPECT_EQ(decorations(), on_the_shelf);
}

TEST(DishPicture, KeepsEveryDecorationInDropOrder) {
    // The same two decorations go on both spots in opposite order: the crown is last on kEarly,
    // the moustache last on kAcross. The colour at kOnBoth then tells which one lies on top.
    constexpr Vec2 kEarly{-65, 0};
    constexpr Vec2 kAcross{65, 0};
    constexpr Vec2 kOnBoth{-8, 6};  // the crown is gold there, and the moustache brown
    Game game{session_with_order(kBurger)};
    cook_burger(game);
    decorate(game, kMoustache, kEarly);
    decorate(game, kCrown, kEarly);
    decorate(game, kCrown, kAcross);
    // Six umbrellas at x from -50 to 50, in steps of 20, come between the crown and the moustache
    // on kAcross, so the order has to hold over many drops.
    for (int i = 0; i < 6; ++i) decorate(game, kUmbrella, {i * 20.0 - 50, 70});
    decorate(game, kMoustache, kAcross);
    // The decorations must also survive the app going to the background and coming back.
    game.suspend();
    game.resume();
    game.show("decoration-many");
    ring_bell(game);

    EXPECT_GT(dish_pixel(game, kEarly + kOnBoth).r, 220);
    EXPECT_LT(dish_pixel(game, kAcross + kOnBoth).r, 180);
    // An empty pixel could have little red as well; full opacity shows that something really lies
    // there.
    EXPECT_EQ(dish_pixel(game, kAcross + kOnBoth).a, 255);
    EXPECT_EQ(dish_pixel(game, {0, 40}).a, 255);
    EXPECT_EQ(dish_pixel(game, {0, -80}).a, 0);
}

TEST(Bell, RingsOnceHoweverItIsAskedAndEndsTheDecorating) {
    Game game{session_with_order(kBurger)};
    cook_burger(game);
    // The back key rings the bell at this point. The taps, the second back and the crown that
    // follow must all do nothing.
    game.back();
    game.tap("bell_ring.png");
    game.tap("forward.png");
    game.back();
    decorate(game, kCrown, {});
    EXPECT_EQ(game.times_heard("dinner_bell"), 1);
    EXPECT_FALSE(game.heard("spawn_food"));
    EXPECT_FALSE(game.context().flags.cooking_failed);
    EXPECT_EQ(game.context().flags.new_finished_order_id, 1);
}

TEST(HandOver, AGuestWhoHasLeftIsNotWrittenBack) {
    Session session = session_with_order(kBurger, kGuest);
    // Clears the guest's table while the order still names the guest. The order must be finished
    // all the same, without putting the guest back.
    session.game_data.tables_array[1] = {};
    Game game{session};
    cook_burger(game);
    ring_bell(game);
    EXPECT_TRUE(game.saved().game_data.taken_orders_array.at(0).finished);
    EXPECT_EQ(game.saved().game_data.guest(kGuest), nullptr);
}

TEST(HandOver, AnOrderForNoSeatCountsAsNoOrder) {
    Session session = session_with_order(kBurger);
    // No seat belongs to 15. The dish picture is then stored under guest 1, and the bell changes
    // nothing in the game data.
    session.game_data.taken_orders_array[0].character_id = {15};
    Game game{session};
    cook_burger(game);
    // Taken after the cooking, so the comparison covers only what the bell does.
    const GameData before = game.context().session.game_data;
    ring_bell(game);
    EXPECT_TRUE(game.engine().textures().exists(dish_file(game, {1}).string()));
    EXPECT_EQ(game.context().session.game_data, before);
    EXPECT_FALSE(game.context().flags.new_finished_order_id);
}

TEST(StarBurst, TheShaderSparkleComesWithItsSettingAndGoesAgain) {
    Game game{session_with_order(kBurger)};
    game.context().settings.shader_stars = true;
    stack_burger(game);
    wait_for_sound(game, "circle_stars");
    game.wait(150ms);
    game.show("sparkle");
    // The sparkle is there 150ms after the stars sound and has to be gone half a second later.
    EXPECT_TRUE(game.sees("noise.png"));
    game.wait(500ms);
    EXPECT_FALSE(game.sees("noise.png"));
}

TEST(Kitchen, WorksOnATabletsSquarerScreen) {
    for (int food = 1; food <= kFoodCount; ++food) {
        // Steps through the variants along with the foods: with five variants, food 4 is cooked as
        // variant 5 and food 5 as variant 1.
        const OrderId dish{static_cast<Food>(food), food % kVariantCount + 1};
        SCOPED_TRACE(food);
        Game game{session_with_order(dish), {.width = 1024, .height = 768}};
        game.shot_prefix = "tablet-";
        enter_kitchen(game, dish.food);
        cook(game, dish);
        EXPECT_TRUE(game.saved().game_data.taken_orders_array.at(0).finished);
    }
}

TEST(StubScene, FinishesTheOrderOrGivesUp) {
    for (const bool succeeds : {true, false}) {
        Game game{session_with_order(kBurger)};
        game.start();
        // No paper is opened here, so the current order is set by hand.
        game.context().flags.current_order_id = 1;
        game.enter("scene_cook");
        game.tap(succeeds ? "success" : "failure");
        game.wait(200ms);
        EXPECT_EQ(game.scene(), "scene_main");
        // Both buttons lead back to the main scene, but only success may mark the order finished
        // and the guest cooked for.
        EXPECT_EQ(game.saved().game_data.taken_orders_array.at(0).finished, succeeds);
        EXPECT_EQ(game.saved().game_data.guest(kGuest)->has_cooked, succeeds);
    }
}

}  // namespace
}  // namespace nuffo
