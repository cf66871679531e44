#pragma once

namespace nuffo {

class Engine;
class Window;
struct WindowEvent;

// Feeds the engine the window's events, ticks it sixty times a second and shows its picture, until the window
// closes or the game asks to end. While the window is minimised it sleeps.
void run_in_window(Engine& engine, Window& window);

// Hands the engine one event of the window.
void feed(Engine& engine, const WindowEvent& event);

}  // namespace nuffo
