#include <cstdio>

#include "support/cook.h"
#include "support/player.h"
#include "whole_game/trial.h"

namespace nuffo {
namespace {

// A game that a toddler can snatch from the player at any moment.
class SnatchedGame : public Game {
public:
    using Game::Game;
    ~SnatchedGame() override {
        if (std::uncaught_exceptions()) show("dead_end");
    }

    // Lets the player go on for that long, wherever that leaves the finger.
    void snatch_after(Millis time, const Callback& play) {
        deadline_ = engine().now() + time;
        try {
            play();
        } catch (const Snatched&) {
        }
        deadline_.reset();
    }

    void tick() override {
        Game::tick();
        if (deadline_ && engine().now() >= *deadline_) throw Snatched{};
    }

private:
    struct Snatched {};

    std::optional<Millis> deadline_;
};

class Toddler {
public:
    Toddler(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    // Each phase of a touch, each key and each suspension counts as one event.
    void play(int events) {
        while (events > 0) events -= act();
        game_.resume();
        game_.up();
    }

private:
    int act() {
        if (random_.chance(0.2)) game_.wait(Millis(random_.real(0, random_.chance(0.1) ? 1500 : 150)));
        const double whim = random_.real();
        if (whim < 0.004) {
            game_.back();
            return 1;
        }
        if (whim < 0.02) {
            game_.suspend();
            game_.resume();
            return 2;
        }
        if (whim < 0.0205) game_.screenshot();
        if (whim < 0.6) {
            game_.tap(somewhere());
            return 2;
        }
        // A drag or a hold, which the next whim may find unfinished.
        game_.down(somewhere());
        const int steps = random_.integer(1, 6);
        game_.slide(somewhere(), kTick * steps);
        if (random_.chance(0.2)) return 1 + steps;
        game_.up();
        return 2 + steps;
    }

    // Mostly at a picture.
    Vec2 somewhere() {
        const Rect screen = game_.engine().screen().whole.grown(5);
        if (targets_.empty() || random_.chance(0.1)) {
            targets_ = {screen.centre()};
            for (const Shown& shown : game_.shown()) {
                if (screen.contains(shown.bounds.centre())) targets_.push_back(shown.bounds.centre());
            }
        }
        if (random_.chance(0.6)) return random_.pick(targets_);
        return {random_.real(screen.left, screen.right), random_.real(screen.top, screen.bottom)};
    }

    Game& game_;
    Random random_;
    std::vector<Vec2> targets_;
};

Options options_for(std::uint64_t seed) {
    constexpr int kWidths[] = {640, 480, 840};
    Options options{.width = kWidths[seed % std::size(kWidths)], .height = 360, .seed = seed};
    if (seed % 5 == 0) options.settings.push_back("ui_direction=\"horizontal\"");
    return options;
}

// Sixteen runs in a row begin in the fifteen kitchens and on the title.
void batter(std::uint64_t seed, int events) {
    constexpr int kEventsAtATime = 500;
    Random random(seed);
    Session saved = full_house(random.integer(1, kLastLevel));
    saved.xmas_enabled = seed % 7 == 0;
    saved.game_data.current_progress = random.real(0, 98);
    const OrderId dish{static_cast<Food>(seed % (kFoodCount + 1)), random.integer(1, 5)};
    const bool in_kitchen = food_id(dish.food) != 0;
    if (in_kitchen) {
        GameData ordered = session_with_order(dish).game_data;
        const CharacterId guest = ordered.taken_orders_array.front().character_id;
        *saved.game_data.guest(guest) = *ordered.guest(guest);
        saved.game_data.taken_orders_array = ordered.taken_orders_array;
    }

    SnatchedGame game(saved, options_for(seed));
    Toddler toddler(game, seed);
    if (in_kitchen) {
        enter_kitchen(game, dish.food);
        game.snatch_after(Millis(random.real(0, 20'000)), [&] { cook(game, dish); });
    }
    for (; events > 0; events -= kEventsAtATime) {
        toddler.play(kEventsAtATime);
        if (events > kEventsAtATime) game.snatch_after(Millis(random.real(0, 60'000)), [&] { serve_a_meal(game); });
    }
    serve_a_meal(game);
}

constexpr int kTroops = 16;

class Monkey : public testing::TestWithParam<int> {};

// A soak is 16 x 25 x 2,500 events: a million.
TEST_P(Monkey, BreaksNothingAndAMealCanStillBeServed) {
    const int runs = trial_size(1, 25);
    for (const std::uint64_t seed : trial_seeds(GetParam() * runs, runs)) {
        SCOPED_TRACE(replay_hint(seed));
        std::fprintf(stderr, "%s\n", replay_hint(seed).c_str());  // a crash leaves no other trace of it
        EXPECT_NO_THROW(batter(seed, trial_size(1000, 2500)));
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, Monkey, testing::Range(0, kTroops));

}  // namespace
}  // namespace nuffo
