#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/display/texture.h"
#include "support/cook.h"

namespace nuffo {

// The fixture of a test about one food's game.
class CookingTest : public testing::Test {
protected:
    static constexpr CharacterId kGuest{3};

    explicit CookingTest(Food food) : game(session_with_order({food, 1}, kGuest)), food_(food) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        game.shot_prefix = fmt::format("{}.{}-", test.test_suite_name(), test.name());
        std::ranges::replace(game.shot_prefix, '/', '_');
    }

    // Opens the kitchen, picks a variant, lets the game set itself up for `time`, and forgets what was heard so far.
    void start(Millis time, int variant = 1) {
        enter_kitchen(game, food_);
        pick_variant(game, {food_, variant});
        game.wait(time);
        game.forget();
    }

    // Lets a piece go there, and tells whether it has come back to where it was.
    bool returns(std::string_view piece, Vec2 from) {
        const Vec2 home = game.centre_of(piece);
        carry(game, piece, from);
        game.wait(900ms);
        return distance(game.centre_of(piece), home) < 0.01;
    }

    // Rings for a finished dish, and gives the picture that the guest will get.
    Bitmap serve() {
        wait_for_bell(game);
        ring_bell(game);
        Bitmap dish =
            game.engine().textures().read_pixels((game.engine().folders().temporary / kGuest.dish_picture()).string());
        game.show(dish, fmt::format("served-{}", ++served_));
        return dish;
    }

    Game game;

private:
    Food food_;
    int served_ = 0;
};

template <Food kFood>
class Cooking : public CookingTest {
protected:
    Cooking() : CookingTest(kFood) {}
};

}  // namespace nuffo
