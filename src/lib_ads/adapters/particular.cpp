/*
 * Bends the shared NetworkAdapter behaviour for single advert networks. An override does its own
 * small step, such as cutting up a zone text or swapping in a test id, and mostly leaves the rest
 * to the base method of the same name. Requests go out through the native plugin or, for
 * Chartboost, also the bridge, and news comes back through on_record. The own_button methods give
 * the test panel callbacks that hold `this`, so the adapter must outlive the buttons.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {

void AdColony::init(const AdInitParams& params) {
    // Only a first call with both ids gets as far as the zones.
    if (initialized() || !params.pid || (!params.sid && params.sid_list.empty())) return NetworkAdapter::init(params);
    // The parameters are const, so the zones are gathered in a copy. A sid_list that already has
    // entries goes through as it is, and sid is then not read.
    AdInitParams zoned = params;
    if (params.sid_list.empty()) {
        // One text of zones, cut at each comma.
        trace("Convert zones to table");
        // Eats the text from the front. "a,,b" gives "a", then skips the empty piece between the
        // commas, then gives "b", where find returns npos and std::min turns that into the
        // remaining length, 1. The std::min in remove_prefix matters for that last piece: comma +
        // 1 would be 2 with one character left, which is undefined behaviour.
        std::string_view rest = *params.sid;
        while (!rest.empty()) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            if (comma > 0) zoned.sid_list.emplace_back(rest.substr(0, comma));
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    }
    trace(fmt::format("adcolony zones: {}", fmt::join(zoned.sid_list, ", ")));
    NetworkAdapter::init(zoned);
}

void AdColony::set_test_mode(bool on) {
    trace("set_test_mode");
    if (plugin()) call_plugin("set_test_mode", {on});
}

// Test mode is sent after the SDK reports a successful start, because that start sets a mode of
// its own and would override an earlier call. A failed start returns true as well, but sends
// nothing.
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

void Chartboost::show_interstitial(const AdHook& hook) {
    trace("show_interstitial");
    // The step is logged before readiness is asked, so the log also holds attempts that showed
    // nothing.
    log_step(network().show_interstitial.step);
    if (is_loaded()) make(network().show_interstitial.call, ids_of(hook));
}

bool Chartboost::is_loaded() { return ask(network().interstitial_query, {}, {}); }

void Chartboost::on_pause(bool paused) {
    if (context().settings.target_platform == Target::kItunes || plugin() || !bridge()) return;
    bridge()->call("Chartboost", Json::array({paused ? "on_pause" : "on_resume"}));
}

void Chartboost::on_destroy() {
    if (context().settings.target_platform == Target::kItunes || plugin() || !bridge()) return;
    bridge()->call("Chartboost", Json::array({"destroy"}));
}

// Turns system events into the two bridge calls above. Start needs none, and without a default
// label a compiler can warn when a new event type is not handled here.
void Chartboost::on_system(SystemEvent::Type type) {
    switch (type) {
        case SystemEvent::Type::suspend: return on_pause(true);
        case SystemEvent::Type::resume: return on_pause(false);
        case SystemEvent::Type::exit: return on_destroy();
        case SystemEvent::Type::start: return;
    }
}

void Avocarrot::is_rewarded_video_ready_check_async(const AdHook&) {
    if (!plugin()) return;
    // The plugin answers through the callback.
    plugin()->call("is_video_loaded", Json::array(), [this](const Json& answer) {
        // The type is tested first because get<bool> throws on a JSON value that is not a boolean.
        // A null, a number or a text therefore counts as not loaded.
        rewarded_video_preloaded = answer.is_boolean() && answer.get<bool>();
        trace(fmt::format("is_rewarded_video_ready_check_native: {}", rewarded_video_preloaded ? "true" : "false"));
    });
}

// Hands back the hook unchanged unless test ids are switched on and the hook has a pid, so a slot
// that was never configured does not gain one. The swap is made in a copy and leaves the
// waterfall's own entry alone.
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
    // From 0 the index runs 1, 2, 1, 2, so the first load takes the image id. Loads without a test
    // id have returned above and do not use up a turn.
    const std::string& id = test_pid_index_ == 1 ? settings.huawei_test_id_image : settings.huawei_test_id_video;
    NetworkAdapter::load_interstitial(with_test_id(hook, id, "interstitial"));
}

void Huawei::load_rewarded_video(const AdHook& hook) {
    NetworkAdapter::load_rewarded_video(
        with_test_id(hook, context().settings.huawei_test_id_rewarded, "rewarded video"));
}

void Huawei::load_banner(const AdHook& hook) {
    if (!banners_on()) return trace("banners disabled");
    if (!hook.pid) return trace("no params specified");
    // Asked before the base method is called, so that a plugin without banners leaves a logged
    // step and a trace naming the absent call.
    if (!has("load_banner")) {
        log_step("banner_load");
        return trace("callback not found: huawei_ads.load_banner");
    }
    NetworkAdapter::load_banner(with_test_id(hook, context().settings.huawei_test_id_banner, "banner"));
}

void AdColony::own_button(TestPanel& panel, const PanelRow& row, const TestRecords&) {
    // One method serves both rows: a label ending in "ON" sends true, any other sends false, and
    // the match is case-sensitive. The label is read now and the callback keeps just the bool, so
    // it does not need the row later.
    panel.button(row.label, [this, on = row.label.ends_with("ON")] { set_test_mode(on); });
}

void Chartboost::own_button(TestPanel& panel, const PanelRow& row, const TestRecords&) {
    panel.button(row.label, [this] {
        // The flag starts false, so the first press sends true. It flips even when there is no
        // plugin to tell.
        sdk_logging_ = !sdk_logging_;
        if (plugin()) call_plugin("SetSDKLogging", {sdk_logging_});
    });
}

// Returns false for the two advert kinds and true for everything else, "init" included, after
// tracing it.
bool UnityAds::on_record(const SdkEvent& event) {
    if (event.type == "interstitial" || event.type == "rewardedVideo") return false;
    trace(fmt::format("event type not handled: {} {}", event.type, event.status));
    return true;
}

void UnityAds::own_button(TestPanel& panel, const PanelRow&, const TestRecords&) {
    // The label names the next change.
    panel.toggle("Enable API debug", [this] {
        // Flipped first, so that the plugin call and the returned label both use the new state:
        // the first press sends true and the button then reads "Disable API debug".
        api_debug_ = !api_debug_;
        trace(fmt::format("set API debug (wont work if global debug is off): {}", api_debug_ ? "true" : "false"));
        if (plugin()) call_plugin("SetDebugMode", {context().settings.debug, api_debug_});
        return api_debug_ ? "Disable API debug" : "Enable API debug";
    });
}

void SuperAwesome::own_button(TestPanel& panel, const PanelRow&, const TestRecords&) {
    panel.toggle("Enable webview chk", [this] {
        webview_check_ = !webview_check_;
        // Asks for this very call rather than for a plugin, so the label still changes where the
        // call does not exist.
        if (has("set_webview_check")) call_plugin("set_webview_check", {webview_check_});
        return webview_check_ ? "Disable webview chk" : "Enable webview chk";
    });
}

}  // namespace nuffo
