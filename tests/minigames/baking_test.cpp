/*
 * Plays the pizza, ice cream and muffin games by touch and checks where the food comes to rest,
 * how large it is drawn and which sounds are heard. The pizza tests also read the colour of the
 * served dish. Cooking sets up the game for one food, and the pizza and ice cream fixtures add
 * positions and the steps that their tests share. A test calls start first, then drags or taps and
 * waits for the animation to end before it looks at the result.
 */
#include "support/cooking_test.h"

// The games with a machine: pizza, ice cream and muffins.

namespace nuffo {
namespace {

using testing::Contains;
using testing::Not;

// Makes a drag of a single move.
void toss(Game& game, std::string_view picture, Vec2 to) {
    game.down(game.centre_of(picture));
    game.move(to);
    game.up();
}

double width_of(Game& game, std::string_view picture) { return game.find(picture).value().bounds.width(); }

class Pizza : public Cooking<Food::kPizza> {
protected:
    // The file names run against the constants: done.png is on screen before baking and undone.png
    // after it. The slash matters, since "done.png" alone is also the tail of "undone.png".
    static constexpr std::string_view kRaw = "/done.png";
    static constexpr std::string_view kBaked = "/undone.png";
    static constexpr Vec2 kPlate{250, 240};
    static constexpr Vec2 kOven{370, 82};

    void bake() {
        start(1s);
        carry(game, kRaw, kOven);
        // This sound marks the end of baking, so waits after bake() count from the moment the
        // pizza is ready.
        wait_for_sound(game, "success_playful");
    }

    // How red the middle of the served pizza is, when it has waited that long in the oven.
    int redness_after(Millis waiting) {
        bake();
        game.wait(waiting);
        // A tap is enough to stop the burning.
        game.tap(kBaked);
        // Had the tap not stopped the burning, these 10 s would darken the pizza well beyond the
        // requested wait.
        game.wait(10s);
        carry(game, kBaked, kPlate);
        const Bitmap dish = serve();
        // Multiplying before dividing keeps the integer result: 250 rows give row 155, while 155 /
        // 250 on its own would be 0.
        return dish.at(dish.width / 2, dish.height * 155 / 250).r;
    }
};

TEST_F(Pizza, TheRawOneShrinksOverTheOvenAndGoesNowhereElse) {
    start(1s);
    EXPECT_TRUE(returns(kRaw, kPlate));
    game.down(game.centre_of(kRaw));
    game.move(kOven);
    game.wait(600ms);
    EXPECT_DOUBLE_EQ(width_of(game, kRaw), 70);
    // 110 to the left is outside the oven's reach, so the pizza goes home and grows from 70 back
    // to 140.
    game.move(kOven - Vec2{110, 0});
    game.up();
    game.wait(1100ms);
    EXPECT_DOUBLE_EQ(width_of(game, kRaw), 140);
    EXPECT_EQ(game.centre_of(kRaw), (Vec2{80, 210}));

    // From below its place in the oven it slides up without a sound.
    game.forget();
    // 109 to the left is still within reach, one less than the 110 that missed above.
    carry(game, kRaw, kOven + Vec2{-109, 84});
    game.wait(900ms);
    EXPECT_FALSE(game.heard("food_fall"));
    EXPECT_THAT(game.playing(), Contains("frying"));
}

TEST_F(Pizza, ABakedOneThatMissesThePlateReturnsToTheOvenAndFriesNoMore) {
    bake();
    EXPECT_TRUE(returns(kBaked, kPlate - Vec2{100, 0}));
    EXPECT_DOUBLE_EQ(width_of(game, kBaked), 70);
    EXPECT_THAT(game.playing(), Not(Contains("frying")));

    // Where the oven's zone and the plate's overlap, the plate wins.
    carry(game, kBaked, kPlate + Vec2{60, -90});
    game.wait(900ms);
    EXPECT_LT(distance(game.centre_of(kBaked), kPlate), 5.5);
    EXPECT_DOUBLE_EQ(width_of(game, kBaked), 140);
}

TEST_F(Pizza, OneSwiftMoveOutOfTheOvenStillServesItAtFullSize) {
    bake();
    // With a single move the game gets no steps on the way at which to enlarge the pizza bit by
    // bit. It stays where it was dropped and is not pulled to the plate's centre.
    toss(game, kBaked, kPlate + Vec2{24, -24});
    game.wait(1050ms);
    EXPECT_EQ(game.centre_of(kBaked), (kPlate + Vec2{24, -24}));
    EXPECT_DOUBLE_EQ(width_of(game, kBaked), 140);
}

TEST_F(Pizza, ItIsServedAsBurntAsItWasAtTheFirstTouch) {
    const int fresh = redness_after(0s);
    const int burnt = redness_after(12s);
    EXPECT_LT(burnt, fresh - 25);
    EXPECT_NEAR(redness_after(5s), (fresh + burnt) / 2, 3);
}

class Icecream : public Cooking<Food::kIcecream> {
protected:
    static constexpr std::string_view kCone = "cone_fg.png";
    static constexpr Vec2 kButton{392, 283};
    // Where the cone's picture is when its foot is in the middle of the machine.
    static constexpr Vec2 kInMachine{390, 113};

