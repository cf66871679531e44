#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {

void AdColony::init(const AdInitParams& params) {
    if (!params.sid_list.empty() || !params.sid) return NetworkAdapter::init(params);
    // One text of zones, cut at each comma.
    trace("Convert zones to table");
    AdInitParams zoned = params;
    std::string_view rest = *params.sid;
    while (!rest.empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (comma > 0) zoned.sid_list.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    NetworkAdapter::init(zoned);
}

void AdColony::set_test_mode(bool on) {
    trace("set_test_mode");
    if (plugin()) call_plugin("set_test_mode", {on});
}

bool AdColony::on_record(const SdkEvent& event) {
    if (event.type != "init") return false;
    if (event.status == "success") set_test_mode(context().settings.ads_test_mode);
    return true;
}

void Chartboost::load_rewarded_video(const AdHook& hook) {
    if (has("load_video")) return NetworkAdapter::load_rewarded_video(hook);
    trace("load_rewarded_video");
    log_step("rewarded_load");
    // No rewarded videos here: say so, as the plugin would, so that the waterfall moves on.
    engine().events().emit(
        SdkEvent{.name = "ChartboostEvent", .provider = "chartboost", .type = "rewardedVideo", .status = "noads"},
        "ChartboostEvent");
}

void Chartboost::on_system(SystemEvent::Type type) {
    if (context().settings.target_platform == Target::kItunes || plugin() || !bridge()) return;
    const char* command = nullptr;
    switch (type) {
        case SystemEvent::Type::suspend: command = "on_pause"; break;
        case SystemEvent::Type::resume: command = "on_resume"; break;
        case SystemEvent::Type::exit: command = "destroy"; break;
        case SystemEvent::Type::start: return;
    }
    bridge()->call("Chartboost", Json::array({command}));
}

AdHook Huawei::with_test_id(const AdHook& hook, const std::string& id, std::string_view unit) {
    if (!context().settings.huawei_ads_test_ids || !hook.pid) return hook;
    trace(fmt::format("Warning: using test id for {} - {}", unit, id));
    AdHook test = hook;
    test.pid = id;
    return test;
}

void Huawei::load_interstitial(const AdHook& hook) {
    const Settings& settings = context().settings;
    if (!settings.huawei_ads_test_ids || !hook.pid) return NetworkAdapter::load_interstitial(hook);
    // Image and video slots take turns, the image first.
    test_pid_index_ = 1 + test_pid_index_ % 2;
    const std::string& id = test_pid_index_ == 1 ? settings.huawei_test_id_image : settings.huawei_test_id_video;
    NetworkAdapter::load_interstitial(with_test_id(hook, id, "interstitial"));
}

void Huawei::load_rewarded_video(const AdHook& hook) {
    NetworkAdapter::load_rewarded_video(
        with_test_id(hook, context().settings.huawei_test_id_rewarded, "rewarded video"));
}

void Huawei::load_banner(const AdHook& hook) {
    NetworkAdapter::load_banner(with_test_id(hook, context().settings.huawei_test_id_banner, "banner"));
}

void Huawei::fill_panel(TestPanel& panel) {
    NetworkAdapter::fill_panel(panel);
    panel.gap();
    for (const char* rating : {"W", "PI", "J", "A"}) {
        panel.button(fmt::format("Set Content {}", rating), [this, rating] {
            trace(fmt::format("Set ad content rating: {}", rating));
            call_plugin("set_content_rating", Json::array({rating}));
        });
    }
    panel.button("Clear Content Rating", [this] {
        trace("Set ad content rating: UNKNOWN");
        call_plugin("set_content_rating");
    });
}

}  // namespace nuffo
