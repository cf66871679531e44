#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/display/inventory.h"
#include "engine/engine.h"
#include "platform/bitmap.h"

namespace nuffo {

// A new, empty folder that is removed at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

// Pictures are read ahead on threads of their own, which a busy machine may keep waiting for long: `step` is
// repeated, on the world's clock, until `done` holds, for as long as that may take.
bool repeat_until(const std::function<void()>& step, const std::function<bool()>& done);

// An engine on a virtual clock, with a finger to touch it and eyes and ears to follow it.
class Driver {
public:
    // Without `options.data` it gets a scratch folder of its own. With a window it draws into that, and
    // still keeps the journal.
    explicit Driver(Options options = {}, Window* window = nullptr);
    virtual ~Driver();

    Engine& engine() { return engine_; }
    Group& stage() { return engine_.stage(); }

    // Runs after every tick, outside the engine: it may throw to break a script off.
    Callback after_tick;

    virtual void tick() {
        engine_.tick();
        if (after_tick) after_tick();
    }
    void wait(Millis time);
    // Runs until `done` holds; false when `patience` runs out first.
    bool wait_until(const std::function<bool()>& done, Millis patience = 10s);

    // Each of these is followed by one tick.
    void down(Vec2 point) { touch(Touch::Phase::began, point); }
    void move(Vec2 point) { touch(Touch::Phase::moved, point); }
    void up(Vec2 point) { touch(Touch::Phase::ended, point); }
    void up() { up(finger_); }
    void back();
    void suspend();
    void resume();

    void tap(Vec2 point);
    // Taps the middle of what `find` finds; throws when it is not there.
    void tap(std::string_view name) { tap(centre_of(name)); }
    // Moves the finger, which is down, in a straight line.
    void slide(Vec2 to, Millis time = 200ms);
    void drag(Vec2 from, Vec2 to, Millis time = 200ms);

    std::vector<Shown> shown() { return list_shown(engine_.stage()); }
    // The visible pictures whose file ends in `name`, and texts that are `name`, back to front.
    std::vector<Shown> find_all(std::string_view name);
    // The foremost of them whose middle is on the screen.
    std::optional<Shown> find(std::string_view name);
    bool sees(std::string_view name) { return find(name).has_value(); }
    Vec2 centre_of(std::string_view name);
    const std::string& scene();

    Bitmap screenshot();
    bool shot(const Path& file) { return save_png(screenshot(), file); }
    Pixel pixel(Vec2 point);

    // The journal's entries, or their names, of one kind since launch or the last `forget`.
    std::vector<Journal::Entry> entries(std::string_view kind);
    std::vector<std::string> names(std::string_view kind);
    int times_heard(std::string_view sound);
    bool heard(std::string_view sound) { return times_heard(sound) > 0; }
    // The sounds that have a channel now.
    std::vector<std::string> playing();
    void forget();
    // Errors and missing resources since the last call; `forget` does not hide them.
    std::vector<std::string> take_faults();

protected:
    // How a touch reaches the engine, which then ticks.
    virtual void send_touch(Touch::Phase phase, Vec2 point) { engine_.queue_touch(phase, point); }

private:
    void touch(Touch::Phase phase, Vec2 point);
    void gather_faults();

    std::optional<ScratchFolder> scratch_;
    Engine engine_;
    Vec2 finger_;
    Millis owed_{};
    std::vector<std::string> faults_;
    std::size_t entries_checked_ = 0;
};

}  // namespace nuffo
