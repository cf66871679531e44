/*
 * Plays the restaurant the way a guest's visit runs, by touches at the screen: wish, order,
 * kitchen, dish on the counter, tray, meal, payment, dirt and sponge. Many tests start from a save
 * made by saved_game with guests already at a chosen stage, so that a later step can be tried
 * without playing the earlier ones. Results are read from the picture, the sounds, the live
 * session and the save, since a step has to be stored as well as shown. Times matter throughout:
 * the waits are set against the moves and flights they let finish or catch halfway.
 */
#include "foundation/layout.h"
#include "restaurant/places.h"
#include "restaurant/saved_games.h"
#include "support/cook.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both guests sit at table 2, so one scroll to that table brings the two of them into view.
constexpr CharacterId kRight{3};
constexpr CharacterId kLeft{4};

// The game gets the folder and no session, so whatever an earlier run did can reach this one only
// through the files it left there.
void play_and_quit(const ScratchFolder& folder, const std::function<void(Game&)>& play) {
    Game game(Options{.data = folder.path()});
    open_restaurant(game);
    play(game);
}

TEST(Service, ANewGameLeadsFromTheTutorialToTheFirstLevelUp) {
    Game game;
    game.enter("scene_main");
    game.wait(2100ms);
    game.show("service_0_tutorial");
    EXPECT_NEAR(view_centre(game), kCounterViewX, 0.01);
    skip_intro(game);
    const std::vector<CharacterId> guests = waiting_guests(game);
    // Which of the waiting guests is shown is left open; the view must merely be centred on the
    // table of one of them.
    EXPECT_TRUE(std::ranges::any_of(guests, [&](CharacterId guest) {
        return std::abs(view_centre(game) - table_place(guest.table()).x) < 0.01;
    })) << "closing the tutorial shows a waiting guest";

    // At level 1 a payment is worth 50 of the 100 on the dial, so two guests make exactly one
    // level.
    for (const CharacterId guest : {guests[0], guests[1]}) {
        const OrderId dish = take_order(game, guest);
        open_paper(game, dish);
        // What a kitchen leaves behind; the real one is used further down.
        GameData& data = game.context().session.game_data;
        // The order and the seat each hold a mark for a cooked dish, and both must be set to
        // agree. Index 0 is this guest's order because serving the guest before took that one off
        // the list.
        data.taken_orders_array.at(0).finished = data.guest(guest)->has_cooked = true;
        game.enter("scene_main");
        serve(game, guest);
        collect(game, guest);
        // The second payment fills the dial and leads away to the map, so there is no table in
        // view to wipe after it.
        if (guest == guests[0]) wipe(game, guest);
    }
    EXPECT_EQ(game.scene(), "scene_map_new");
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 2);
    // 50 + 50 uses up the whole dial, and nothing is carried over into level 2.
    EXPECT_EQ(game.saved().game_data.current_progress, 0);
}

