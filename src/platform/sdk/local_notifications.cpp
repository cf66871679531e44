/*
 * Stands in for the system's notifications by writing each call to the journal, with no timer or
 * state behind it.
 */
#include "platform/sdk/local_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public LocalNotifications {
public:
    explicit StandIn(Journal& journal) : journal_(journal) {}

    std::string schedule(const Reminder& reminder) override {
        nlohmann::json data = {{"alert", reminder.alert}, {"delay", reminder.delay}, {"category", reminder.category}};
        // Group and tag are added only when set, so a plain reminder has no such keys in its
        // entry, where it would otherwise show empty texts.
        if (!reminder.group.empty()) data["group"] = reminder.group;
        if (!reminder.tag.empty()) data["tag"] = reminder.tag;
        journal_.record("sdk", "notifications.schedule", data);
        // The empty id tells the caller that nothing was scheduled.
        return {};
    }
    void cancel_all() override { journal_.record("sdk", "notifications.cancel_all"); }
    void set_badge(int number) override { journal_.record("sdk", "notifications.set_badge", {{"number", number}}); }
    void clear(const std::string& value) override { journal_.record("sdk", "notifications.clear", {{"value", value}}); }

private:
    Journal& journal_;
};

}  // namespace

std::unique_ptr<LocalNotifications> make_local_notifications(Journal& journal) {
    return std::make_unique<StandIn>(journal);
}

}  // namespace nuffo