    void seat_cone() {
        carry(game, kCone, kInMachine);
        game.wait(900ms);
    }
};

TEST_F(Icecream, TheButtonTakesOnePressOnceTheConeIsInside) {
    start(2s);
    game.down(game.centre_of(kCone));
    // 90 to the left is too far from the machine, so the cone returns to its stand and the button
    // stays dead.
    game.move(kInMachine - Vec2{90, 0});
    game.up();
    game.wait(600ms);
    EXPECT_EQ(game.centre_of(kCone), (Vec2{189, 206}));
    game.tap(kButton);
    EXPECT_FALSE(game.heard("tea_boil_button"));

    seat_cone();
    game.tap(kButton);
    game.tap(kButton);
    EXPECT_EQ(game.times_heard("tea_boil_button"), 1);
    game.wait(8200ms);
    EXPECT_TRUE(returns(kCone, {100, 100})) << "the door is still opening";
    // The same drop that was refused a moment ago now takes the cone out, as the door has finished
    // opening in the meantime.
    toss(game, kCone, {100, 100});
    game.wait(600ms);
    EXPECT_FALSE(game.sees("machine_fg.png"));
    EXPECT_EQ(game.centre_of(kCone), (Vec2{189, 206}));
    EXPECT_TRUE(game.heard("circle_stars"));
}

TEST_F(Icecream, LeavingSilencesTheMachine) {
    start(2s);
    seat_cone();
    game.tap(kButton);
    // Leaving before the machine runs would make the check below pass without testing anything.
    wait_for_sound(game, "freezer");
    game.enter("scene_cook");
    EXPECT_THAT(game.playing(), Not(Contains(testing::StartsWith("freezer"))));
}

using Muffins = Cooking<Food::kMuffins>;

TEST_F(Muffins, OnlyThePartThatWobblesAnswers) {
    constexpr Vec2 kDoor{385, 164};
    constexpr Vec2 kButton{329, 75};
    start(1s);
    game.tap(kButton);  // the open door's picture reaches this far
    game.tap(kButton);
    game.wait(800ms);
    game.tap(kDoor);
    EXPECT_EQ(game.times_heard("owen_door_close"), 1);
    EXPECT_FALSE(game.heard("tea_boil_button"));

    game.tap(kButton);
    // Stops just short of the end of baking: the door still ignores the tap, and 100 ms later the
    // success sound has been heard and the door can be opened.
    game.wait(3100ms);
    game.tap(kDoor);
    EXPECT_FALSE(game.heard("owen_door_open"));
    game.wait(100ms);
    EXPECT_TRUE(game.heard("success_playful"));
    EXPECT_THAT(game.playing(), Not(Contains("tik_tak")));

    game.tap(kDoor);
    game.wait(300ms);
    // The touch is off the door's centre on purpose: the muffin must jump to the finger at once,
    // before any move.
    game.down(kDoor + Vec2{40, 20});
    EXPECT_EQ(game.centre_of("/muffin.png"), (kDoor + Vec2{40, 20}));
    game.move({20, 300});
    game.up();
    game.wait(1650ms);
    EXPECT_EQ(game.centre_of("/muffin.png"), game.centre_of("/topping.png"));
    EXPECT_FALSE(game.heard("bread_fall"));
    EXPECT_TRUE(game.heard("circle_stars"));
}

}  // namespace
}  // namespace nuffo
