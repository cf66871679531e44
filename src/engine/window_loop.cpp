#include "engine/window_loop.h"

#include <cmath>
#include <deque>
#include <thread>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace nuffo {
namespace {

// After a longer stall the game slows down instead of leaping ahead.
constexpr int kMostTicksAFrame = 5;
// A display's frames come a little early and late; without this slack some would get two ticks and some none.
constexpr Millis kSlack = 2ms;

bool is_touch(const WindowEvent& event) {
    using enum WindowEvent::Type;
    return event.type == pressed || event.type == dragged || event.type == released || event.type == pointer_lost;
}

}  // namespace

void feed(Engine& engine, const WindowEvent& event, std::optional<TickSpan> span) {
    using enum WindowEvent::Type;
    const Vec2 point = engine.renderer().to_content({event.x, event.y});
    // In a window the frame clock is the steady clock, on which the window's events are stamped.
    const auto early = [&]() -> std::optional<Millis> {
        if (!span) return std::nullopt;
        return kTick * ((span->end - event.time.time_since_epoch()) / (span->end - span->start));
    }();
    switch (event.type) {
        case pressed: return engine.queue_touch(Touch::Phase::began, point, early);
        case dragged: return engine.queue_touch(Touch::Phase::moved, point, early);
        case released: return engine.queue_touch(Touch::Phase::ended, point, early);
        case pointer_lost: return engine.queue_touch(Touch::Phase::cancelled, point, early);
        case key_down:
        case key_up: return engine.queue_key({event.key, event.type == key_down});
        case minimised: return engine.send_system_event(SystemEvent::Type::suspend);
        case restored: return engine.send_system_event(SystemEvent::Type::resume);
        case closed: return engine.request_exit();
    }
}

void run_in_window(Engine& engine, Window& window) {
    Millis next_tick = engine.frame_clock();
    // The touches that came since the last frame, and up to when the frames so far have heard them. The ticks of a
    // frame share the time since the last one, and each hears the touches of its share, in their places in it: so
    // after a slow frame a quick flick keeps its order, and as much of its length as the game time that passed.
    std::deque<WindowEvent> touches;
    Millis heard = next_tick;
    const auto feed_touches = [&](std::optional<TickSpan> span, bool all) {
        while (!touches.empty() && (all || touches.front().time.time_since_epoch() <= span->end)) {
            feed(engine, touches.front(), span);
            touches.pop_front();
        }
    };
    while (!engine.exit_requested()) {
        if (auto event = window.next_event(engine.suspended())) {
            if (is_touch(*event)) {
                touches.push_back(std::move(*event));
                continue;
            }
            feed_touches(std::nullopt, true);
            feed(engine, *event);
            continue;
        }
        const Millis now = engine.frame_clock();
        if (next_tick > now + kSlack) {
            std::this_thread::sleep_for(next_tick - now);
            continue;
        }
        next_tick = std::max(next_tick, now - kTick * (kMostTicksAFrame - 1));
        const int ticks = 1 + static_cast<int>(std::floor((now + kSlack - next_tick) / kTick));
        const Millis share = std::max(now - heard, kTick) / ticks;
        for (int tick = 0; tick < ticks; ++tick) {
            feed_touches(TickSpan{heard + share * tick, heard + share * (tick + 1)}, tick == ticks - 1);
            engine.tick();
        }
        next_tick += kTick * ticks;
        heard = now;
        engine.renderer().present();
        engine.renderer().warm_up();
    }
}

}  // namespace nuffo
