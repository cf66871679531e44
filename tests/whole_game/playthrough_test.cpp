#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <set>

#include "engine/scenes/scenes.h"
#include "support/player.h"
#include "whole_game/trial.h"

namespace nuffo {
namespace {

// A game that notes every picture that it shows.
class WatchedGame : public Game {
public:
    WatchedGame(const Options& options, std::set<std::string>& seen) : Game(options), seen_(seen) {}

    void tick() override {
        Game::tick();
        if (++ticks_ % kTicksPerSecond) return;
        for (const Shown& one : shown()) seen_.insert(one.name);
    }

private:
    std::set<std::string>& seen_;
    int ticks_ = 0;
};

MATCHER_P(HoldsPicture, name, "") {
    return std::ranges::any_of(arg, [&](const std::string& picture) { return picture.ends_with(name); });
}

TEST(WholeGame, IsPlayedFromANewGameUpThroughItsLevelsByTouchAlone) {
    const int last_level = trial_size(5, kLastLevel);
    const int meals_between_restarts = trial_size(7, 40);
    const ScratchFolder data;
    std::set<std::string> seen;
    std::set<Food> eaten;
    int meals = 0;
    for (int level = 1; level < last_level;) {
        WatchedGame game({.data = data.path(), .seed = 1u + meals, .date = Options{}.date + 86'400 * meals}, seen);
        do {
            SCOPED_TRACE(fmt::format("meal {} at level {}", ++meals, level));
            eaten.insert(serve_a_meal(game).food);
            level = game.saved().game_data.unlocked_levels;
        } while (level < last_level && meals % meals_between_restarts);
        // The last level's decoration shows in the next kitchen.
        if (level == last_level) serve_a_meal(game);
    }
    fmt::print("{} meals to level {}\n", meals, last_level);

    int payments = 0;
    for (int level = 1; level < last_level; ++level) payments += kLevelOrder[level - 1].progress_rate;
    EXPECT_EQ(meals, payments);
    for (const int decoration : get_progress_food_decoration_id_array(last_level)) {
        EXPECT_THAT(seen, HoldsPicture(fmt::format("decorations/decoration_{}.png", decoration)));
    }
    constexpr const char* kFurniture[] = {"balloon", "paint", "mole/", "scent/"};
    for (const Furniture piece : get_progress_furniture_img_array(last_level)) {
        EXPECT_THAT(seen, testing::Contains(testing::HasSubstr(kFurniture[static_cast<int>(piece) - 1])));
    }
    if (last_level == kLastLevel) {
        EXPECT_EQ(eaten.size(), std::size_t{kFoodCount});
    }
}

// What is held while the title has just come up.
struct Holdings {
    Engine::Census census;
    std::size_t heap;
};

Holdings holdings_on_title(Game& game) {
    return_to_restaurant(game);
    game.tap("buttons/home.png");
    EXPECT_TRUE(game.wait_until([&] { return game.scene() == "scene_menu"; }));
    game.wait(1s);
    game.forget();
    const auto heap = mallinfo2();
    return {game.engine().census(), heap.uordblks + heap.hblkhd};
}

TEST(WholeGame, HoldsNoMoreAfterManyMealsThanAfterTheFirstFew) {
    // For the graphics driver's caches, and lists that have grown to their working size.
    constexpr std::size_t kHeapSlack = 2 << 20;
    // The software graphics driver keeps a frame's worth of memory, nearly 2 MB, for every frame that its own
    // threads have not finished drawing when the next begins: more of them the busier the machine. Drawn on the
    // game's thread, what it holds depends on what is drawn alone.
    setenv("LP_NUM_THREADS", "0", 1);
    Game game(full_house(trial_size(1, kLastLevel - 4)));
    for (int food = 1; food <= kFoodCount; ++food) {
        game.enter(cooking_scene_name(static_cast<Food>(food)));
        game.screenshot();
    }
    const auto after_meals = [&](int count) {
        for (int meal = 0; meal < count; ++meal) serve_a_meal(game);
        return holdings_on_title(game);
    };
    const Holdings early = after_meals(trial_size(3, 60));
    const Holdings late = after_meals(trial_size(6, 200));
    fmt::print("The heap went from {} to {} KB\n", early.heap >> 10, late.heap >> 10);
    EXPECT_LE(late.census.nodes, early.census.nodes);
    EXPECT_LE(late.census.tweens, early.census.tweens);
    EXPECT_LE(late.census.timers, early.census.timers);
    EXPECT_LE(late.census.listeners, early.census.listeners);
    EXPECT_LE(late.census.texture_bytes, early.census.texture_bytes);
    EXPECT_LE(late.heap, early.heap + kHeapSlack);
}

}  // namespace
}  // namespace nuffo
