/*
 * Adds the rules of a test to the driver: a fault that nobody has taken fails the test when its
 * engine or game is destroyed. It also puts a saved session in place for start-up, writes pictures
 * on request, and plays with the frames that a player would see.
 */
#include "support/game.h"

#include <cstdlib>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "services/restore_prompt.h"

// The graphics driver keeps some memory for good, and so does the desktop bus that a real window opens.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL\nleak:libdbus\n";
}

namespace nuffo {
namespace {

void expect_no_faults(Driver& driver) {
    for (const std::string& fault : driver.take_faults()) ADD_FAILURE() << fault;
}

}  // namespace

// The check stands in the derived destructor because the base still has its engine and journal
// then.
TestEngine::~TestEngine() { expect_no_faults(*this); }

// Start-up reads the file only after its first ticks.
Game::Game(const Session& saved, const Options& options, Window* window) : Harness(options, window) {
    write_file(context().session_file(), encode_session(saved));
    create_first_run_file(context());
}

Game::~Game() {
    // Quitting comes first, so that faults journalled during the shut-down count too. The base
    // destructor's own `quit` then does nothing.
    quit();
    expect_no_faults(*this);
}

void SeenGame::tick() {
    if (held_) std::this_thread::sleep_for(kTick);
    const Millis before = engine().now();
    const bool fading = engine().scenes().fading();
    Game::tick();
    // A step counts only if the clock moved during the tick; `held_` is renewed before the counts,
    // so it speaks of this tick's frame.
    const bool faded = fading && engine().now() > before;
    held_ = !engine().renderer().capture_as_seen();
    engine().renderer().warm_up();
    fade_ticks += faded;
    unseen_fade_ticks += faded && held_;
}

namespace {

std::optional<Path> shot_file(const std::string& name) {
    const char* folder = std::getenv("NUFFO_SHOTS");
    if (!folder || !make_folder(folder)) return std::nullopt;
    return Path(folder) / (name + ".png");
}

}  // namespace

void Game::show(const std::string& name) {
    if (const auto file = shot_file(shot_prefix + name)) shot(*file);
}

void Game::show(const Bitmap& picture, const std::string& name) {
    if (const auto file = shot_file(shot_prefix + name)) save_png(picture, *file);
}

std::ostream& operator<<(std::ostream& out, const Vec2& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.top_left() << " to " << Vec2{rect.right, rect.bottom};
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    // The plus turns each byte into an int, which prints as a number and not as a character.
    return out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace nuffo
