/*
 * Sends each event, action and screen view to the console log, to Firebase if it was started, and
 * through announce() to the journal and the engine's listeners. Errors are folded into an action
 * of the "errors" category by report_error(), which draws on the last screen logged and the
 * current error description.
 */
#include "foundation/analytics.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/widgets/alert.h"
#include "foundation/context.h"
#include "platform/text.h"

namespace nuffo {
namespace {

constexpr auto kLogTag = "UTILS";
constexpr auto kErrorCategory = "errors";
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxValueLength = 100;

std::string one_line(std::string_view text, std::size_t max_length) {
    std::string line(utf8_substring(text, 0, max_length));
    std::ranges::replace(line, '\n', ' ');
    return line;
}

// Cuts names and plain strings; other values pass unchanged. Names that become equal once cut
// share one entry, and the last value stays.
AnalyticsParams within_limits(const AnalyticsParams& params) {
    AnalyticsParams prepared;
    for (const auto& [name, value] : params) {
        const auto* text = std::get_if<std::string>(&value);
        prepared[one_line(name, kMaxNameLength)] = text ? one_line(*text, kMaxValueLength) : value;
    }
    return prepared;
}

bool has_typed_value(const AnalyticsParams& params) {
    return std::ranges::any_of(params, [](const auto& param) { return holds_alternative<TypedValue>(param.second); });
}

}  // namespace

void Analytics::init_firebase_analytics() {
    const Settings& settings = context_.settings;
    // Leaving here keeps `firebase_` null, which the logging methods test; the console, journal
    // and listeners still get their share.
    if (!settings.google_firebase || !settings.native_build || context_.engine.system().is_simulator) return;
    firebase_ = make_firebase_analytics(context_.engine.journal());
    firebase_->init();
    firebase_->set_debug_mode(settings.debug);
}

void Analytics::log_event(const std::string& category, const AnalyticsParams& params) {
    context_.log(kLogTag,
                 fmt::format("logEvent analytics category : {} {}", category, to_text(params_to_json(params))));
    // One typed value is enough to send the whole event by the typed call.
    if (firebase_ && has_typed_value(params)) {
        firebase_->log_typed_event(category, within_limits(params));
    } else if (firebase_) {
        firebase_->log_event(category, within_limits(params));
    }
    announce({.log_name = category, .log_params = params}, params);
}

void Analytics::log_action(const std::string& category, const std::string& action, std::optional<std::string> label) {
    const std::string text = label ? action + " " + *label : action;
    // The action itself is the parameter's name: "tap" with label "red" gives {tap: red}, and
    // without a label {tap: not_set}.
    const AnalyticsParams params{{action, label.value_or("not_set")}};
    context_.log(kLogTag, fmt::format("logEvent analytics category : {} {}", category, text));
    // Errors go out as a single text, action and label together, without the cuts of
    // within_limits().
    if (firebase_ && category == kErrorCategory) {
        firebase_->log_error(text);
    } else if (firebase_) {
        firebase_->log_event(category, within_limits(params));
    }
    announce({.log_name = category, .action = action}, params);
}

void Analytics::log_screen(const std::string& name) {
    context_.log(kLogTag, "logScreen analytics screen_name : " + name);
    // Kept even when Firebase is absent, because report_error() names this screen.
    last_logged_scene_ = name;
    if (firebase_) firebase_->log_screen(name);
    const AnalyticsParams params{{"screen_name", name}};
    announce({.log_name = "screen_view", .log_params = params}, params);
}

void Analytics::report_error(const ErrorEvent& error) {
    std::string action;
    if (!last_logged_scene_.empty()) action += "lastStene: " + last_logged_scene_ + ", ";
    // The exchange empties the description, so it serves one report and cannot cling to a later,
    // unrelated error. With screen "map" and step "load" the action begins "lastStene: map,
    // errorDescription: load errorMessage: ".
    if (!error_description.empty()) action += "errorDescription: " + std::exchange(error_description, {}) + " ";
    log_action(kErrorCategory, action + "errorMessage: " + error.message, "stackTrace: " + error.where);
    if (context_.settings.debug) show_error(error);
}

void Analytics::announce(const AnalyticsEvent& event, const AnalyticsParams& journalled) {
    // Recorded before the listeners run, so anything they journal in response comes after its
    // cause.
    context_.engine.journal().record("analytics", event.log_name, params_to_json(journalled));
    context_.engine.events().emit(event);
}

// The first ten errors only go to the console; later ones interrupt the developer.
void Analytics::show_error(const ErrorEvent& error) {
    const auto header = fmt::format("-- RUNTIME ERROR ( {} ) {}", error_countdown_, std::string(43, '-'));
    for (const auto& line : {header, error.message, error.where, std::string(63, '-')}) {
        context_.developer_tools->print_on_console(line, {1, 0, 0});
    }
    // Starting from 9, ten reports bring the count to -1, where it stays. From the eleventh on,
    // each report raises an alert as well as the console lines.
    if (error_countdown_ >= 0) {
        --error_countdown_;
    } else {
        show_alert(context_.engine.stage(), "Runtime error", error.message, {"OK"});
    }
}

}  // namespace nuffo