// Each block is one run of the game on the same folder and ends in the middle of the visit; the
// next has to go on from there. A step added here must leave the save as the following block
// expects it.
TEST(Service, EveryStepOfAVisitSurvivesARestart) {
    const ScratchFolder folder;
    {
        // The session given here sets up the folder for the runs below. The block around it ends
        // this game before the next one opens the same folder.
        Game game(saved_game({{kRight}, {kLeft, Stage::waiting, kTea}}), {.data = folder.path()});
        open_restaurant(game);
        scroll_to_table(game, 2);
        game.wait(1200ms);
        game.show("service_1_waiting");
        // The finger goes down and is not lifted: the touch itself takes the order, and the save
        // below already has it.
        game.down(seen_at(game, kRight, kBurger.picture())->bounds.centre());
        EXPECT_TRUE(game.heard("order_to_notepad"));
        // The two times are the whole and the remaining one, still equal at 120. The last field
        // ties the order to the guest's uuid, not just to the seat.
        EXPECT_THAT(game.saved().game_data.taken_orders_array,
                    ElementsAre(OrderRecord{kRight, kBurger, 120, 120, false, "guest 3"}));
    }
    play_and_quit(folder, [](Game& game) {
        open_paper(game, kBurger);
        cook(game, kBurger);
        skip_intro(game);
        EXPECT_NEAR(view_centre(game), kCounterViewX, 0.01);
        // The dish is not on the counter as the scene opens but drops in during the wait that
        // follows.
        EXPECT_FALSE(game.sees(kRight.dish_picture()));
        game.forget();
        game.wait(2800ms);
        EXPECT_TRUE(game.heard("all_on_shelf"));
        EXPECT_TRUE(game.sees(kRight.dish_picture()));
        game.show("service_2_dropped_in");
    });
    play_and_quit(folder, [](Game& game) {
        scroll_to(game, kCounterViewX);
        game.tap(kRight.dish_picture());
        game.wait(2100ms);
        EXPECT_NEAR(view_centre(game), table_place(2).x, 0.01);
        game.show("service_3_tray");
        // The dish is let go in the corner of the screen, yet it must come to rest at its fixed
        // place beside the guest, checked below.
        game.drag(game.centre_of(kRight.dish_picture()), {20, 20});
        game.wait(300ms);
        EXPECT_THAT(game.saved().game_data.taken_orders_array, IsEmpty());
        EXPECT_EQ(game.find_all(kRight.dish_picture()).size(), 1u) << "it has left the counter and the tray";
        EXPECT_NEAR(distance(game.centre_of(kRight.dish_picture()), table_point(game, kRight, {45, -55})), 0, 0.01);
        // Stops the run in mid-meal, with two bites saved, for the next run to take up.
        ASSERT_TRUE(game.wait_until([&] { return saved_seat(game, kRight)->nr_bites == 2; }));
        game.wait(600ms);
        game.show("service_4_eating");
    });
    play_and_quit(folder, [](Game& game) {
        scroll_to_table(game, 2);
        // At the scale of 0.28 the dish is 250 * 0.28 = 70 wide. Two bites take 1/15 off the
        // scale, which leaves about 53.3. A meal that began again after the restart would be
        // wider; it is an upper bound because eating may have gone on.
        EXPECT_LE(seen_at(game, kRight, kRight.dish_picture()).value().bounds.width(), 250 * (0.28 - 1.0 / 15) + 0.01);
        ASSERT_TRUE(game.wait_until([&] { return game.heard("money_stars"); }, 40s));
        EXPECT_EQ(saved_seat(game, kRight)->nr_bites, 4);
        EXPECT_THAT(saved_seat(game, kRight)->money_left, testing::AnyOf(7, 8));
        game.wait(500ms);
        game.show("service_5_paid");
    });
    play_and_quit(folder, [](Game& game) {
        tap_payment(game, kRight);
        game.wait(250ms);
        game.show("service_6_coins");
        // The coins are still flying after 250 ms, and the progress counts when they land, not at
        // the tap. By 650 ms the 50 is there.
        EXPECT_EQ(game.saved().game_data.current_progress, 0);
        game.wait(400ms);
        EXPECT_EQ(game.saved().game_data.current_progress, 50);
        game.show("service_7_dirt");
    });
    play_and_quit(folder, [](Game& game) {
        wipe(game, kRight);
        game.show("service_8_clean");
        EXPECT_FALSE(game.sees("sponge.png"));
    });
    play_and_quit(folder, [](Game& game) {
        // The cleaned seat may be free or hold a new guest by now. The empty record stands for the
        // free seat, so both outcomes pass, and only guest 3 still sitting there fails.
        EXPECT_NE(saved_seat(game, kRight).value_or(SeatRecord{}).uuid, "guest 3");
        EXPECT_EQ(saved_seat(game, kLeft)->uuid, "guest 4");
    });
}

