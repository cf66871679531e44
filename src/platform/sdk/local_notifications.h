#pragma once

#include <memory>
#include <string>

namespace nuffo {

class Journal;

// The system's local notifications: reminders that the device shows while the game is closed.
class LocalNotifications {
public:
    struct Reminder {
        std::string alert;
        double delay = 0;  // seconds from now
        int badge = 1;
        int category = 1;
        // A group and a tag of the Android stores' plugin, for a reminder that a later one may replace.
        std::string group{};
        std::string tag{};
    };

    virtual ~LocalNotifications() = default;

    // An id that is only worth logging; empty when nothing was scheduled.
    virtual std::string schedule(const Reminder& reminder) = 0;
    virtual void cancel_all() = 0;
    virtual void set_badge(int number) = 0;
    // The Android stores' plugin takes away reminders already shown; `value` goes to it as it is.
    virtual void clear(const std::string& value) = 0;
};

// The desktop's stand-in: it journals each call, and no reminder ever shows.
std::unique_ptr<LocalNotifications> make_local_notifications(Journal& journal);

}  // namespace nuffo
