/*
 * Adds to the common network adapter a check for loads that get no answer, and the buttons that
 * only this network's test panel has. On the iTunes target a load with a placement starts a timer
 * for its kind of advert, and a "loaded" or "noads" record stops it. If the timer runs out first,
 * the plugin is asked directly and its answer is raised as the preload result.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {
namespace {

constexpr auto kInterstitial = "interstitial";
constexpr auto kRewarded = "rewardedVideo";

}  // namespace

void Vungle::init(const AdInitParams& params) {
    if (!initialized()) trace(fmt::format("vungle placements: {}", fmt::join(params.sid_list, ", ")));
    NetworkAdapter::init(params);
}

void Vungle::load_interstitial(const AdHook& hook) {
    // The timer starts before the load, so that a record arriving during the load call already
    // finds a timer to cancel.
    if (plugin() && hook.sid && context().settings.target_platform == Target::kItunes) {
        set_loaded_check_timer(true, kInterstitial, hook.sid);
    }
    NetworkAdapter::load_interstitial(hook);
}

void Vungle::load_rewarded_video(const AdHook& hook) {
    if (plugin() && hook.sid && context().settings.target_platform == Target::kItunes) {
        set_loaded_check_timer(true, kRewarded, hook.sid);
    }
    NetworkAdapter::load_rewarded_video(hook);
}

// Without a kind, a stop cancels every pending check and a start is refused. With a kind, its
// pending check is dropped first in either case, so there is at most one per kind and a repeated
// load begins the wait anew.
void Vungle::set_loaded_check_timer(bool start, std::optional<std::string> kind, std::optional<std::string> placement) {
    if (!kind) {
        if (start) return trace("timer name not specified");
        trace("cancel all check timers");
        for (auto& [name, check] : checks_) {
            trace("cancel timer " + name);
            check.cancel();
        }
        return checks_.clear();
    }
    if (const auto pending = checks_.find(*kind); pending != checks_.end()) {
        trace("cancel timer " + *kind);
        pending->second.cancel();
        checks_.erase(pending);
    }
    if (!start || !placement) return;
    trace(fmt::format("start timer {} {}", *kind, *placement));
    const Millis delay = context().settings.target_platform == Target::kItunes ? 15s : 10s;
    checks_[*kind] = after(delay, [this, kind = *kind, placement = *placement] {
        trace(fmt::format("execute timer {} {}", kind, placement));
        // The entry goes before the result is raised: a listener may answer with a new load, whose
        // fresh timer a later erase would remove.
        checks_.erase(kind);
        if (!plugin()) return;
        const bool rewarded = kind == kRewarded;
        const Json answer =
            call_plugin(rewarded ? "is_video_loaded" : "is_interstitial_loaded", Json::array({placement}));
        // Anything but a boolean true counts as not loaded, including a null answer.
        raise(rewarded ? Generic::video : Generic::interstitial, AdAction::preload,
              answer.is_boolean() && answer.get<bool>(), "", nullptr);
    });
}

bool Vungle::on_record(const SdkEvent& event) {
    // The event's type serves as the timer's key, so a record for an interstitial leaves a pending
    // video check running.
    if (event.status == "loaded" || event.status == "noads") set_loaded_check_timer(false, event.type);
    return false;
}

void Vungle::on_system(SystemEvent::Type type) {
    if (type == SystemEvent::Type::exit) set_loaded_check_timer(false);
}

void Vungle::own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) {
    if (row.label.starts_with("Init")) {
        // Only the first of the two has an effect.
        panel.button(row.label, [this, restrict = row.label != "Init", params = records.init_params("init_params")] {
            restrict_device_id = restrict;
            init(params);
        });
    } else if (row.label == "Logging toggle") {
        panel.toggle(row.label, [this] {
            logging_enabled_ = !logging_enabled_;
            call_plugin("SetSDKLogging", {logging_enabled_});
            return logging_enabled_ ? "Turn SDK logging OFF" : "Turn SDK logging ON";
        });
    } else if (row.label == "Get GDPR Status") {
        panel.button(row.label, [this] { trace("GDPR status: " + to_text(call_plugin("get_gdpr_status"))); });
    } else {
        panel.toggle(row.label, [this] {
            // A status of 1 is answered with 4; any other status, or a plugin without the status
            // call, with 1. The new label names what the next press would do.
            const Json status = has("get_gdpr_status") ? call_plugin("get_gdpr_status") : Json();
            const int next = status.is_number() && status.get<double>() == 1 ? 4 : 1;
            call_plugin("set_gdpr_status", {next});
            return next == 1 ? "Set GDPR Consent to 0" : "Set GDPR Consent to 1";
        });
    }
}

}  // namespace nuffo
