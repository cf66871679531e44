// Plays every scene at 1280 x 720 and prints what it costs. The unit is one plain blended full-screen layer,
// measured just before and after each scene, since the machine may be busier at one time than another. An argument
// keeps to the scenes whose name holds it; "start-up" to the time the title takes to come up. "window" serves a
// meal in a real window instead, with the sound device, drawing every frame, and prints the peak memory of that.
// "flings" goes along the restaurant in a real window, on a clock that keeps to the world's, by flings both ways and
// by the buttons that send the view far, and prints how long the screen stood still at most while the view moved.
// "full-house DIR" writes the save of a game with every table full into the data folder DIR, for the game to open;
// "order DIR DISH" one in which a guest waits for that dish (1 to 15), its order taken.

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

#include "app/options.h"
#include "engine/display/texture.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "foundation/session.h"
#include "foundation/settings.h"
#include "platform/files.h"
#include "platform/window.h"
#include "restaurant/places.h"
#include "support/cook.h"
#include "support/player.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

// Drawing every frame would only make the run longer.
constexpr int kTicksPerDrawnFrame = 3;

template <class Work>
Millis time_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Millis percentile(std::vector<Millis> times, double share) {
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(share * static_cast<double>(times.size() - 1)));
}

long peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

Millis cost_of_a_layer() {
    constexpr int kLayers = 6;
    Driver driver;
    for (int i = 0; i < kLayers; ++i) {
        const Vec2 size = driver.engine().screen().whole.size();
        driver.stage().add_picture("images/ui/splash_screen/bg.png", size, kContentCentre).alpha = 0.5;
    }
    std::vector<Millis> times(60);
    for (Millis& time : times) time = time_of([&] { driver.engine().renderer().draw_unseen(); });
    return percentile(times, 0.5) / kLayers;
}

// A game that draws as it would in a window, loading in the background between frames as a window does, and keeps
// the time that its frames take.
class TimedGame : public Game {
public:
    explicit TimedGame(const Session& saved) : Game(saved) {
        engine().textures().set_patience(0ms);  // no tick waits for a picture being saved
        engine().renderer().draw_unseen();
    }

    void tick() override {
        const std::string before = scene();
        const Millis logic = time_of([this] { Game::tick(); });
        if (scene() != before) {
            frames.clear();
            logic_time = {};
            ticks = 0;
            entry = logic + draw();
        } else if (logic_time += logic; ++ticks % kTicksPerDrawnFrame == 0) {
            frames.push_back(logic + draw());
            most_texture_bytes = std::max(most_texture_bytes, engine().textures().bytes());
        }
    }

    // All since the last change of scene.
    Millis entry{};
    Millis logic_time{};
    int ticks = 0;
    std::vector<Millis> frames;
    // Over the whole game.
    std::size_t most_texture_bytes = 0;

private:
    Millis draw() {
        return time_of([this] {
            engine().renderer().draw_unseen();
            engine().renderer().warm_up();
        });
    }
};

class Table {
public:
    explicit Table(std::string filter) : filter_(std::move(filter)) {
        const Millis layer = cost_of_a_layer();
        fmt::print("One layer takes {:.2f} ms; an empty window with one picture takes {} MB.\n\n", layer.count(),
                   peak_megabytes());
        fmt::print("{:<22}{:>14}{:>14}{:>10}{:>14}{:>10}{:>10}{:>12}{:>10}\n", "scene", "median frame", "99 in 100",
                   "in ms", "logic speed", "entry", "layer", "textures", "peak");
    }

    void add(const std::string& name, const Session& saved, const std::function<void(TimedGame&)>& play) const {
        if (name.find(filter_) == name.npos) return;
        const Millis before = cost_of_a_layer();
        TimedGame game(saved);
        play(game);
        const Millis layer = (before + cost_of_a_layer()) / 2;
        const Millis slow = percentile(game.frames, 0.99);
        fmt::print("{:<22}{:>7.1f} layers{:>7.1f} layers{:>10.1f}{:>12.0f} x{:>7.0f} ms{:>7.2f} ms{:>9} MB{:>7} MB\n",
                   name, percentile(game.frames, 0.5) / layer, slow / layer, slow.count(),
                   kTick * game.ticks / game.logic_time, game.entry.count(), layer.count(),
                   game.most_texture_bytes >> 20, peak_megabytes());
        std::fflush(stdout);
    }

private:
    std::string filter_;
};

