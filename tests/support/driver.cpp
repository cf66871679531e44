/*
 * Plays an engine tick by tick, as a user with a finger would, and reads back what it shows and
 * sounds. Input is handed to the engine and followed by a tick, in which it can take effect;
 * waiting is nothing but more ticks. Sight comes from the stage's list of shown things or a
 * captured frame, hearing from the journal and the audio channels. Errors move from the journal
 * into a list of their own, so that clearing the journal loses none.
 */
#include "support/driver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"

namespace nuffo {
namespace {

// Runs while the members are still being built: `scratch` is declared before the engine, so the
// folder is there to be filled in now and is removed only after the engine is gone.
EngineSetup setup_for(Options options, Window* window, std::optional<ScratchFolder>& scratch) {
    if (options.data.empty()) options.data = scratch.emplace().path();
    EngineSetup setup = engine_setup_for(options);
    setup.window = window;
    return setup;
}

// The graphics driver is loaded for the first picture, and unloaded when the window closes. Whatever it
// keeps for its lifetime would then count as a leak, and hide the leaks of the game, so the tests keep every
// library that the game has loaded until the end of the process.
void keep_loaded_libraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing new and only finds what is there, and RTLD_NODELETE pins
            // it. The main program is listed with an empty name, and is skipped.
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "nuffo-XXXXXX";
    // `mkdtemp` writes the name it has chosen over the six X's, so the string holds the real path
    // afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a scratch folder");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Driver::Driver(Options options, Window* window) : engine_(setup_for(std::move(options), window, scratch_)) {
    engine_.journal().open();
}

// The body runs before the members are destroyed, so the libraries are pinned while the engine
// still has them loaded.
Driver::~Driver() { keep_loaded_libraries(); }

void Driver::wait(Millis time) {
    // What does not fit whole ticks is carried to the next call, so that many short waits do not
    // drift. With a tick of 16 ms, a wait of 40 ms makes three ticks and leaves -8 ms; a second
    // one starts from 32 ms and makes two, which is 80 ms in all.
    for (owed_ += time; owed_ >= kTick / 2; owed_ -= kTick) tick();
}

bool repeat_until(const std::function<void()>& step, const std::function<bool()>& done) {
    // The bound is 30 s of real time, unlike that of `wait_until`, which counts ticks. A condition
    // that already holds takes no step.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !done(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
    }
    return true;
}

bool Driver::wait_until(const std::function<bool()>& done, Millis patience) {
    for (; !done(); patience -= kTick) {
        if (patience <= 0ms) return false;
        tick();
    }
    return true;
}

void Driver::touch(Touch::Phase phase, Vec2 point) {
    finger_ = point;
    send_touch(phase, point);
    tick();
}

void Driver::back() {
    for (const bool down : {true, false}) engine_.queue_key({"back", down});
    tick();
}

void Driver::suspend() {
    engine_.send_system_event(SystemEvent::Type::suspend);
    tick();
}

void Driver::resume() {
    engine_.send_system_event(SystemEvent::Type::resume);
    tick();
}

void Driver::tap(Vec2 point) {
    down(point);
    up(point);
}

void Driver::slide(Vec2 to, Millis time) {
    const Vec2 from = finger_;
    const int steps = std::max(1, static_cast<int>(std::lround(time / kTick)));
    // The last step goes to `to` itself, so that rounding in the interpolation cannot leave the
    // finger beside it.
    for (int step = 1; step <= steps; ++step) move(step == steps ? to : lerp(from, to, 1.0 * step / steps));
}

void Driver::drag(Vec2 from, Vec2 to, Millis time) {
    down(from);
    slide(to, time);
    up();
}

std::vector<Shown> Driver::find_all(std::string_view name) {
    std::vector<Shown> found = shown();
    std::erase_if(found, [&](const Shown& one) { return one.is_text ? one.name != name : !one.name.ends_with(name); });
    return found;
}

std::optional<Shown> Driver::find(std::string_view name) {
    std::optional<Shown> foremost;
    for (const Shown& one : find_all(name)) {
        // The list runs from back to front, so the last match to be kept is the foremost.
        if (engine_.screen().area.contains(one.bounds.centre())) foremost = one;
    }
    return foremost;
}

Vec2 Driver::centre_of(std::string_view name) {
    if (const auto found = find(name)) return found->bounds.centre();
    throw std::runtime_error("The screen of \"" + scene() + "\" does not show " + std::string(name));
}

const std::string& Driver::scene() { return engine_.scenes().current_name(); }

Bitmap Driver::screenshot() { return engine_.renderer().capture(); }

Pixel Driver::pixel(Vec2 point) {
    const Screen& screen = engine_.screen();
    const Vec2 at = (point - screen.whole.top_left()) * screen.pixels_per_unit;
    return screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y));
}

std::vector<Journal::Entry> Driver::entries(std::string_view kind) {
    std::vector<Journal::Entry> found;
    for (const Journal::Entry& entry : engine_.journal().entries()) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

std::vector<std::string> Driver::names(std::string_view kind) {
    std::vector<std::string> found;
    for (const Journal::Entry& entry : entries(kind)) found.push_back(entry.name);
    return found;
}

int Driver::times_heard(std::string_view sound) { return static_cast<int>(std::ranges::count(names("sound"), sound)); }

std::vector<std::string> Driver::playing() {
    std::vector<std::string> sounds;
    for (int channel = 1; channel <= Audio::kChannels; ++channel) {
        if (const auto id = engine_.audio().sound_id(channel); !id.empty()) sounds.emplace_back(id);
    }
    return sounds;
}

void Driver::forget() {
    // The faults must be taken out before the journal is emptied, and the index must start again
    // with it, or the next entries would be passed over.
    gather_faults();
    engine_.journal().clear();
    entries_checked_ = 0;
}

void Driver::gather_faults() {
    const auto& all = engine_.journal().entries();
    for (; entries_checked_ < all.size(); ++entries_checked_) {
        const Journal::Entry& entry = all[entries_checked_];
        if (entry.kind == "error" || entry.kind == "missing") faults_.push_back(entry.kind + ": " + entry.name);
    }
}

std::vector<std::string> Driver::take_faults() {
    gather_faults();
    return std::exchange(faults_, {});
}

}  // namespace nuffo