// A tap made while the kitchen's first frame is held, on the restaurant that the child still sees, reaches no kitchen:
// its close button, where the finger came down, does not ask whether to quit until the kitchen is shown.
TEST(Service, ATapBeforeTheKitchenIsShownReachesNoneOfIt) {
    SeenGame game(saved_game({{{1}, Stage::ordered, kTea}}));
    open_restaurant(game);
    open_paper(game, kTea);
    // Without a held frame the tap below would simply land in a kitchen already on show, and the
    // test would prove nothing.
    ASSERT_TRUE(game.held()) << "the kitchen's first frame waits for its pictures";
    const Vec2 close = next_button_pos(game.engine());
    game.tap(close);
    ASSERT_TRUE(game.wait_until([&] { return !game.held(); }));
    // Leaves time for a delayed tap to bring up the question, if it had got through.
    game.wait(1s);
    EXPECT_FALSE(game.sees("DO YOU WANT TO QUIT?"));
    // The same point does bring up the question now, which shows that the first tap was well aimed
    // and had no effect because of when it came.
    game.tap(close);
    game.wait(1s);
    EXPECT_TRUE(game.sees("DO YOU WANT TO QUIT?"));
}

// Orders belong to the guests at the tables: a save that has lost its tables starts the room afresh, and keeps none
// of them, so that no dish waits on the counter for a guest who is not there.
TEST(Service, ASaveWithoutItsTablesKeepsNoOrder) {
    Session saved;
    // One order is cooked and one is still open, as the two would turn up in different places: on
    // the counter and in the to-do list.
    saved.game_data.taken_orders_array = {{kRight, kTea, 120, 120, true, "guest 3"}, {kLeft, kBurger, 120, 60}};
    Game game(saved);
    open_restaurant(game);
    EXPECT_THAT(game.context().session.game_data.taken_orders_array, IsEmpty());
    EXPECT_THAT(game.saved().game_data.taken_orders_array, IsEmpty());
}

// The order with 30 left runs out during the test and the one with 120 does not. Its guest has to
// stay while table 2 is in view and go once the view has moved to the counter.
TEST(Service, AnOrderThatRunsOutTakesItsGuestAwayButOnlyOutOfSight) {
    Game game(saved_game({{kRight, Stage::ordered, kBurger, 30}, {kLeft, Stage::ordered, kTea}}));
    open_restaurant(game);
    scroll_to_table(game, 2);
    game.tap("to_do.png");
    game.wait(1s);
    game.show("todo_list");
    // The papers' places are kept now, since one of them is tapped after its paper has gone.
    const std::vector<Shown> papers = game.find_all("paper_1.png");
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_LT(game.centre_of(kTea.picture()).y, game.centre_of(kBurger.picture()).y) << "the newest is on top";
    EXPECT_FALSE(game.heard("time_5_sec"));

    game.wait(15s);
    EXPECT_EQ(game.times_heard("time_5_sec"), 1);
    EXPECT_EQ(game.find_all("paper_1.png").size(), 1u);
    // The paper is gone, but the order stays in the save with a time below 0 for as long as its
    // guest is in sight.
    EXPECT_LT(game.saved().game_data.taken_orders_array.at(0).remaining_time, 0);
    // Where the paper of the lost order lay, a tap must not open a kitchen.
    game.tap(papers[1].bounds.centre());
    game.wait(5s);
    EXPECT_EQ(game.scene(), "scene_main");
    EXPECT_EQ(game.context().session.game_data.guest(kRight)->uuid, "guest 3");

    // Takes table 2 out of sight, which lets the guest leave and the order go with him.
    scroll_to(game, kCounterViewX);
    game.wait(4100ms);
    game.quit();
    EXPECT_EQ(game.saved().game_data.taken_orders_array.size(), 1u);
    EXPECT_NE(saved_seat(game, kRight).value_or(SeatRecord{}).uuid, "guest 3");
    EXPECT_THAT(waiting_guests(game).size(), testing::AnyOf(7u, 8u)) << "the room has been refilled";
}

