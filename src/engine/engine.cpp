#include "engine/engine.h"

#include <cstdio>
#include <random>

#include "engine/audio/audio.h"
#include "engine/display/texture.h"
#include "engine/input/touch_router.h"
#include "engine/motion/scheduler.h"
#include "engine/network/network.h"
#include "engine/particles/particles.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/setup.h"
#include "platform/address.h"
#include "platform/error_stream.h"
#include "platform/opener.h"
#include "platform/speaker.h"

namespace nuffo {
namespace {

// Without a window game time races ahead, so the ticks wait this long for the answer to each request.
constexpr auto kPatienceWithoutWindow = 250ms;
// A picture is written on a thread of its own, which a busy machine may keep waiting for a while that game time races
// through. Writing always ends, so the ticks wait for it much longer.
constexpr auto kWritingPatienceWithoutWindow = 30s;

void count_nodes(const Node& node, Engine::Census& census) {
    ++census.nodes;
    census.listeners += node.takes_touch();
    if (const Group* group = node.as_group()) {
        for (const Node* child : group->children()) count_nodes(*child, census);
    }
}

}  // namespace

Engine::Engine(EngineSetup setup)
    : setup_(std::make_unique<EngineSetup>(std::move(setup))),
      screen_(Screen::for_window(setup_->width, setup_->height)),
      random_(setup_->seed),
      unique_random_(setup_->seed ^ 0x6a09e667f3bcc909),
      textures_(std::make_unique<Textures>(*this, setup_->window ? 0ms : kWritingPatienceWithoutWindow)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      touches_(std::make_unique<TouchRouter>(*this)),
      audio_(std::make_unique<Audio>(*this, setup_->window ? Speaker::open(Audio::kChannels) : nullptr)),
      network_(std::make_unique<NetworkRequests>(*this, setup_->window ? 0ms : kPatienceWithoutWindow)),
      particles_(std::make_unique<Particles>(*this, ~setup_->seed)),
      stage_(new Group(*this)),
      scenes_(std::make_unique<Scenes>(*this)) {
    if (!setup_->window) journal_.open();
}

Engine::~Engine() {
    stage_->destroy();
    collect_garbage();
}

const Folders& Engine::folders() const { return setup_->folders; }

const SystemFacts& Engine::system() const { return setup_->system; }

std::uint64_t Engine::unique_bits() {
    if (setup_->date) return unique_random_.next();
    std::random_device system;
    return std::uint64_t{system()} << 32 | system();
}

std::int64_t Engine::unix_time() const {
    if (setup_->date) return *setup_->date + (ticks_ + ticks_stood_) / kTicksPerSecond;
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Millis Engine::system_clock() const {
    if (setup_->date) return Millis(1000.0 * static_cast<double>(ticks_ + ticks_stood_) / kTicksPerSecond);
    return std::chrono::steady_clock::now() - launched_;
}

Millis Engine::frame_clock() const {
    return setup_->window ? Millis(std::chrono::steady_clock::now().time_since_epoch()) : now();
}

bool Engine::open_url(const std::string& address) {
    if (!is_web_or_store_address(address)) return false;
    journal_.record("url", address);
    return !setup_->window || open_in_browser(address);
}

bool Engine::open_page(const std::string& resource) {
    const Path page = folders().resource / resource;
    if (!file_exists(page)) {
        report_missing(resource);
        return false;
    }
    journal_.record("url", "file://" + page.string());
    return !setup_->window || open_local_page(page);
}

Handle Engine::sample_color(Owner& owner, Vec2 point, std::function<void(Color)> answer) {
    return owner.next_tick([this, point, answer = std::move(answer)] { answer(renderer().sample(point)); });
}

Node* Engine::focus() const { return touches_->focus.get(); }

void Engine::clear_focus() { touches_->focus = nullptr; }

void Engine::cancel_touch() { touches_->cancel(); }

void Engine::report_error(const std::string& message, std::string_view where) {
    print_error("Error in \"{}\": {}\n", where, message);
    journal_.record("error", message);
    if (std::exchange(reporting_error_, true)) return;
    events_.emit(ErrorEvent{message, std::string(where)});
    reporting_error_ = false;
}

void Engine::report_current_exception(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        report_error(error.what(), where);
    } catch (...) {
        report_error("An unknown exception", where);
    }
}

void Engine::report_missing(std::string_view resource) {
    print_error("Missing: {}\n", resource);
    journal_.record("missing", resource);
}

Engine::Census Engine::census() const {
    Census census{.tweens = scheduler_->count(Binding::Kind::tween),
                  .timers = scheduler_->count(Binding::Kind::timer),
                  .listeners = events_.count(),
                  .texture_bytes = textures_->bytes()};
    count_nodes(*stage_, census);
    return census;
}

void Engine::queue_touch(Touch::Phase phase, Vec2 position, std::optional<Millis> early) {
    if (!suspended_) touches_->queue(phase, position, early);
}

void Engine::queue_key(KeyEvent event) {
    if (!suspended_) keys_.push_back(std::move(event));
}

void Engine::send_system_event(SystemEvent::Type type) {
    using enum SystemEvent::Type;
    if (type == suspend || type == resume) {
        if (suspended_ == (type == suspend)) return;
        cancel_touch();
        suspended_ = type == suspend;
        audio_->set_suspended(suspended_);
    }
    events_.emit(SystemEvent{type});
}

void Engine::tick() {
    if (suspended_) {
        ++ticks_stood_;
        return;
    }
    // A scene that waits to be shown may send the game on before it is seen: the next one comes in a tick of its own.
    if (waits_to_be_shown() && !scenes_->request_) return stand_still();
    ++ticks_;
    journal_.set_time(now().count());
    if (waits_to_be_shown()) {
        drop_input();
    } else {
        touches_->deliver_queued();
        deliver_keys();
    }
    // A scene comes only here, so that its first frame shows it as the rest of the tick leaves it, its figures posed
    // and placed by their per-tick listeners: what it starts itself, tweens and timers, moves first on the next tick,
    // and the sounds that it starts wait, so that its opening begins when that frame is seen. Asked for later in the
    // tick, it comes at the start of the next.
    change_scene();
    network_->tick();
    audio_->tick();
    scheduler_->tick();
    events_.emit(TickEvent{});
    particles_->tick();
    collect_garbage();
}

// While a scene waits to be shown, only the sounds that play on are heard, so their time goes on.
void Engine::stand_still() {
    ++ticks_stood_;
    drop_input();
    audio_->tick();
    collect_garbage();
}

// What the child touches while a scene waits to be shown was meant for the picture before it, which is gone: it is
// dropped, and a finger that comes down then is heard of only once it has lifted.
void Engine::drop_input() {
    touches_->drop_queued();
    keys_.clear();
}

void Engine::change_scene() {
    if (!scenes_->request_) return;
    if (frames_seen_) touches_->cancel();
    unshown_ = true;
    audio_->hold_new_sounds(frames_seen_);
    scenes_->carry_out_request();
}

Millis Engine::foresee_opening(Millis longest, const std::function<void()>& look) {
    return scheduler_->foresee(longest, look);
}

void Engine::stage_drawn() {
    if (std::exchange(unshown_, false)) audio_->hold_new_sounds(false);
}

void Engine::deliver_keys() {
    for (const KeyEvent& event : std::exchange(keys_, {})) {
        if (!events_.emit(event, KeyEvent::kModalName)) events_.emit(event);
    }
}

// Parents go before their children, as an object goes before its members.
void Engine::collect_garbage() {
    scheduler_->sweep();
    events_.sweep();
    while (!ended_.empty()) {
        const auto node = std::move(ended_.back());
        ended_.pop_back();
    }
}

Renderer& Engine::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(*this, setup_->window);
    return *renderer_;
}

void Engine::shut_down() {
    send_system_event(SystemEvent::Type::exit);
    scenes_->close();
    stage_->clear();
    collect_garbage();
}

}  // namespace nuffo
