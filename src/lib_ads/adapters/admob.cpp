/*
 * Drives AdMob for the advert library by one of two routes: the plugin when there is one,
 * otherwise the native bridge. On the bridge route readiness comes back through a callback, so the
 * last answer is kept in rewarded_video_preloaded and read from there. System events pause, resume
 * and destroy the bridge side, and a resume also refreshes that flag on either route. Work that
 * both routes share is left to NetworkAdapter.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace nuffo {
namespace {

const char* text_of(bool value) { return value ? "true" : "false"; }

}  // namespace

void AdMob::after_init(const AdInitParams&) {
    if (has("set_test_devices")) {
        // The devices travel as one argument that is itself a list, empty when none are known.
        call_plugin("set_test_devices", Json::array({utils().get_test_devices().value_or(std::vector<std::string>{})}));
    }
    if (has("set_test_mode")) call_plugin("set_test_mode", {context().settings.ads_test_mode});
    set_sticker();
}

// On the bridge route the advert is shown only from the callback, after the network has said that
// it is loaded; otherwise the answer is just traced. The hook is captured by value because the
// callback can outlive this call.
void AdMob::show_interstitial(const AdHook& hook) {
    if (plugin() || !bridge()) return NetworkAdapter::show_interstitial(hook);
    trace("show_interstitial");
    log_step(network().show_interstitial.step);
    ask_later(network().show_interstitial.query, ids_of(hook), [this, hook](bool loaded) {
        trace(fmt::format("is loaded: {}", text_of(loaded)));
        if (loaded) make(network().show_interstitial.call, ids_of(hook));
    });
}

void AdMob::load_rewarded_video(const AdHook& hook) {
    // Forgets the previous video's answer before a new load, so that an old "loaded" is not taken
    // for the new one. Without a pid the flag is left as it was.
    if (!plugin() && bridge() && hook.pid) rewarded_video_preloaded = false;
    NetworkAdapter::load_rewarded_video(hook);
}

// Without a plugin this asks nothing and returns the last known answer, which may lag behind the
// network.
bool AdMob::is_rewarded_video_ready(const AdHook& hook) {
    if (!plugin()) {
        trace(fmt::format("is_rewarded_video_ready: {}", text_of(rewarded_video_preloaded)));
        return rewarded_video_preloaded;
    }
    return NetworkAdapter::is_rewarded_video_ready(hook);
}

void AdMob::destroy_banner(const AdHook& hook) {
    if (!plugin()) return trace("destroy_banner");
    if (!has("destroy_banner")) return trace("admob.destroy_banner not implemented");
    NetworkAdapter::destroy_banner(hook);
}

void AdMob::pause_admob(bool paused) {
    trace(fmt::format("pause_admob {}", text_of(paused)));
    // Only the bridge route needs this call, and it is left out when the target platform is
    // iTunes.
    if (plugin() || !bridge() || context().settings.target_platform == Target::kItunes) return;
    bridge()->call("Admob", Json::array({paused ? "on_pause" : "on_resume"}));
}

void AdMob::destroy_admob() {
    trace("destroy_admob");
    if (!plugin() && bridge()) bridge()->call("Admob", Json::array({"on_destroy"}));
}

// The plugin answers at once, and anything but a boolean true counts as not loaded. On the bridge
// route the flag keeps its old value until the callback runs, so a caller must not expect a fresh
// answer right after this returns.
void AdMob::is_rewarded_video_ready_check_async() {
    if (plugin()) {
        const Json answer = call_plugin("is_video_loaded");
        rewarded_video_preloaded = answer.is_boolean() && answer.get<bool>();
    } else {
        ask_later(network().is_rewarded_video_ready.query, {}, [this](bool loaded) {
            rewarded_video_preloaded = loaded;
            trace(fmt::format("is_rewarded_video_ready_check_native: {}", text_of(loaded)));
        });
    }
}

void AdMob::on_system(SystemEvent::Type type) {
    switch (type) {
        case SystemEvent::Type::exit: destroy_admob(); break;
        case SystemEvent::Type::suspend: pause_admob(true); break;
        // Resumes the bridge side first and only then asks it about the video.
        case SystemEvent::Type::resume:
            pause_admob(false);
            is_rewarded_video_ready_check_async();
            break;
        case SystemEvent::Type::start: break;
    }
}

void AdMob::load_native_ad(const AdHook& hook) {
    trace("load_native_ad");
    if (!hook.pid) return;
    // Logged before the check for an implementation, so the step is recorded even when nothing can
    // be loaded.
    log_step("native_ad_load");
    if (!has("load_native_ad")) return trace("load_native_ad: no native ads implementation");
    const Settings& settings = context().settings;
    // The arguments go by position, so their order matters. An absent alignment becomes "top" and
    // an empty orientation "portrait".
    call_plugin("load_native_ad",
                {*hook.pid, settings.ads_test_mode, settings.child_directed, settings.dff, hook.y_align.value_or("top"),
                 settings.orientation.empty() ? "portrait" : settings.orientation});
}

void AdMob::show_native_ad() {
    trace("show_native_ad");
    if (!has("show_native_ad")) return trace("show_native_ad: no native ads implementation");
    call_plugin("show_native_ad");
}

// Null unless this is a debug build or `force` is set, so the caller must check. The pointer
// refers to the button held in the group.
StockButton* AdMob::generate_ad_inspector_button(Group& group, Vec2 at, bool force) {
    if (!context().settings.debug && !force) return nullptr;
    return &group.add<StockButton>(test_button("Ad Inspector", at, {150, 30}, [this] { open_ad_inspector(); }));
}

void AdMob::open_ad_inspector() {
    if (!has("open_ad_inspector")) return trace("ad inspector not available");
    call_plugin("open_ad_inspector");
}

// Handles the two rows that only this adapter knows and passes other labels on to NetworkAdapter.
void AdMob::own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) {
    if (row.label == "Ad Inspector") return void(panel.button(row.label, [this] { open_ad_inspector(); }));
    if (row.label == "Banner info") {
        panel.button(row.label, [this] {
            // The event is emitted in either case; if the plugin's answer is not an object, the
            // fields keep their default.
            InfoEvent info;
            if (has("get_banner_info")) {
                const Json answer = call_plugin("get_banner_info");
                trace("Banner info: " + to_text(answer));
                if (answer.is_object()) info.fields = answer;
            } else {
                info.fields = {{"info", "library not available"}};
            }
            engine().events().emit(info);
        });
        return;
    }
    NetworkAdapter::own_button(panel, row, records);
}

}  // namespace nuffo