TEST(Service, ALongListScrollsAndEachPaperOpensItsOwnOrder) {
    // The other burgers wished for here are kBurger, number 2, so number 5 makes this order's
    // paper the one of its kind.
    const OrderId oldest{Food::kBurgers, 5};
    Game game(saved_game({{{1}, Stage::cooked},
                          {{2}, Stage::ordered, oldest},
                          {{3}, Stage::ordered},
                          {{4}, Stage::ordered},
                          {{5}, Stage::ordered, kTea},
                          {{6}, Stage::ordered, kTea}}));
    open_restaurant(game);
    // Six orders, less the cooked one, which has no paper. The newest lies on top, so the one
    // sought is at the far end of the list.
    EXPECT_EQ(game.find_all("paper_1.png").size(), 5u);
    open_paper(game, oldest);
    cook(game, oldest);
    EXPECT_TRUE(saved_seat(game, {2})->has_cooked);
}

TEST(Service, TheRateDialogComesWithADishOnceALevelHasBeenGained) {
    for (const int level : {1, 2}) {
        Game game(saved_game({{kRight, Stage::ordered}}, level),
                  {.settings = {"rateDialog=true", "rate_after_days=0"}});
        open_restaurant(game);
        open_paper(game, kBurger);
        cook(game, kBurger);
        game.wait(1s);
        game.show("rate_dialog");
        // The back key tells whether the dialog is open: at level 2 it closes the dialog and the
        // restaurant stays, at level 1 there is none and the key leads to the menu.
        game.back();
        game.wait(1s);
        EXPECT_EQ(game.scene(), level == 2 ? "scene_main" : "scene_menu") << "a dialog takes the back key";
    }
}

TEST(Service, ATouchBesideTheDishPutsTheTrayAwayAndAGuestHasOnlyOne) {
    Game game(saved_game({{kRight, Stage::cooked}}));
    open_restaurant(game);
    // The extra 80 pushes the dish towards the left edge of the screen, so that the tray cannot
    // cover it and the second tap really hits the dish on the shelf.
    scroll_to(game, kCounterViewX + 80);
    const Vec2 on_shelf = game.centre_of(kBurger.picture());
    ASSERT_LT(on_shelf.x, 60) << "beyond the reach of the tray";
    game.tap(on_shelf);
    game.tap(on_shelf);
    game.wait(2100ms);
    EXPECT_EQ(game.find_all("ui/tray.png").size(), 1u);
    EXPECT_FALSE(game.sees("bubble_done.png"));

    const double on_tray = game.find(kBurger.picture())->bounds.width();
    game.down(game.centre_of(kBurger.picture()));
    game.slide(table_point(game, kRight, {0, -50}));
    game.wait(600ms);
    // Held over its guest, the dish shrinks to the size it has on the table, 96 * 0.28 = 26.88.
    // Moved away again, it must grow back to its size on the tray.
    EXPECT_NEAR(game.find(kBurger.picture())->bounds.width(), 96 * 0.28, 0.01);
    game.slide({240, 60});
    game.wait(1100ms);
    EXPECT_NEAR(game.find(kBurger.picture())->bounds.width(), on_tray, 0.01);
    game.up();
    game.enter("scene_menu");  // with the dish in the air

    // The dish let go just before the scene changed must be back on the counter, as the order was
    // neither served nor lost.
    game.enter("scene_main");
    fetch_tray(game, kRight);
    game.tap(game.centre_of("ui/tray.png") + Vec2{70, 0});
    EXPECT_FALSE(game.sees("ui/tray.png"));
    serve(game, kRight);
}

TEST(Service, TheDishOfAGuestWhoHasGoneFallsOffTheCounter) {
    Session saved = saved_game({{kRight, Stage::cooked}});
    // saved_game has already copied "guest 3" into the order, so changing the seat alone breaks
    // the tie: the seat is taken, but by another guest than the one who ordered.
    saved.game_data.guest(kRight)->uuid = "somebody else";
    Game game(saved);
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    game.tap(kBurger.picture());
    game.wait(700ms);
    EXPECT_FALSE(game.sees(kBurger.picture()));
    EXPECT_FALSE(game.sees("ui/tray.png"));
    game.quit();
    EXPECT_THAT(game.saved().game_data.taken_orders_array, IsEmpty());
}

