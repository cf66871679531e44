#include "engine/window_loop.h"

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

}  // namespace

void feed(Engine& engine, const WindowEvent& event) {
    using enum WindowEvent::Type;
    const Vec2 point = engine.renderer().to_content({event.x, event.y});
    switch (event.type) {
        case pressed: return engine.queue_touch(Touch::Phase::began, point);
        case dragged: return engine.queue_touch(Touch::Phase::moved, point);
        case released: return engine.queue_touch(Touch::Phase::ended, point);
        case pointer_lost: return engine.queue_touch(Touch::Phase::cancelled, point);
        case key_down:
        case key_up: return engine.queue_key({event.key, event.type == key_down});
        case minimised: return engine.send_system_event(SystemEvent::Type::suspend);
        case restored: return engine.send_system_event(SystemEvent::Type::resume);
        case closed: return engine.request_exit();
    }
}

void run_in_window(Engine& engine, Window& window) {
    Millis next_tick = engine.frame_clock();
    while (!engine.exit_requested()) {
        if (const auto event = window.next_event(engine.suspended())) {
            feed(engine, *event);
            continue;
        }
        const Millis now = engine.frame_clock();
        if (next_tick > now + kSlack) {
            std::this_thread::sleep_for(next_tick - now);
            continue;
        }
        next_tick = std::max(next_tick, now - kTick * (kMostTicksAFrame - 1));
        for (; next_tick <= now + kSlack; next_tick += kTick) engine.tick();
        engine.renderer().present();
        engine.renderer().warm_up();
    }
}

}  // namespace nuffo
