#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nuffo {
namespace {

using Type = WindowEvent::Type;
using Clock = std::chrono::steady_clock;

// Longer than any event waits in the queues.
constexpr Uint32 kLongestWaitMs = 1000;

// When an event of the pointer happened, by the X server's stamp. A server on this machine counts the milliseconds
// of the same monotonic clock as ours, cut to 32 bits; a stamp that does not fit that is left alone.
std::optional<Clock::time_point> server_time([[maybe_unused]] const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& sent = event.syswm.msg->msg.x11.event;
    Uint32 stamp = 0;
    switch (sent.type) {
        case ButtonPress:
        case ButtonRelease: stamp = static_cast<Uint32>(sent.xbutton.time); break;
        case MotionNotify: stamp = static_cast<Uint32>(sent.xmotion.time); break;
        default: return std::nullopt;
    }
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(Clock::now());
    const Uint32 waited = static_cast<Uint32>(now.time_since_epoch().count()) - stamp;
    if (waited <= kLongestWaitMs) return now - std::chrono::milliseconds(waited);
#endif
    return std::nullopt;
}

std::string key_name(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](char letter) { return static_cast<char>(SDL_tolower(letter)); });
    return name;
}

std::optional<WindowEvent> translate_window_event(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Type::pointer_lost};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{Type::minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return WindowEvent{Type::restored};
        default: return std::nullopt;
    }
}

// SDL reports the first finger as the left mouse button, and no other finger.
std::optional<WindowEvent> translate(const SDL_Event& event, SDL_Window* window) {
    const auto pointer = [window](Type type, double x, double y) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return WindowEvent{type, x / width, y / height};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Type::pressed : Type::released, event.button.x,
                           event.button.y);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return pointer(Type::dragged, event.motion.x, event.motion.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            return WindowEvent{.type = event.type == SDL_KEYDOWN ? Type::key_down : Type::key_up,
                               .key = key_name(event.key.keysym.sym)};
        case SDL_WINDOWEVENT: return translate_window_event(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{Type::minimised};
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{Type::restored};
        case SDL_QUIT: return WindowEvent{Type::closed};
    }
    return std::nullopt;
}

void start_video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, bool fullscreen) {
    start_video();
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    std::unique_ptr<Window> window(
        new Window(title, width, height, fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags));
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::unseen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    start_video();
    return std::unique_ptr<Window>(new Window("", 1, 1, SDL_WINDOW_HIDDEN));
}

Window::Window(const std::string& title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // SDL stamps each event when it takes it from the X server's queue, which after a slow frame is the same moment
    // for all that came during it; the server's own stamps say when each happened.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    if (context_) return;
    const std::string reason = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("Cannot open a window with OpenGL ES 2: " + reason);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BitmapSize Window::size() const {
    BitmapSize size{};
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::make_current() { SDL_GL_MakeCurrent(window_, context_); }

void Window::present() { SDL_GL_SwapWindow(window_); }

std::optional<WindowEvent> Window::next_event(bool wait) {
    if (taken_.empty()) take_events(wait);
    if (taken_.empty()) return std::nullopt;
    WindowEvent event = std::move(taken_.front());
    taken_.pop_front();
    return event;
}

// An event with no time of its own, as a touch is, happened at some moment between the pump before and the one that
// took it; SDL's own stamp, in whole milliseconds, says no more. Those of one pump, such as the press and the release
// of a quick flick during a slow frame, are spread over that time in their order, the last at the pump.
void Window::take_events(bool wait) {
    if (wait && SDL_WaitEvent(nullptr) == 0) return;
    const Clock::time_point since = pumped_;
    SDL_PumpEvents();
    pumped_ = Clock::now();
    std::vector<WindowEvent*> unstamped;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (event.type == SDL_SYSWMEVENT) {
            stamped_ = server_time(event);
            continue;
        }
        // The X server's event comes just before SDL's own.
        const auto stamped = std::exchange(stamped_, std::nullopt);
        auto known = translate(event, window_);
        if (!known) continue;
        taken_.push_back(std::move(*known));
        if (stamped) {
            taken_.back().time = *stamped;
        } else {
            unstamped.push_back(&taken_.back());
        }
    }
    const auto count = static_cast<Clock::rep>(unstamped.size());
    for (Clock::rep i = 0; i < count; ++i) {
        unstamped[static_cast<std::size_t>(i)]->time = since + (pumped_ - since) * (i + 1) / count;
    }
}

}  // namespace nuffo