TEST(Service, AMealThatWasAsGoodAsOverIsPaidForWithoutLosingTheView) {
    Session saved = saved_game({{kRight, Stage::eating, kTea}});
    // One animation is all that is left of the meal, so the payment is due about as soon as the
    // scene opens.
    saved.game_data.guest(kRight)->eating_animations = {"sitting_idle1"};
    saved.game_data.decoration.last_pos = -2200;
    Game game(saved);
    // revisit clears app_reopened, so the view does not pan to the counter and should still be at
    // the saved -2200.
    revisit(game);
    EXPECT_NEAR(world_point(game, {}).x, game.engine().screen().area.left - 2200, 0.01);
    EXPECT_TRUE(seen_at(game, kRight, "money_5.png"));
    EXPECT_GT(saved_seat(game, kRight)->money_left, 0) << "the payment is saved as soon as it lies there";
}

// Interrupts the coins' flight in several ways and demands the same result as if they had landed:
// the payment counted once, neither dropped nor doubled.
TEST(Payment, OneInFlightIsNeverLost) {
    const std::pair<const char*, std::function<void(Game&)>> interruptions[] = {
        {"quit", [](Game& game) { game.quit(); }},
        {"leave", [](Game& game) { game.enter("scene_menu"); }},
        {"leave as it lands", [](Game& game) { game.wait(300ms), game.back(), game.wait(1s); }},
        {"suspend", [](Game& game) { game.suspend(); }},
        {"suspend and resume", [](Game& game) { game.suspend(), game.resume(), game.wait(1s); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        for (const double progress : {0, 50}) {
            SCOPED_TRACE(testing::Message() << name << " at " << progress);
            Session saved = saved_game({{kRight, Stage::paying}});
            saved.game_data.current_progress = progress;
            Game game(saved);
            open_restaurant(game);
            tap_payment(game, kRight);
            interrupt(game);
            // A payment is worth 50 at level 1. From 0 it leads to 50 at the same level; from 50
            // it fills the dial, which gives 0 and level 2. So 50 - progress fits both.
            EXPECT_EQ(game.saved().game_data.current_progress, 50 - progress);
            EXPECT_EQ(game.saved().game_data.unlocked_levels, progress == 0 ? 1 : 2);
        }
    }
}

TEST(Payment, OneThatTrailsALevelUpCountsTowardsTheNextLevel) {
    Game game(saved_game({{kRight, Stage::paying}, {kLeft, Stage::paying}, {{5}, Stage::paying}}));
    open_restaurant(game);
    for (const int guest : {3, 4, 5}) tap_payment(game, {guest});
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_map_new");
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 2);
    // The first two payments fill level 1. The third lands after that and counts at the rate of
    // level 2, where three payments make a level: 100 / 3, not 50.
    EXPECT_DOUBLE_EQ(game.saved().game_data.current_progress, 100.0 / 3);
}

TEST(Payment, TheOneThatFillsTheDialBlocksTouchesExceptAtTheLastLevel) {
    for (const int level : {9, kLastLevel}) {
        Session saved = saved_game({{kRight, Stage::paying}}, level);
        // Eleven twelfths of the dial, about 91.7, so that the single payment below fills it.
        saved.game_data.current_progress = 11 * (100.0 / 12);
        Game game(saved);
        open_restaurant(game);
        tap_payment(game, kRight);
        game.tap("to_do.png");
        game.wait(1s);
        // The sound tells whether the tap on the to-do button got through. Below the last level
        // the coming change to the map blocks it; at the last level there is no such change.
        EXPECT_EQ(game.heard("menu_move"), level == kLastLevel);
        EXPECT_EQ(game.scene(), level == kLastLevel ? "scene_main" : "scene_map_new");
        EXPECT_EQ(game.saved().game_data.unlocked_levels, std::min(level + 1, kLastLevel));
    }
}

TEST(Sponge, CleansOnTheSeventySixthStrokeAndThenMovesToTheOtherDirt) {
    Game game(saved_game({{kRight, Stage::dirty}, {kLeft, Stage::dirty}}));
    open_restaurant(game);
    scroll_to_table(game, 2);
    game.down(game.centre_of("sponge.png"));
    game.move({240, 40});
    // The check stands before the stroke, so in the last round it still sees the result of 75
    // strokes; the 76th brings the sound.
    for (int stroke = 1; stroke <= 76; ++stroke) {
        EXPECT_FALSE(game.heard("table_cleaned")) << stroke;
        // The place runs from -26 to -56 in steps of 6 and then jumps back to -20, so each move
        // differs from the one before and stays on the left guest's dirt.
        game.move(table_point(game, kLeft, {-20.0 - stroke % 7 * 6, -25}));
        if (stroke == 30) game.show("wiping");
    }
    EXPECT_TRUE(game.heard("table_cleaned"));
    game.up();
    game.wait(600ms);
    EXPECT_FALSE(seen_at(game, kLeft, "dirt2.png"));
    EXPECT_TRUE(seen_at(game, kRight, "sponge.png"));
    // The sponge has moved over to the other dirt by itself but has wiped nothing there yet.
    EXPECT_EQ(saved_seat(game, kRight)->dirt_alpha, 1);
}

TEST(Chef, HisBubbleLeadsToWhatWantsDoing) {
    const auto follow = [](std::initializer_list<SavedGuest> guests, std::string_view hint, const auto& check) {
        Game game(saved_game(guests));
        open_restaurant(game);
        scroll_to(game, kCounterViewX);
        game.wait(1200ms);
        // Cuts the four letters after "bubble_" out of the hint, such as "dirt" or "mone", to name
        // the picture.
        game.show("chef_" + std::string(hint.substr(7, 4)));
        game.tap(hint);
        game.wait(2100ms);
        check(game);
    };
    // The three cases fix the order of the hints: a payment goes before dirt, and dirt before an
    // open order. Of the payments at tables 1 and 3, the one at table 3 is shown.
    follow({{{1}, Stage::paying}, {{3}, Stage::dirty}, {{5}, Stage::paying}}, "bubble_money.png",
           [](Game& game) { EXPECT_NEAR(view_centre(game), table_place(3).x, 0.01); });
    follow({{{1}, Stage::dirty}, {{3}, Stage::ordered}}, "bubble_dirt.png",
           [](Game& game) { EXPECT_NEAR(view_centre(game), table_place(1).x, 0.01); });
    follow({{{3}, Stage::ordered}}, "bubble_todo.png", [](Game& game) { EXPECT_TRUE(game.sees("paper_1.png")); });
}

TEST(Chef, HeCanBeCarriedToTheTillAndInTheWideLayoutToTheSink) {
    for (const bool vertical : {true, false}) {
        Game game(saved_game({}), {.settings = {vertical ? "debug=false" : R"(ui_direction="horizontal")"}});
        open_restaurant(game);
        scroll_to(game, kCounterViewX);
        const Vec2 feet = game.centre_of("nuffo_shadow.png");
        // Takes hold of the chef 70 above his shadow, on his body. The view must not scroll along
        // with this drag.
        game.drag(feet - Vec2{0, 70}, {470, 170});
        EXPECT_NEAR(view_centre(game), kCounterViewX, 0.01);
        ASSERT_TRUE(game.wait_until([&] { return game.playing().back().starts_with("money_"); }, 20s));
        game.show(vertical ? "chef_at_till" : "chef_at_till_wide");

        // The same drag is made in both layouts. In the wide one it ends at the sink, with running
        // water and no shadow; in the other he is just put down and keeps his shadow.
        game.drag(world_point(game, {3141, -10}), {60, 90});
        game.wait(1s);
        EXPECT_EQ(game.heard("tap_water_loop"), !vertical);
        EXPECT_EQ(game.sees("nuffo_shadow.png"), vertical);
        game.show(vertical ? "chef_put_down" : "chef_at_sink");
    }
}

}  // namespace
}  // namespace nuffo
