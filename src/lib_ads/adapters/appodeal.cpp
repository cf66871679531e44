/*
 * Relies on the plugin to cache adverts by itself, so a load requests nothing: it asks whether a
 * cached advert is there and raises the preload outcome at once. A banner that is found ready is
 * also shown in the same step. init() names the advert types and switches listening on before the
 * plugin's "init" call.
 */
#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {

void Appodeal::init(const AdInitParams& params) {
    trace("init");
    if (initialized()) return;
    // Set before the pid is tested, so a call without a pid still counts as the start and later
    // calls return above.
    mark_initialized();
    if (!params.pid) return;
    log_step("init");
    Json options{{"appKey", *params.pid}, {"testMode", context().settings.ads_test_mode}, {"autoCacheAds", true}};
    Json types = Json::array();
    if (params.units.contains(AdUnit::banner)) types.push_back("banner");
    if (params.units.contains(AdUnit::interstitial)) types.push_back("interstitial");
    if (params.units.contains(AdUnit::rewarded_video)) types.push_back("rewardedVideo");
    // With no unit configured the key is left out instead of being sent as an empty list.
    if (!types.empty()) options["supportedAdTypes"] = types;
    // The plugin calls the adapter with its news from now on.
    listen_to_sdk();
    call_plugin("init", Json::array({options}));
}

bool Appodeal::is_loaded(const std::string& type, const AdHook* hook) {
    Json arguments = Json::array({type});
    if (hook) arguments.push_back({{"yAlign", hook->y_align.value_or("top")}});
    const Json answer = call_plugin("isLoaded", arguments);
    // A null answer, as call_plugin gives without a plugin, counts as not loaded.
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
    // Asked again because the banner can also be shown without a load just before it; the hook may
    // then be null, and the edge falls back to "top".
    if (!is_loaded("banner")) return trace("banner not available - show");
    call_plugin("show", Json::array({"banner", {{"yAlign", hook && hook->y_align ? *hook->y_align : "top"}}}));
}

void Appodeal::own_button(TestPanel& panel, const PanelRow& row, const TestRecords&) {
    panel.button(row.label, [this] { trace(is_loaded("banner") ? "banner ready: true" : "banner ready: false"); });
}

}  // namespace nuffo
