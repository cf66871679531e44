#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/time.h"

namespace nuffo {

class Node;

// One phase of the finger. Positions are on the screen, in content units.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    Vec2 position{};
    Vec2 start{};  // where the finger came down
    Millis time{};
    bool has_position = true;
    Node* target = nullptr;  // the node whose listener is running

    // A touch made by the program; it has no position.
    static Touch synthetic(Phase phase) { return {.phase = phase, .has_position = false}; }

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    // Ended or cancelled.
    bool released() const { return phase == Phase::ended || phase == Phase::cancelled; }
    Vec2 travel() const { return position - start; }
};

// Escape and a phone's back key are both "back". A press is one event with `down` and one without.
struct KeyEvent {
    static constexpr std::string_view kName = "key";
    // Listeners under this name are asked before all others.
    static constexpr std::string_view kModalName = "modal_key";
    std::string key;
    bool down = false;

    bool is_back() const { return key == "back"; }
};

struct SystemEvent {
    static constexpr std::string_view kName = "system";
    enum class Type { start, suspend, resume, exit };
    Type type;

    // The name the phone's system gives the event, as the logs show it.
    static constexpr std::string_view name_of(Type type) {
        constexpr std::string_view kNames[] = {"applicationStart", "applicationSuspend", "applicationResume",
                                               "applicationExit"};
        return kNames[static_cast<int>(type)];
    }
};

// Sent once a tick, after the timers and tweens; heard through Owner::each_tick.
struct TickEvent {
    static constexpr std::string_view kName = "tick";
};

// An exception that a callback let out. The game goes on.
struct ErrorEvent {
    static constexpr std::string_view kName = "unhandled_error";
    std::string message;
    std::string where;  // the name or label of the callback
};

}  // namespace nuffo