// Goes along the whole strip, and then stays where frames cost most. Gives what the textures take there.
std::size_t watch_busiest_view(TimedGame& game) {
    open_restaurant(game);
    const auto watch = [&](double x, Millis time) {
        scroll_to(game, x);
        game.frames.clear();
        game.wait(time);
        return percentile(game.frames, 0.5);
    };
    scroll_to(game, -1e4);
    std::pair<Millis, double> busiest{};
    for (double x = view_centre(game); x < view_centre(game) + 300; x += 250) {
        busiest = std::max(busiest, {watch(x, 500ms), x});
    }
    watch(busiest.second, 15s);
    return game.engine().census().texture_bytes;
}

// From the launch to the title shown and taking touches, less start-up's own wait, as in a window: what is done
// during the wait is hidden by it, and each frame after it lasts at least a tick.
Millis title_start_up() {
    Millis past_the_wait{};
    std::optional<Game> game;
    past_the_wait += time_of([&] {
        game.emplace(Session{});
        game->engine().renderer().draw_unseen();
    });
    Renderer& renderer = game->engine().renderer();
    const Millis launch = game->engine().now();
    while (game->scene() != "scene_menu" || game->engine().scenes().fading()) {
        const Millis frame = time_of([&] {
            game->tick();
            renderer.draw_unseen();
            renderer.warm_up();
        });
        if (game->engine().now() - launch >= kStartDelay) past_the_wait += std::max(frame, kTick);
    }
    return past_the_wait;
}

// As the game runs in its window: each tick is followed by a frame shown there.
class WindowedGame : public Game {
public:
    WindowedGame(Window& window, const Session& saved) : Game(saved, {}, &window) {}

    void tick() override {
        const std::string before = scene();
        Game::tick();
        engine().renderer().present();
        engine().renderer().warm_up();
        if (scene() != before && !before.empty()) peaks.emplace_back(before, peak_megabytes());
    }

    // The peak memory up to the end of each scene.
    std::vector<std::pair<std::string, long>> peaks;
};

void measure_window() {
    const auto window = Window::open("Nuffo Restaurant", 1280, 720, false);
    WindowedGame game(*window, full_house(3));
    const OrderId served = serve_a_meal(game);
    for (const auto& [scene, peak] : game.peaks) fmt::print("Up to the end of {}: {} MiB.\n", scene, peak);
    fmt::print("A meal served in a window of {} x {}, cooked in {}: peak memory {} MiB.\n", window->size().width,
               window->size().height, cooking_scene_name(served.food), peak_megabytes());
}

// As the game runs in its window: the ticks that are due on the world's clock, then a frame shown, each kept with
// where the restaurant's view was.
class PacedGame : public Game {
public:
    using Clock = std::chrono::steady_clock;
    struct Frame {
        Clock::time_point shown;
        double view_x;
    };

    PacedGame(Window& window, const Session& saved) : Game(saved, {}, &window) {}

    void tick() override {
        if (due_ > Clock::now()) std::this_thread::sleep_until(due_);
        Game::tick();
        // After a longer stall it slows down instead of leaping ahead, as the window's loop does.
        const auto tick = std::chrono::round<Clock::duration>(kTick);
        due_ = std::max(due_ + tick, Clock::now() - tick * (kMostTicksAFrame - 1));
        if (due_ < Clock::now()) return;
        engine().renderer().present();
        engine().renderer().warm_up();
        if (scene() == "scene_main") frames.push_back({Clock::now(), view_centre(*this)});
        if (frames.size() % kFramesACount == 0)
            most_texture_bytes = std::max(most_texture_bytes, engine().textures().bytes());
    }

    std::vector<Frame> frames;
    std::size_t most_texture_bytes = 0;

private:
    static constexpr int kMostTicksAFrame = 5;
    static constexpr std::size_t kFramesACount = 10;
    Clock::time_point due_ = Clock::now();
};

// The longest time between two frames shown while the view moved, from the touch that moved it until it came to
// rest.
Millis longest_stillness(PacedGame& game, const std::function<void()>& move) {
    constexpr std::size_t kFramesAtRest = 30;
    game.frames.clear();
    move();
    const auto at_rest = [&] {
        const auto& frames = game.frames;
        return frames.size() > kFramesAtRest &&
               std::all_of(frames.end() - kFramesAtRest, frames.end(),
                           [&](const auto& frame) { return frame.view_x == frames.back().view_x; });
    };
    game.wait_until(at_rest, 15s);
    Millis longest{};
    for (std::size_t i = 1; i + kFramesAtRest < game.frames.size(); ++i)
        longest = std::max(longest, Millis(game.frames[i].shown - game.frames[i - 1].shown));
    return longest;
}

