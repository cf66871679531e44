#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"

struct SDL_Window;

namespace nuffo {

// Something that the user did to the window.
struct WindowEvent {
    enum class Type { pressed, dragged, released, pointer_lost, key_down, key_up, minimised, restored, closed };

    Type type;
    double x = 0;  // in shares of the window's size
    double y = 0;
    std::string key{};                             // in lower case; Escape is "back"
    std::chrono::steady_clock::time_point time{};  // when it happened, as nearly as the system tells
};

// The game's window, with its OpenGL ES 2 context. The left mouse button and the first finger are the pointer.
class Window {
public:
    // Throws when there is no display, or no OpenGL ES 2.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, bool fullscreen);
    // A context for drawing into textures, which needs no display.
    static std::unique_ptr<Window> unseen();
    Window(const Window&) = delete;
    ~Window();

    // In pixels.
    BitmapSize size() const;
    void make_current();
    void present();

    // Nothing when no event is waiting, unless `wait` says to sleep until there is one.
    std::optional<WindowEvent> next_event(bool wait);

private:
    Window(const std::string& title, int width, int height, unsigned flags);
    // Takes all that SDL has, in one pump.
    void take_events(bool wait);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // When the X server's last event happened, for the event of SDL that comes of it.
    std::optional<std::chrono::steady_clock::time_point> stamped_;
    // What the last pump brought that has not been handed out, and when it was.
    std::deque<WindowEvent> taken_;
    std::chrono::steady_clock::time_point pumped_ = std::chrono::steady_clock::now();
};

}  // namespace nuffo
