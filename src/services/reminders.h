#pragma once

#include <memory>
#include <optional>

#include "engine/core/owner.h"
#include "platform/sdk/local_notifications.h"

namespace nuffo {

class Context;

// Keeps a ladder of reminders scheduled on the device, from one hour to seven weeks after the player was last
// here, each with a text drawn from the settings. The ladder is laid anew once a run, and after every return
// from more than half an hour away.
class Reminders : public Owner {
public:
    struct InitOptions {
        bool dont_register;
        std::optional<Millis> register_delay;
    };

    // Without `notifications` (the "windows" target, the simulator) every step runs and nothing is scheduled.
    Reminders(Context& context, std::unique_ptr<LocalNotifications> notifications);

    // The restaurant calls it each time it has been shown. Returns whether the reminders have started.
    bool init() { return init(InitOptions()); }
    bool init(const InitOptions& options);
    bool notifications_enabled(bool check_initialized = false) const;
    bool initialized() const { return initialized_; }
    // False when refused.
    bool register_notifications();
    void cancel_notifications();

    // One reminder of its own, for a build that wants it; the game schedules none.
    struct Notification {
        std::string text;
        std::optional<double> delay;  // seconds from now
        std::string group{};
        std::string tag{};
    };
    // Schedules it through the Android stores' plugin and gives the plugin's id. Nothing while the reminders are
    // off or have not started, without a text or a delay, or on the Apple store.
    std::optional<std::string> set_notification(const Notification& notification);
    // Passes `value` to the Android stores' plugin, which takes away the reminders already shown.
    void clear_notifications(const std::string& value);
    // Reminders that follow the player's habits need a module that this game does not carry: with the setting
    // `push_notifications_smart` on, this only says that it is missing.
    void set_smart_notifications(std::string_view kind, const std::string& value = {});

    // The delays of the ladder, in seconds.
    std::vector<double> delays() const;

private:
    bool start_gate_allows();
    bool on_android() const;
    void on_system_event(SystemEvent::Type type);
    void log(std::string_view message) const;

    Context& context_;
    std::unique_ptr<LocalNotifications> notifications_;
    bool initialized_ = false;
    std::optional<std::int64_t> first_attempt_;
    std::optional<std::int64_t> suspended_at_;
    Handle system_listener_;
};

}  // namespace nuffo
