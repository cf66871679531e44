/*
 * Opens the level map at chosen levels and plays it as a finger would, with taps, drags and waits.
 * Each test builds a game from a saved session, enters the map scene and then looks at scroll
 * positions, pictures, sounds and scene names. Scrolling is measured from the left end of the
 * first map picture. When a level has just been reached, the map plays a ceremony instead of
 * waiting for the player to leave, and the last tests cover that.
 */
#include "support/game.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The map at a level, as the player sees it numbered.
class MapVisit : public Game {
public:
    // The flag must be set after the start and before the map is entered, because the scene acts
    // on it as it opens. The short wait lets the map settle.
    explicit MapVisit(int level, bool just_reached = false, const Options& options = {})
        : Game(saved_at(level), options) {
        start();
        context().flags.progress_full = just_reached;
        enter("scene_map_new");
        wait(200ms);
    }

    // How far the map's left end lies beyond the screen's.
    double scrolled() { return engine().screen().area.left - find_all("map1.png").front().bounds.left; }

private:
    static Session saved_at(int level) {
        Session session;
        // The save counts unlocked levels, one more than the level's number, so level 0 is stored
        // as 1.
        session.game_data.unlocked_levels = level + 1;
        session.game_data.current_progress = 40;
        return session;
    }
};

TEST(Map, OpensOnTheMascotWithDoneCurrentAndLockedLevels) {
    struct Case {
        int level, width, height;
        double scrolled;
        std::size_t ticks;  // one is the VIP deck's
    };
    // The map centres on the mascot, at 921 or 1691, less half the visible width. 1280 by 720
    // shows 568.9 units, half of which is 284.44, while 960 by 720 shows the least width, 480.
    // Level 0 is held at the left end, and level 22 at the right end, 2430 less the full 704.
    for (const auto& [level, width, height, scrolled, ticks] :
         {Case{0, 1280, 720, 0, 1}, Case{9, 960, 720, 921 - 240, 9}, Case{17, 1280, 720, 1691 - 284.44, 17},
          Case{22, 1680, 720, 2430 - 704, 22}}) {
        SCOPED_TRACE(level);
        MapVisit game(level, false, {.width = width, .height = height});
        game.show("map_" + std::to_string(level));
        EXPECT_NEAR(game.scrolled(), scrolled, 0.1);
        // One tick is the deck's, so level 9 shows eight for levels already done.
        EXPECT_EQ(game.find_all("tick_2.png").size(), ticks);
        EXPECT_EQ(game.find_all("lock.png").size(), 22u - level);
        EXPECT_THAT(game.playing(), Contains("music_loop_map"));
    }
}

TEST(Map, FollowsTheFingerAndGlidesOnlyAfterAFlick) {
    MapVisit game(0);
    // 40 units in 300 ms is too slow for a flick, so the map stays where the finger left it. The
    // same 40 in 150 ms glides on by another 80, from 40 to 160 in all.
    game.drag({400, 300}, {360, 300}, 300ms);
    game.wait(1600ms);
    EXPECT_NEAR(game.scrolled(), 40, 0.01);
    game.drag({400, 300}, {360, 300}, 150ms);
    game.wait(1600ms);
    EXPECT_NEAR(game.scrolled(), 160, 0.01);
    // Pulls much further than the 160 left, so the map must stop at its left end.
    game.drag({100, 300}, {500, 300}, 400ms);
    EXPECT_NEAR(game.scrolled(), 0, 0.01);

    // This drag starts on a locked level. It must scroll the map and not count as a tap on the
    // lock.
    const Vec2 dial = game.centre_of("2");
    game.drag(dial, dial - Vec2{150, 0}, 500ms);
    EXPECT_GT(game.scrolled(), 100);
    EXPECT_FALSE(game.heard("locker"));
}

TEST(Map, TheMascotAndLockedPresentsHopOncePerTouchDown) {
    MapVisit game(0);
    for (const auto& [picture, sound] : {std::pair{"nuffo1.png", "nuffo_jump"}, {"level_2.png", "locker"}}) {
        // The second tap comes 100 ms after the first, during the hop, and is ignored. The third
        // comes a second later and counts, which makes two.
        for (const Millis pause : {100ms, 1000ms, 1000ms}) {
            game.tap(picture);
            game.wait(pause);
        }
        EXPECT_EQ(game.times_heard(sound), 2) << picture;
    }
    EXPECT_EQ(game.scene(), "scene_map_new");
}

