/*
 * Checks where pieces come to rest on the plate and what the shakers add to the finished dish. A
 * piece dropped near the middle stays put, one further out glides to a set place, and one outside
 * the zone goes back. The shaker tests cook a dish to its end first, then hold the shaker over or
 * beside it and compare the served pictures. A shaker stays held until game.up(), so each test
 * chooses when to let go.
 */
#include "support/cooking_test.h"

// The games in which pieces are laid on a plate, and their shakers.

namespace nuffo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Sushi = Cooking<Food::kSushi>;

TEST_F(Sushi, HalvesOnTheEdgeOfTheSmallCoreGlideAndTheChopsticksMakeRoomForTheBell) {
    constexpr Vec2 kPlate{269, 223};
    start(2100ms);
    const Vec2 knife = game.centre_of("knife.png");
    game.down(knife);
    // The strokes add up to 50 + 5 * 100 = 550, enough to cut the roll through.
    for (const double x : {50, -50, 50, -50, 50, -50}) game.move(knife + Vec2{x, 0});
    game.up();
    game.wait(1100ms);
    // 25 off the centre is already outside the core here, whereas taco halves stay where they are
    // dropped at 39 (see tacos_test.cpp). The finishing stars therefore wait for the glide.
    carry(game, "cutted.png", kPlate + Vec2{0, 25});
    EXPECT_FALSE(game.heard("circle_stars"));
    game.wait(900ms);
    EXPECT_EQ(game.centre_of("cutted.png").y, kPlate.y);

    EXPECT_TRUE(game.sees("sticks.png"));
    wait_for_bell(game);
    EXPECT_FALSE(game.sees("sticks.png"));
}

using Pancakes = Cooking<Food::kPancakes>;

TEST_F(Pancakes, TheyAreStackedInTheOrderOfTheirRelease) {
    constexpr Vec2 kPlate{215, 240};
    start(1500ms);
    EXPECT_TRUE(returns("/pancake.png", kPlate + Vec2{70, 0}));
    EXPECT_THAT(game.playing(), Contains("frying"));

    // By their rims: the leftmost first, and the next while that one still glides.
    game.drag({305, 200}, kPlate + Vec2{-60, -100}, 50ms);
    game.drag({405, 200}, kPlate, 50ms);
    EXPECT_EQ(game.times_heard("success_playful"), 2);
    game.wait(900ms);
    std::vector<Vec2> places;
    for (const Shown& pancake : game.find_all("/pancake.png")) places.push_back(pancake.bounds.centre());
    // The third pancake has not moved. The others lie 10 and 25 above the plate's centre by order
    // of release, wherever on the plate they were dropped.
    EXPECT_THAT(places, ElementsAre(Vec2{385, 180}, kPlate + Vec2{0, -10}, kPlate + Vec2{10, -25}));
    EXPECT_THAT(game.playing(), Not(Contains("frying")));
}

class Seafood : public Cooking<Food::kSeafood> {
protected:
    static constexpr Vec2 kMiddle{190, 210};
};

TEST_F(Seafood, AMissShrinksBackIntoThePanAndTheSizzleEndsWithTheFirstGrab) {
    start(1500ms, 3);
    EXPECT_THAT(game.playing(), Contains("grill_noise"));
    EXPECT_TRUE(returns("/food1.png", kMiddle + Vec2{0, 60}));
    // Back in the pan the piece is drawn at 0.8 of its full width of 165, which makes 132.
    EXPECT_NEAR(game.find("/food1.png")->bounds.width(), 165 * 0.8, 0.01);
    // The grab alone ends the sizzle, even though the drop was a miss.
    EXPECT_THAT(game.playing(), Not(Contains("grill_noise")));

    // One nearer than the miss at 60 is accepted. This dish has a single piece, so the finishing
    // stars sound at once instead of the success sound.
    carry(game, "/food1.png", kMiddle + Vec2{0, 59});
    EXPECT_TRUE(game.heard("circle_stars"));
    EXPECT_FALSE(game.heard("success_playful"));
}

TEST_F(Seafood, TheDishShowsEachOfTwoPiecesWhereItCameToRest) {
    start(1500ms, 2);
    // At 30 the piece is just outside the core and glides to its own place, 35 right of the
    // middle. The second piece, dropped at 29, stays exactly where it is let go.
    carry(game, "/food2.png", kMiddle + Vec2{-30, -30});
    EXPECT_TRUE(game.heard("success_playful"));
    EXPECT_FALSE(game.heard("circle_stars"));
    game.wait(900ms);
    carry(game, "/food1.png", kMiddle + Vec2{-29, 29});
    game.wait(1100ms);
    EXPECT_FALSE(game.sees("pan_bg.png"));
    EXPECT_EQ(game.centre_of("/food2.png"), (kMiddle + Vec2{35, 0}));
    EXPECT_LT(distance(game.centre_of("/food1.png"), kMiddle + Vec2{-29, 29}), 0.01);
    EXPECT_EQ(game.times_heard("success_playful"), 1);
}

using Cakes = Cooking<Food::kCakes>;

