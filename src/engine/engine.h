#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event_bus.h"
#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/display/screen.h"
#include "platform/journal.h"

namespace nuffo {

class Audio;
class NetworkRequests;
class Particles;
class Renderer;
class Scenes;
class Scheduler;
class Textures;
class TouchRouter;
struct EngineSetup;
struct Folders;
struct SystemFacts;

// One running game's world: its clock, screen, sound and everything that calls back. Whoever drives it (the
// window's loop, or the test harness) feeds it input and calls `tick` sixty times for each second.
class Engine {
public:
    struct Census {
        int nodes = 0;
        int tweens = 0;
        int timers = 0;
        int listeners = 0;
        std::size_t texture_bytes = 0;
    };

    explicit Engine(EngineSetup setup);
    ~Engine();

    // The root of the display tree. The scenes lie at its back, so what is added to it covers them.
    Group& stage() const { return *stage_; }
    Screen& screen() { return screen_; }
    Color background = kBlack;
    // How physics is drawn: as the game looks, or with the outlines of its bodies over that.
    enum class PhysicsDrawing { normal, hybrid };
    PhysicsDrawing physics_drawing = PhysicsDrawing::normal;

    Scenes& scenes() const { return *scenes_; }
    Audio& audio() const { return *audio_; }
    Particles& particles() const { return *particles_; }
    NetworkRequests& network() const { return *network_; }
    Textures& textures() const { return *textures_; }
    Effects& effects() { return effects_; }
    EventBus& events() { return events_; }
    Random& random() { return random_; }
    // Chance for what must tell one install from another, such as its identifier, apart from the game's own: the
    // system's random source, or on a set calendar a sequence of its own from the seed, so that a run replays.
    std::uint64_t unique_bits();
    Journal& journal() { return journal_; }
    const Folders& folders() const;
    const SystemFacts& system() const;

    // The game's own context, for the game's nodes to find without each being handed it.
    template <class Context>
    void set_host(Context& context) {
        host_ = &context;
    }
    template <class Context>
    Context& host() const {
        return *std::any_cast<Context*>(host_);
    }

    // Game time since launch. It stands still while suspended.
    Millis now() const { return Millis(1000.0 * static_cast<double>(ticks_) / kTicksPerSecond); }
    // The calendar, in seconds since 1970.
    std::int64_t unix_time() const;
    // The system's clock since launch. Unlike game time it goes on while suspended.
    Millis system_clock() const;
    // A clock that shows how long frames really take; game time when there is no window.
    Millis frame_clock() const;

    // Opens a web or store address, and refuses anything else.
    bool open_url(const std::string& address);
    // Opens a page among the resources.
    bool open_page(const std::string& resource);
    // Answers on the next tick with the colour that the screen has at a point.
    Handle sample_color(Owner& owner, Vec2 point, std::function<void(Color)> answer);

    Node* focus() const;
    void clear_focus();
    // Ends the running touch: whoever has the focus hears "cancelled" now, and the finger is ignored until it lifts.
    void cancel_touch();

    // Runs a callback; an exception from it is reported, and goes no further.
    template <class Function>
    void dispatch(std::string_view where, Function&& function) {
        try {
            function();
        } catch (...) {
            report_current_exception(where);
        }
    }
    // Journals an error and sends an ErrorEvent.
    void report_error(const std::string& message, std::string_view where = {});
    void report_missing(std::string_view resource);

    void request_exit() { exit_requested_ = true; }
    bool exit_requested() const { return exit_requested_; }
    Census census() const;

    // A scene that has come waits to be shown, where the player sees the frames: until one of it is drawn, game time
    // stands still, touches and keys are dropped, and the sounds that start wait to be heard. So its time, its opening
    // and its first touch all start when the child first sees it, however long its first frame takes. So does the
    // stage that the game shows as it starts, before any scene.
    bool waits_to_be_shown() const { return unshown_ && frames_seen_; }
    // For the renderer: it draws frames for the player to see from now on.
    void frames_are_seen() { frames_seen_ = true; }
    // For the renderer: a frame of the whole stage has been drawn, so that the scene has been shown.
    void stage_drawn();
    // For the renderer, while a scene waits to be shown: calls `look` with the stage as the tweens that started with
    // it, its opening, will have moved it at each tick from now on, for no longer than `longest`, and puts it back
    // after each. Says when the opening ends.
    Millis foresee_opening(Millis longest, const std::function<void()>& look);

    // For the driver. Input waits for the next tick; the rest takes effect at once. A touch may say how long
    // before the next tick it happened.
    void queue_touch(Touch::Phase phase, Vec2 position, std::optional<Millis> early = {});
    void queue_key(KeyEvent event);
    void send_system_event(SystemEvent::Type type);
    bool suspended() const { return suspended_; }
    // While suspended only the calendar moves on.
    void tick();
    Renderer& renderer();
    // Sends the exit event, and then destroys the scene and everything else on the stage.
    void shut_down();

private:
    friend class Group;
    friend class Node;
    friend class Owner;

    void report_current_exception(std::string_view where);
    void deliver_keys();
    // Carries out a change of scene that was asked for; a finger held through it is let go, where frames are seen.
    void change_scene();
    void stand_still();
    void drop_input();
    void collect_garbage();

    std::unique_ptr<EngineSetup> setup_;
    std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
    std::int64_t ticks_ = 0;
    // Ticks in which game time stood still: suspended, or while a scene waited to be shown.
    std::int64_t ticks_stood_ = 0;
    bool suspended_ = false;
    bool frames_seen_ = false;
    // What the game shows first, as a launch picture, waits to be shown as a scene that has come does.
    bool unshown_ = true;
    bool exit_requested_ = false;
    bool reporting_error_ = false;
    std::any host_;
    Screen screen_;
    Random random_;
    Random unique_random_;
    Journal journal_;
    Effects effects_;
    EventBus events_{*this};
    std::vector<KeyEvent> keys_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<NetworkRequests> network_;
    std::unique_ptr<Particles> particles_;
    std::vector<std::unique_ptr<Node>> ended_;
    std::unique_ptr<Group> stage_;
    std::unique_ptr<Scenes> scenes_;
};

}  // namespace nuffo
