#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {

void Appodeal::init(const AdInitParams& params) {
    trace("init");
    if (initialized()) return;
    mark_initialized();
    if (!params.pid) return;
    log_step("init");
    Json options{{"appKey", *params.pid}, {"testMode", context().settings.ads_test_mode}, {"autoCacheAds", true}};
    Json types = Json::array();
    if (params.units.contains(AdUnit::banner)) types.push_back("banner");
    if (params.units.contains(AdUnit::interstitial)) types.push_back("interstitial");
    if (params.units.contains(AdUnit::rewarded_video)) types.push_back("rewardedVideo");
    if (!types.empty()) options["supportedAdTypes"] = types;
    // The plugin calls the adapter with its news from now on.
    listen_to_sdk();
    call_plugin("init", Json::array({options}));
}

bool Appodeal::is_loaded(const std::string& type, const AdHook* hook) {
    Json arguments = Json::array({type});
    if (hook) arguments.push_back({{"yAlign", hook->y_align.value_or("top")}});
    const Json answer = call_plugin("isLoaded", arguments);
    return answer.is_boolean() && answer.get<bool>();
}

void Appodeal::load_interstitial(const AdHook&) {
    trace("load_interstitial");
    log_step("interstitial_load");
    raise(Generic::interstitial, AdAction::preload, is_loaded("interstitial"), "", nullptr);
}

void Appodeal::load_rewarded_video(const AdHook&) {
    trace("load_rewarded_video");
    log_step("rewarded_load");
    raise(Generic::video, AdAction::preload, is_loaded("rewardedVideo"), "", nullptr);
}

void Appodeal::load_banner(const AdHook& hook) {
    trace("load_banner");
    log_step("banner_load");
    const bool loaded = is_loaded("banner", &hook);
    if (loaded) {
        show_banner(&hook);
    } else {
        trace("banner not available - load");
    }
    raise(Generic::banner, AdAction::preload, loaded, "", nullptr);
}

void Appodeal::show_banner(const AdHook* hook) {
    trace("show_banner");
    if (!is_loaded("banner")) return trace("banner not available - show");
    call_plugin("show", Json::array({"banner", {{"yAlign", hook && hook->y_align ? *hook->y_align : "top"}}}));
}

void Appodeal::fill_panel(TestPanel& panel) {
    const AdInitParams test_app{.pid = context().settings.appodeal_test_key};
    panel.button("Init", [this, test_app] { init(test_app); });
    panel.gap();
    const AdHook none{.p = "appodeal"};
    panel.button("Load banner", [this, none] { load_banner(none); });
    panel.button("Show banner", [this, none] { show_banner(&none); });
    panel.button("Hide banner", [this, none] { hide_banner(none); });
    panel.button("Banner ready", [this] { trace(is_loaded("banner") ? "banner ready: true" : "banner ready: false"); });
    panel.gap();
    panel.button("Load interstitial", [this, none] { load_interstitial(none); });
    panel.button("Show interstitial", [this, none] { show_interstitial(none); });
    panel.button("Interstitial ready", [this] {
        trace(is_loaded("interstitial") ? "interstitial ready: true" : "interstitial ready: false");
    });
    panel.gap();
    panel.button("Load rewarded", [this, none] { load_rewarded_video(none); });
    panel.button("Show rewarded", [this, none] { show_rewarded_video(none); });
    panel.button("Rewarded ready", [this, none] { is_rewarded_video_ready(none); });
}

}  // namespace nuffo
