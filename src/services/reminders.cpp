/*
 * Lays a series of local notifications at growing delays and replaces it when the player returns
 * after a long absence. init() starts things once the settings, the session and the start gate
 * agree, then sets a timer for register_notifications() and listens for system events; a suspend
 * stores the time and a resume compares against it. register_notifications() may also be called
 * first, as it runs init() itself. Without a `notifications_` object the same steps run and
 * nothing is scheduled.
 */
#include "services/reminders.h"

#include <fmt/chrono.h>

#include "foundation/context.h"

namespace nuffo {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kLadder[] = {1 * kHour, 6 * kHour, 12 * kHour, 1 * kDay,  2 * kDay,  3 * kDay,  4 * kDay,  5 * kDay,
                              6 * kDay,  7 * kDay,  14 * kDay,  21 * kDay, 28 * kDay, 35 * kDay, 42 * kDay, 49 * kDay};
// A longer time away than this lays the ladder again from the return.
constexpr std::int64_t kAwayForLong = 1800;

}  // namespace

Reminders::Reminders(Context& context, std::unique_ptr<LocalNotifications> notifications)
    : Owner(context.engine), context_(context), notifications_(std::move(notifications)) {}

std::vector<double> Reminders::delays() const {
    std::vector<double> delays(std::begin(kLadder), std::end(kLadder));
    if (context_.settings.debug) {
        // With the debug setting the 16 steps come at 20, 40 and so on up to 320 seconds, so the
        // whole ladder can be watched in minutes.
        for (std::size_t i = 0; i < delays.size(); ++i) delays[i] = 20.0 * static_cast<double>(i + 1);
    }
    return delays;
}

bool Reminders::notifications_enabled(bool check_initialized) const {
    return context_.settings.push_notifications && context_.session.notifications &&
           (!check_initialized || initialized_);
}

bool Reminders::init(const InitOptions& options) {
    const bool itunes = context_.settings.target_platform == Target::kItunes;
    if (!notifications_enabled()) {
        log("Local notifications disabled.");
    } else if (!initialized_ && start_gate_allows()) {
        initialized_ = true;
        Millis delay = 0ms;
        if (itunes && notifications_) {
            notifications_->set_badge(0);
            delay = 1000ms;
        }
        delay = options.register_delay.value_or(delay);
        // register_notifications() passes `dont_register` when it calls init(), as it lays the
        // ladder itself straight after; a timer here would lay it a second time.
        if (!options.dont_register) after("register_timer", delay, [this] { register_notifications(); });
        system_listener_.cancel();
        system_listener_ = listen<SystemEvent>("reminders", [this](const SystemEvent& e) { on_system_event(e.type); });
    }
    // Cleared at the end of each call, so a block holds back one call of init() and the next may
    // pass.
    context_.flags.notifications_init_blocked = false;
    return initialized_;
}

// On the "itunes" target the system asks the player's leave the first time; that waits until the player has been
// here a while, and never comes straight after another question or an advert.
bool Reminders::start_gate_allows() {
    const Settings& settings = context_.settings;
    const double delay = settings.push_notifications_delay.value_or(0);
    if (settings.target_platform != Target::kItunes || delay <= 0 || context_.session.notifications_alert_shown) {
        return true;
    }
    if (context_.flags.notifications_init_blocked) return false;
    const auto now = engine().unix_time();
    // The wait counts from the first call in this run that was not blocked, and is looked at only
    // when init() is called again. With a delay of 300, a first call at 1000 and one at 1299 fail,
    // and one at 1300 passes.
    if (!first_attempt_) first_attempt_ = now;
    if (static_cast<double>(now - *first_attempt_) < delay) return false;
    context_.session.notifications_alert_shown = true;
    context_.save_session();
    return true;
}

bool Reminders::register_notifications() {
    if (!notifications_enabled()) return false;
    if (!initialized_ && !init({.dont_register = true, .register_delay = {}})) return false;
    // Without this the new ladder would add to the one already scheduled.
    cancel_notifications();

    const auto& texts = context_.settings.notifications;
    const auto ladder = delays();
    // Without duplicates each text is used once at most, on the earliest steps: five texts fill
    // the steps from one hour to two days. With duplicates all steps are filled, unless there are
    // no texts; the count is then 0, which keeps the draw below from an empty pool.
    const std::size_t count = context_.settings.push_notifications_duplicates ? (texts.empty() ? 0 : ladder.size())
                                                                              : std::min(ladder.size(), texts.size());
    std::vector<std::size_t> pool;
    for (std::size_t step = 0; step < count; ++step) {
        // Texts are drawn without putting them back, and the pool is filled again when it runs
        // out, so with three texts each comes up once in steps 1 to 3 and again in steps 4 to 6.
        if (pool.empty()) {
            for (std::size_t i = 0; i < texts.size(); ++i) pool.push_back(i);
        }
        const auto taken = pool.begin() + engine().random().integer(0, static_cast<int>(pool.size()) - 1);
        const Reminder& text = texts[*taken];
        pool.erase(taken);
        const auto when = engine().unix_time() + static_cast<std::int64_t>(ladder[step]);
        log(fmt::format("reminder {} at {:%d.%m.%Y %H:%M:%S}", step + 1, fmt::localtime(when)));
        if (notifications_) {
            notifications_->schedule(
                {.alert = text.alert, .delay = ladder[step], .badge = text.badge, .category = text.category});
        }
    }
    return true;
}

void Reminders::cancel_notifications() {
    if (notifications_) notifications_->cancel_all();
}

bool Reminders::on_android() const { return notifications_ && context_.settings.target_platform != Target::kItunes; }

std::optional<std::string> Reminders::set_notification(const Notification& notification) {
    if (!notifications_enabled(true)) return std::nullopt;
    if (notification.text.empty() || !notification.delay) {
        log("set_notification - bad params");
        return std::nullopt;
    }
    if (!on_android()) return std::nullopt;
    std::string id = notifications_->schedule({.alert = notification.text,
                                               .delay = *notification.delay,
                                               .group = notification.group,
                                               .tag = notification.tag});
    log("set_notification: " + id);
    return id;
}

void Reminders::clear_notifications(const std::string& value) {
    if (on_android()) notifications_->clear(value);
}

void Reminders::set_smart_notifications(std::string_view kind, const std::string& value) {
    log(fmt::format("set_smart_notifications {} {}: {}", kind, value,
                    context_.settings.push_notifications_smart ? "module not loaded" : "off"));
}

void Reminders::on_system_event(SystemEvent::Type type) {
    using enum SystemEvent::Type;
    const Breadcrumb step(context_.analytics,
                          fmt::format("Notification: {} {}", SystemEvent::name_of(type), engine().now().count()));
    if (type == exit || type == suspend) {
        if (type == suspend) suspended_at_ = engine().unix_time();
        return set_smart_notifications("all");
    }
    if (type != resume) return;
    if (context_.settings.push_notifications) {
        if (context_.settings.target_platform == Target::kItunes && notifications_) notifications_->set_badge(0);
        // Wall-clock seconds are compared, and exactly 1800 does not count as long. A resume with
        // no suspend before it leaves the ladder alone.
        if (suspended_at_ && engine().unix_time() - *suspended_at_ > kAwayForLong) register_notifications();
    }
    set_smart_notifications("clear");
}

void Reminders::log(std::string_view message) const { context_.log("LIB_NOTIFICATION", message); }

}  // namespace nuffo
