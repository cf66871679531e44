#pragma once

#include "foundation/context.h"

namespace nuffo {

// How long start-up waits, on a splash screen, before it starts the game.
inline constexpr Millis kStartDelay = 500ms;

// Starts the game, step by step, and then routes the back key and the system's events to the current scene.
class Application : public Owner {
public:
    Application(Engine& engine, Settings settings);

    Context& context() { return context_; }

private:
    void show_launch_picture();
    void start_app();
    void continue_startup();
    void load_or_create_session();
    void start_services();
    void start_adverts();
    void start_music();

    void on_remote_config(const RemoteConfigEvent& event);
    bool on_key_event(const KeyEvent& key);
    void on_system_event(const SystemEvent& event);
    void log(const std::string& message) const { context_.log_line("MAIN: " + message); }

    Context context_;
    Handle remote_config_listener_;
    Weak<Group> launch_picture_;
};

}  // namespace nuffo
