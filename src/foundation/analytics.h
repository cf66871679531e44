#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/firebase_analytics.h"

namespace nuffo {

class Context;
struct ErrorEvent;

// Sent after every analytics call, with what the caller gave.
struct AnalyticsEvent {
    static constexpr std::string_view kName = "analytics_event";
    std::string log_name;
    AnalyticsParams log_params{};
    std::optional<std::string> action{};  // of an event that has a plain action in place of parameters
};

// The one way out for analytics events, screen views and error reports.
class Analytics {
public:
    explicit Analytics(Context& context) : context_(context) {}

    // Starts the plugin, in the builds that have it.
    void init_firebase_analytics();

    void log_event(const std::string& category, const AnalyticsParams& params);
    // An event of one action, with a label as its value.
    void log_action(const std::string& category, const std::string& action, std::optional<std::string> label = {});
    void log_screen(const std::string& name);

    // Sends an "errors" event with the last screen and the breadcrumb. A debug build also shows the error.
    void report_error(const ErrorEvent& error);

    // Names the risky step under way, for the next error report. See Breadcrumb.
    std::string error_description;

private:
    void announce(const AnalyticsEvent& event, const AnalyticsParams& journalled);
    void show_error(const ErrorEvent& error);

    Context& context_;
    std::unique_ptr<FirebaseAnalytics> firebase_;
    std::string last_logged_scene_;
    int error_countdown_ = 9;
};

// Sets the error description for the length of a scope. An exception that ends the scope leaves it for the report.
class Breadcrumb {
public:
    Breadcrumb(Analytics& analytics, std::string_view step) : analytics_(analytics) {
        analytics_.error_description = step;
    }
    Breadcrumb(const Breadcrumb&) = delete;
    ~Breadcrumb() {
        if (std::uncaught_exceptions() == 0) analytics_.error_description.clear();
    }

private:
    Analytics& analytics_;
};

}  // namespace nuffo
