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

// Hands the engine one event of the window. Given when the next tick is due on the frame clock, a touch is dated
// by when it happened; without, by the order of the touches of that tick.
void feed(Engine& engine, const WindowEvent& event, std::optional<Millis> next_tick = {});

}  // namespace nuffo