void measure_flings() {
    const auto window = Window::open("Nuffo Restaurant", 1280, 720, false);
    PacedGame game(*window, full_house(kLastLevel - 1));
    open_restaurant(game);
    const Rect view = game.engine().screen().area;
    const double width = view.width();
    scroll_to(game, 0);
    game.wait(2s);

    // A quick flick under the ceiling, where only the world takes touches, sends the view a long way.
    const auto fling = [&](double way) {
        const Vec2 from{kContentCentre.x + way / 2, view.top + 3};
        game.down(from);
        game.slide(from - Vec2{way, 0}, 80ms);
        game.up();
    };
    const auto along = [&](double way, double end) {
        Millis longest{};
        for (int flings = 0; flings < 8 && std::abs(view_centre(game) - end) > 1; ++flings)
            longest = std::max(longest, longest_stillness(game, [&] { fling(way); }));
        return longest;
    };
    const Millis right = along(200, kWorldWidth - width / 2);
    const Millis left = along(-200, width / 2);

    Millis jumps{};
    for (int round = 0; round < 3; ++round) {
        for (const char* button : {"ui/buttons/bar.png", "ui/buttons/cloud.png"}) {
            if (!game.sees(button)) continue;
            jumps = std::max(jumps, longest_stillness(game, [&] { game.tap(button); }));
        }
        scroll_to(game, round % 2 ? 0 : kWorldWidth);
    }

    const auto faults = game.take_faults();
    fmt::print(
        "Flings along the restaurant in a window of {} x {}: the screen stood still at most {:.0f} ms going right, "
        "{:.0f} ms going left, {:.0f} ms on the buttons' jumps; {}; textures at most {} MB; peak memory {} MiB.\n",
        window->size().width, window->size().height, right.count(), left.count(), jumps.count(),
        faults.empty() ? "nothing missing" : fmt::format("{} missing or failed", faults.size()),
        game.most_texture_bytes >> 20, peak_megabytes());
    for (const std::string& fault : faults) fmt::print("  {}\n", fault);
}

void write_save(const Path& data, const Session& session) {
    const Path documents = engine_setup_for({.data = data}).folders.documents;
    if (!write_file(documents / Settings{}.session_data_file, encode_session(session))) {
        throw std::runtime_error("Cannot write the save in " + documents.string());
    }
}

void measure(const std::string& filter) {
    if (filter == "window") return measure_window();
    if (filter == "flings") return measure_flings();
    const Table table(filter);
    table.add("title", {}, [](TimedGame& game) { game.wait(15s); });
    table.add("map", full_house(kLastLevel - 1), [](TimedGame& game) {
        game.enter("scene_map_new");
        for (int i = 0; i < 4; ++i) {
            game.wait(3s);
            game.drag({100, 300}, {300, 300}, 150ms);
        }
    });
    std::optional<std::size_t> busiest_textures;
    table.add("restaurant, busiest", full_house(kLastLevel - 1),
              [&](TimedGame& game) { busiest_textures = watch_busiest_view(game); });
    for (int number = 1; number <= kFoodCount; ++number) {
        const OrderId dish{static_cast<Food>(number), 1};
        table.add(cooking_scene_name(dish.food), session_with_order(dish), [dish](TimedGame& game) {
            enter_kitchen(game, dish.food);
            pick_variant(game, dish);
            follow_recipe(game, dish.food);
            decorate(game, decor::kSpoon, {});
            ring_bell(game);
        });
    }
    if (std::string_view("start-up").find(filter) != std::string_view::npos)
        fmt::print("\nThe title is up {:.0f} ms after start-up's own wait.\n", title_start_up().count());
    if (busiest_textures)
        fmt::print("\nTextures in the busiest view of the restaurant: {} MB.\n", *busiest_textures >> 20);
    fmt::print("\nPeak memory: {} MB.\n", peak_megabytes());
}

}  // namespace
}  // namespace nuffo

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "full-house" && argc == 3) {
        nuffo::write_save(argv[2], nuffo::full_house(nuffo::kLastLevel - 1));
    } else if (mode == "order" && argc == 4) {
        const int dish = std::atoi(argv[3]);
        if (dish < 1 || dish > nuffo::kFoodCount) {
            fmt::print(stderr, "A dish is a number from 1 to {}\n", nuffo::kFoodCount);
            return 2;
        }
        nuffo::write_save(argv[2], nuffo::session_with_order({static_cast<nuffo::Food>(dish), 1}));
    } else {
        nuffo::measure(mode);
    }
}