TEST(Map, AtTheFarEndTheVipDeckClicksAndTheLastPresentClicksItToo) {
    MapVisit game(0);
    // Five pulls of 500 units are more than the map's 2430, so the end is reached from level 0.
    for (int i = 0; i < 5; ++i) game.drag({500, 300}, {0, 300}, 300ms);
    const double end = game.scrolled();
    EXPECT_NEAR(end, 2430 - game.engine().screen().whole.width(), 0.01);

    // Clears what was heard so far, so the counts below belong to the next tap alone.
    game.forget();
    game.tap("locked_4_unlocked.png");
    EXPECT_EQ(game.times_heard("button_sound"), 1);
    EXPECT_NEAR(game.scrolled(), end, 0.01) << "a tap only clicks";
    const Vec2 deck = game.centre_of("locked_4_unlocked.png");
    game.drag(deck, deck + Vec2{200, 0}, 400ms);
    // The tolerance is wide, since the exact start and glide of the drag do not matter here.
    EXPECT_NEAR(game.scrolled(), end - 200, 40) << "a drag from it scrolls the map";

    // To the right and back again, which returns the map to its far end before the last present is
    // tapped.
    game.drag({100, 300}, {500, 300}, 400ms);
    game.drag({500, 300}, {0, 300}, 400ms);
    game.forget();
    // One tap is heard twice, by the present as "locker" and by the deck as a click.
    game.tap("level_23.png");
    EXPECT_TRUE(game.heard("locker"));
    EXPECT_EQ(game.times_heard("button_sound"), 1);
}

TEST(Map, EveryWayOutLeadsToTheRestaurantAndItsMusic) {
    const std::function<void(Game&)> ways[] = {[](Game& game) { game.back(); },
                                               [](Game& game) { game.tap("backward.png"); },
                                               [](Game& game) {
                                                   game.tap(Vec2{130, 50});
                                               }};
    for (const auto& leave : ways) {
        MapVisit game(0);
        leave(game);
        game.wait(550ms);
        EXPECT_EQ(game.scene(), "scene_main");
        EXPECT_THAT(game.playing(), IsSupersetOf({"bg_music", "radio_rythm"}));
    }
}

TEST(Map, TheCeremonyWaitsForATapEvenOnThePartOfThePresentThatCoversTheRestaurant) {
    MapVisit game(1, true);
    EXPECT_THAT(game.names("analytics"), IsSupersetOf({"level_up", "level"}));
    // Five seconds without a touch, to show that the ceremony does not start by itself.
    game.wait(5s);
    game.show("map_level_up");
    const Rect present = game.find("level_1.png")->bounds;
    // A point 8 units below the present's top that also lies on the restaurant, which would
    // otherwise lead out of the map. The assertion makes sure that the two really overlap there.
    const Vec2 overlap{present.centre().x, present.top + 8};
    ASSERT_TRUE(game.find_all("restaurant.png").front().bounds.contains(overlap));

    game.tap(overlap);
    game.wait(100ms);
    // A second tap 100 ms into the ceremony must not cut it short: it is still on screen 1.5
    // seconds later and ends by itself.
    game.tap(overlap);
    game.wait(1500ms);
    game.show("map_ceremony");
    EXPECT_TRUE(game.sees("nuffo2.png"));
    EXPECT_TRUE(game.heard("success_playful"));
    game.wait(900ms);
    EXPECT_EQ(game.scene(), "scene_main");

    game.forget();
    // The new level was used up by the first visit, so coming back neither reports nor shows it
    // again.
    game.enter("scene_map_new");
    EXPECT_THAT(game.names("analytics"), Not(Contains("level_up")));
    EXPECT_FALSE(game.sees("shine.png"));
}

TEST(Map, ANewLevelIsHandedOverBeforeTheCeremony) {
    // The flags are returned by value, so they outlive the temporary game. No tap is made, which
    // shows that they are set on entering the map.
    const auto flags_at = [](int level) { return MapVisit(level, true).context().flags; };
    EXPECT_TRUE(flags_at(1).new_food_sticker);
    EXPECT_FALSE(flags_at(1).new_food_decoration);
    EXPECT_TRUE(flags_at(22).new_food_decoration);
    EXPECT_EQ(flags_at(11).new_furniture, Furniture::kMole);
}

}  // namespace
}  // namespace nuffo
