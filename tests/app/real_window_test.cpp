#include <SDL.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/window_loop.h"
#include "platform/window.h"
#include "support/game.h"
#include "support/player.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// How long the window may take to hear what the mouse did: only a hang takes this long, however cold and busy the
// machine is.
constexpr auto kPatience = std::chrono::seconds(60);

// The window's next event, as soon as it comes; nothing once the deadline has passed.
std::optional<WindowEvent> next_before(Window& window, std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto event = window.next_event(false)) return event;
        // The X server shares the cores with the test: it is left them while nothing has come.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// An X server with a screen that nobody sees, for as long as this lives.
class HiddenScreen {
public:
    HiddenScreen() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // also when a sanitizer ends the test at once
            close(ends[0]);
            std::freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(ends[1]), screen = fmt::format("{}x{}x24", kWidth, kHeight);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        std::string number;
        for (char sign; read(ends[0], &sign, 1) == 1 && sign != '\n';) number += sign;
        close(ends[0]);
        if (number.empty()) throw std::runtime_error("Xvfb does not start");
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "none", 1);
    }
    HiddenScreen(const HiddenScreen&) = delete;
    ~HiddenScreen() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_;
};

// The game in a real window, whose finger is the X server's mouse: each touch goes through the server and
// the window's events before the game sees it.
class WindowedGame : public Game {
public:
    WindowedGame(Window& window, const Session& saved)
        : Game(saved, {.width = kWidth, .height = kHeight}, &window), window_(window) {
        // The server drops what the mouse does before the window is up.
        await(WindowEvent::Type::restored);
    }

    // The pixel of the window at a point of the screen.
    Vec2 pixel_of(Vec2 point) {
        const Screen& screen = engine().screen();
        const Vec2 at = (point - screen.whole.top_left()) * screen.pixels_per_unit;
        return {std::clamp(at.x, 0.0, kWidth - 1.0), std::clamp(at.y, 0.0, kHeight - 1.0)};
    }

protected:
    void send_touch(Touch::Phase phase, Vec2 point) override {
        const Vec2 inside = pixel_of(point);
        const int x = static_cast<int>(inside.x);
        const int y = static_cast<int>(inside.y);
        const bool moves_across = std::exchange(x_, x) != x;
        const bool moves = std::exchange(y_, y) != y || moves_across;
        using enum Touch::Phase;
        if (phase == moved && !moves) return;
        const char* button = phase == began ? " mousedown 1" : phase == ended ? " mouseup 1" : "";
        if (std::system(fmt::format("xdotool mousemove {} {}{}", x, y, button).c_str()) != 0) {
            throw std::runtime_error("xdotool fails");
        }
        using enum WindowEvent::Type;
        await(phase == began ? pressed : phase == ended ? released : dragged, inside);
    }

private:
    // Hands the game every event of the window up to one of this type. The mouse can only be where a pixel
    // is: the game gets the pixel's exact point, so that the player's sums come out.
    void await(WindowEvent::Type type, std::optional<Vec2> pixel = {}) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            auto event = next_before(window_, deadline);
            if (!event) throw std::runtime_error("The window hears nothing");
            if (pixel && event->type == type) {
                const Vec2 heard{event->x * kWidth, event->y * kHeight};
                if (std::abs(heard.x - pixel->x) > 1 || std::abs(heard.y - pixel->y) > 1) {
                    throw std::runtime_error("The window hears the mouse elsewhere");
                }
                event->x = pixel->x / kWidth;
                event->y = pixel->y / kHeight;
            }
            feed(engine(), *event);
            if (event->type == type) return;
        }
    }

    Window& window_;
    int x_ = -1;
    int y_ = -1;
};

// The window's next event of a type.
WindowEvent next_of(Window& window, WindowEvent::Type type) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (const auto event = next_before(window, deadline)) {
        if (event->type == type) return *event;
    }
    throw std::runtime_error("The window hears nothing");
}

