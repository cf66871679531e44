#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {
namespace {

constexpr auto kInterstitial = "interstitial";
constexpr auto kRewarded = "rewardedVideo";

}  // namespace

void Vungle::load_interstitial(const AdHook& hook) {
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
        checks_.erase(kind);
        if (!plugin()) return;
        const bool rewarded = kind == kRewarded;
        const Json answer =
            call_plugin(rewarded ? "is_video_loaded" : "is_interstitial_loaded", Json::array({placement}));
        raise(rewarded ? Generic::video : Generic::interstitial, AdAction::preload,
              answer.is_boolean() && answer.get<bool>(), "", nullptr);
    });
}

bool Vungle::on_record(const SdkEvent& event) {
    if (event.status == "loaded" || event.status == "noads") set_loaded_check_timer(false, event.type);
    return false;
}

void Vungle::on_system(SystemEvent::Type type) {
    if (type == SystemEvent::Type::exit) set_loaded_check_timer(false);
}

void Vungle::fill_panel(TestPanel& panel) {
    const TestRecords records(context(), provider());
    const AdInitParams params = records.init_params("init_params");
    panel.button("Init", [this, params] {
        restrict_device_id = false;
        init(params);
    });
    panel.button("Init - restrict ID", [this, params] {
        restrict_device_id = true;
        init(params);
    });
    panel.gap();
    const AdHook interstitial = records.hook("interstitial_params");
    panel.button("Load interstitial", [this, interstitial] { load_interstitial(interstitial); });
    panel.button("Show interstitial", [this, interstitial] { show_interstitial(interstitial); });
    panel.gap();
    const AdHook rewarded = records.hook("rewarded_video_params");
    panel.button("Load Rewarded", [this, rewarded] { load_rewarded_video(rewarded); });
    panel.button("Show Rewarded", [this, rewarded] { show_rewarded_video(rewarded); });
    panel.button("Rewarded Ready", [this, rewarded] {
        trace(fmt::format("video ready: {}", is_rewarded_video_ready(rewarded) ? "true" : "false"));
    });
}

}  // namespace nuffo
