#pragma once

#include <optional>

#include "engine/core/time.h"

namespace nuffo {

class Engine;
class Window;
struct WindowEvent;

// Feeds the engine the window's events, ticks it sixty times a second and shows its picture, until the window
// closes or the game asks to end. While the window is minimised it sleeps.
void run_in_window(Engine& engine, Window& window);

// The stretch of the frame clock that a tick stands for.
struct TickSpan {
    Millis start;
    Millis end;
};

// Hands the engine one event of the window. A touch is dated in the next tick as it lies in the span that the tick
// stands for; without one, by the order of the touches of that tick.
void feed(Engine& engine, const WindowEvent& event, std::optional<TickSpan> span = {});

}  // namespace nuffo