TEST_F(Cakes, TheCoverComesFirstAndTheSliceHasTheSmallerZone) {
    constexpr Vec2 kMiddle{180, 190};
    start(1700ms);
    // The first touch only takes the cover off; the slice goes back even from the middle.
    EXPECT_TRUE(returns("cake_slice.png", kMiddle));
    EXPECT_FALSE(game.sees("cover.png"));
    EXPECT_TRUE(returns("cake_slice.png", kMiddle + Vec2{0, 65}));
    EXPECT_EQ(game.times_heard("bread_fall"), 1);

    carry(game, "cake_slice.png", kMiddle + Vec2{50, -50});
    EXPECT_EQ(game.times_heard("success_playful"), 2);
    EXPECT_TRUE(game.sees("cake_bg.png"));
    game.wait(1200ms);
    EXPECT_TRUE(returns("/decoration2.png", kMiddle + Vec2{0, 70}));
    // 65 below is accepted for a decoration, though the slice was refused there.
    EXPECT_FALSE(returns("/decoration2.png", kMiddle + Vec2{0, 65}));
    EXPECT_FALSE(game.heard("circle_stars"));
    carry(game, "/decoration1.png", kMiddle);
    game.wait(600ms);
    EXPECT_EQ(game.times_heard("success_playful"), 4);
    // The slice was dropped 50 off in both directions and has slid to the middle since.
    EXPECT_LE(distance(game.centre_of("cake_slice.png"), kMiddle), 5);
    // What is left of the cake makes room for the bell.
    game.wait(400ms);
    EXPECT_FALSE(game.sees("cake_bg.png"));
    EXPECT_FALSE(game.sees("scene/base.png"));
}

struct ShakerCase {
    Food food;
    std::string_view picture;
    std::string_view sound;  // how the names of its sounds begin
    Vec2 aim;                // from the dish's centre: held here, it sprinkles on the dish
};

// GoogleTest finds this by its name and prints the picture for a failing case, instead of the
// bytes of the struct.
void PrintTo(const ShakerCase& shaker, std::ostream* out) { *out << shaker.picture; }

// The food is only known at run time, so this passes it to CookingTest instead of using the
// Cooking template. GoogleTest sets the parameter before it builds the fixture, so GetParam()
// works in the constructor.
class Shakers : public CookingTest, public testing::WithParamInterface<ShakerCase> {
protected:
    Shakers() : CookingTest(GetParam().food) {}

    // Can be called repeatedly in one test, each time for a fresh dish. The last second lets the
    // shaker drop into its place before anyone reads its position.
    void cook_dish() {
        start(0ms);
        follow_recipe(game, GetParam().food);
        game.wait(1s);
    }

    // Returns with the shaker still held, so the caller has to let go. It is held still for a
    // second and then moved 30 to the right, so everything from the given point to there gets
    // sprinkled.
    void shake_at(Vec2 from_centre) {
        game.down(game.centre_of(GetParam().picture));
        game.move(dish_centre(game) + from_centre);
        game.wait(1s);
        game.slide(dish_centre(game) + from_centre + Vec2{30, 0}, 2s);
    }

    // Compares only the beginning of the names, because one shaker can have several sounds.
    bool sounds() {
        return testing::Value(game.playing(), Contains(testing::StartsWith(std::string(GetParam().sound))));
    }
};

TEST_P(Shakers, WhatFallsOnTheDishIsServedAndWhatFallsBesideItIsNot) {
    cook_dish();
    // The dish without sprinkles. The comparisons are exact, so even one changed pixel counts as a
    // difference.
    const Bitmap plain = serve();

    cook_dish();
    const Vec2 home = game.centre_of(GetParam().picture);
    // From here the shaker slides to -100, still at the dish's side, so nothing of it may reach
    // the picture.
    shake_at({-130, 0});
    EXPECT_TRUE(sounds());
    game.up();
    game.wait(600ms);
    EXPECT_FALSE(sounds());
    EXPECT_LT(distance(game.centre_of(GetParam().picture), home), 0.01);
    EXPECT_TRUE(serve().pixels == plain.pixels);

    cook_dish();
    shake_at(GetParam().aim);
    game.show("shaker-" + Path(GetParam().picture).stem().string());
    game.up();
    game.wait(600ms);
    EXPECT_FALSE(serve().pixels == plain.pixels);
}

TEST_P(Shakers, OneThatIsHeldWhenTheSceneEndsFallsSilent) {
    cook_dish();
    shake_at(GetParam().aim);
    // No up() comes first: the change of scene itself has to stop the sound.
    game.enter("scene_cook");
    game.wait(100ms);
    EXPECT_FALSE(sounds());
}

INSTANTIATE_TEST_SUITE_P(Each, Shakers,
                         testing::Values(ShakerCase{Food::kPancakes, "decoration_stars.png", "candy_shake", {-50, -60}},
                                         ShakerCase{Food::kSeafood, "salt_shaker1.png", "candy_shake_1", {25, -35}},
                                         ShakerCase{Food::kCakes, "/cream.png", "creme_pour", {45, -80}}));

TEST_F(Pancakes, AShakerThatIsCaughtAsItFallsStillFindsItsPlace) {
    start(0ms);
    follow_recipe(game, Food::kPancakes);
    ASSERT_TRUE(game.wait_until([&] { return game.sees("decoration_stars.png"); }));
    // The shaker rests at y 136.2, so above 100 it is still falling when it is caught.
    ASSERT_LT(game.centre_of("decoration_stars.png").y, 100);
    game.down(game.centre_of("decoration_stars.png"));
    game.move({300, 50});
    game.wait(400ms);
    // The fall must not go on pulling at the shaker while it is held.
    EXPECT_NEAR(game.centre_of("decoration_stars.png").x, 300, 1);
    game.up();
    game.wait(600ms);
    // It goes to its proper place, not back to the point in the air where it was caught.
    EXPECT_LT(distance(game.centre_of("decoration_stars.png"), {103.5, 136.2}), 0.01);
}

}  // namespace
}  // namespace nuffo