// After a slow frame the window takes all that the mouse did during it at once, and still tells when each happened.
TEST(RealWindow, EventsTakenTogetherKeepTheTimesAtWhichTheyHappened) {
    const HiddenScreen screen;
    const auto window = Window::open("Nuffo Restaurant", kWidth, kHeight, false);
    WindowedGame game(*window, full_house(3));  // the window as it is played, with the game drawing into it
    const char* flick = "xdotool mousemove 700 20 mousedown 1 sleep 0.05 mousemove 400 20 sleep 0.05 mouseup 1";
    ASSERT_EQ(std::system(flick), 0);
    const auto pressed = next_of(*window, WindowEvent::Type::pressed).time;
    const auto released = next_of(*window, WindowEvent::Type::released).time;
    EXPECT_GE(released - pressed, std::chrono::milliseconds(50));
    EXPECT_LE(released, std::chrono::steady_clock::now());
}

// What SDL puts in its queue for a finger on a touch screen: each touch also as the left button of a mouse of its own,
// and none with a time of its own but that of the pump that took it.
std::vector<SDL_Event> finger_events(Touch::Phase phase, Vec2 pixel) {
    using enum Touch::Phase;
    SDL_Event motion{.type = SDL_MOUSEMOTION};
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.state = phase == moved ? SDL_BUTTON_LMASK : 0;
    motion.motion.x = static_cast<Sint32>(pixel.x);
    motion.motion.y = static_cast<Sint32>(pixel.y);
    SDL_Event button{.type = phase == began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
    button.button.which = SDL_TOUCH_MOUSEID;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = phase == began ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = motion.motion.x;
    button.button.y = motion.motion.y;
    SDL_Event finger{.type = phase == began ? SDL_FINGERDOWN : phase == moved ? SDL_FINGERMOTION : SDL_FINGERUP};
    finger.tfinger.touchId = 1;
    finger.tfinger.x = static_cast<float>(pixel.x / kWidth);
    finger.tfinger.y = static_cast<float>(pixel.y / kHeight);
    finger.tfinger.pressure = phase == ended ? 0 : 1;
    switch (phase) {
        case began: return {motion, button, finger};
        case moved: return {motion, finger};
        default: return {button, finger};
    }
}

// A finger's quick flick that comes in one pump of the window, as it does during a slow frame, glides on, though no
// event of it says when it happened.
TEST(RealWindow, AFingersFlickThatComesInOnePumpGlidesOn) {
    const HiddenScreen screen;
    const auto window = Window::open("Nuffo Restaurant", kWidth, kHeight, false);
    WindowedGame game(*window, full_house(3));
    open_restaurant(game);
    scroll_to(game, 0);
    const double start = view_centre(game);
    constexpr double kWay = 300;

    std::vector<SDL_Event> flick;
    using enum Touch::Phase;
    for (const auto& [phase, x] : {std::pair{began, 390.0}, {moved, 290.0}, {moved, 190.0}, {ended, 90.0}}) {
        std::ranges::copy(finger_events(phase, game.pixel_of({x, 3})), std::back_inserter(flick));
    }
    // The flick comes while the window is played, all of it at once, and the window closes a while after.
    std::jthread finger([&flick] {
        std::this_thread::sleep_for(500ms);
        SDL_PeepEvents(flick.data(), static_cast<int>(flick.size()), SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::this_thread::sleep_for(500ms);
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    run_in_window(game.engine(), *window);
    finger.join();
    game.wait(5100ms);
    EXPECT_GT(view_centre(game) - start, 3 * kWay) << "the view goes on beyond the finger";
}

TEST(RealWindow, ServesAMealToTheMouse) {
    const HiddenScreen screen;
    const auto window = Window::open("Nuffo Restaurant", kWidth, kHeight, false);
    WindowedGame game(*window, full_house(3));  // the window as it is played, with the game drawing into it
    const double progress = game.saved().game_data.current_progress;
    serve_a_meal(game);
    EXPECT_GT(game.saved().game_data.current_progress, progress);
}

}  // namespace
}  // namespace nuffo
