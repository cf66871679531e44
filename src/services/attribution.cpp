/*
 * Sends events to the attribution service and keeps in `state_` what must not be sent twice.
 * `init` starts the service, registers the listeners and loads `singular.json`, or creates it at
 * the first opening. From then on adverts shown move a counter and its milestones, and analytics
 * events pass a filter of names; both end in `log_event`, which logs and returns false when `sdk_`
 * is null. `sdk_` is chosen once, in the constructor, and is null when attribution is off or the
 * build has no service.
 */
#include "services/attribution.h"

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "platform/sdk/firebase_analytics.h"

namespace nuffo {
namespace {

constexpr auto kStateFile = "singular.json";

struct Milestone {
    const char* name;
    int count;
};
constexpr Milestone kMilestones[] = {
    {"ads_displayed_01", 1}, {"ads_displayed_05", 5}, {"ads_displayed_10", 10}, {"ads_displayed_20", 20}};

// The service of this build, while attribution is on: a device's own, or in the simulator one that only says it is
// not there. `given` takes the place of either.
std::unique_ptr<AttributionSdk> sdk_for(const Context& context, std::unique_ptr<AttributionSdk> given) {
    const Settings& settings = context.settings;
    // Comes first, so that the setting also turns off a `given` service.
    if (!settings.singular_enabled) return nullptr;
    if (given) return given;
    if (context.engine.system().is_simulator) return make_simulator_attribution_sdk();
    if (!settings.native_build || settings.target_platform == Target::kWindows) return nullptr;
    return make_attribution_sdk(context.engine.journal());
}

}  // namespace

Attribution::Attribution(Context& context, std::unique_ptr<AttributionSdk> given)
    : Owner(context.engine), context_(context), sdk_(sdk_for(context, std::move(given))) {
    if (sdk_) sdk_->set_debug_mode(context.settings.debug);
}

void Attribution::init() {
    const Settings& settings = context_.settings;
    if (!sdk_) return log("plugin not ready");
    if (settings.singular_api_key.empty() || settings.singular_secret.empty()) return log("missing credentials data");
    // A second `init` would otherwise start the service and load the file again. The check stands
    // after that of the credentials, so a call that lacked them does not use up the one start.
    if (started_) return;
    started_ = true;
    sdk_->init({.api_key = settings.singular_api_key,
                .secret = settings.singular_secret,
                .logging = settings.debug,
                .limit_data_sharing = "true"});
    start(true);

    const auto stored = load_table(engine().folders().documents / kStateFile, kSettingsBound);
    if (stored && stored->is_object()) {
        state_ = *stored;
    } else {
        // No file, or content that is not an object, counts as the first opening. The file saved
        // below keeps the next run from sending the event again.
        state_ = Json::object();
        const auto now = engine().unix_time();
        state_["first_open"] = now;
        log_event("first_open", {{"_timestamp", now}});
        save_state();
    }
    if (settings.debug && sdk_->has("get_limit_data_sharing")) {
        log("limit_data_sharing: " + to_text(sdk_->get_limit_data_sharing()));
    }
}

void Attribution::start(bool enable) {
    // Old handles go first, so `start(true)` called twice leaves one set of listeners, and
    // `start(false)` leaves none.
    for (const Handle& listener : listeners_) listener.cancel();
    listeners_.clear();
    if (!enable) return;
    listeners_.push_back(listen<AdEvent>(
        "attribution", [this](const AdEvent& event) { on_advert_shown(event, false); }, kInterstitialEvent));
    listeners_.push_back(listen<AdEvent>(
        "attribution", [this](const AdEvent& event) { on_advert_shown(event, true); }, kVideoEvent));
    listeners_.push_back(
        listen<AnalyticsEvent>("attribution", [this](const AnalyticsEvent& event) { on_analytics(event); }));
}

bool Attribution::log_event(const std::string& name, const Json& params) {
    if (!sdk_) {
        log("plugin not ready");
        return false;
    }
    if (name.empty()) {
        log("missing event name");
        return false;
    }
    sdk_->log_event(name, params);
    return true;
}

bool Attribution::log_impression(std::string_view provider, const Json& impression) {
    if (!sdk_) {
        log("plugin not ready");
        return false;
    }
    if (impression.is_null()) {
        log("missing impressionData");
        return false;
    }
    if (provider != "ironsource") {
        log("WARNING: log_impression - bad provider: " + std::string(provider));
        return false;
    }
    if (!sdk_->has("log_impression_ironsource")) {
        log("missing plugin_singular.log_impression_ironsource()");
        return false;
    }
    sdk_->log_impression_ironsource(impression);
    return true;
}

void Attribution::on_advert_shown(const AdEvent& event, bool rewarded) {
    if (event.action != AdAction::displayed) return;
    Json& counter = state_["ads_counter"];
    // The first advert finds null here, and the file may hold something else; either starts from
    // an empty object.
    if (!counter.is_object()) counter = Json::object();
    const double count = loose_number(member(counter, "cnt")).value_or(0) + 1;
    counter["cnt"] = json_number(count);
    for (const Milestone& milestone : kMilestones) {
        // The flag is set only when `log_event` accepts the event, and `>=` lets a missed
        // milestone go out later: at a count of 7 with `ads_displayed_05` unset, it is sent and
        // flagged.
        if (!is_set(member(counter, milestone.name)) && count >= milestone.count && log_event(milestone.name)) {
            counter[milestone.name] = true;
        }
    }
    save_state();
    // In-house adverts count towards the milestones but are not reported one by one.
    if (event.provider != kInHouseProvider) {
        log_event("ad_displayed", {{"network", event.provider}, {"ad_type", rewarded ? "rewarded" : "interstitial"}});
    }
}

void Attribution::on_analytics(const AnalyticsEvent& event) {
    const auto& forwarded = context_.settings.singular_forwarded_events;
    if (std::ranges::find(forwarded, event.log_name) == forwarded.end()) {
        return log("Event not set to forward to singular: " + event.log_name);
    }
    Json params = {{"_timestamp", engine().unix_time()}};
    const Json given = params_to_json(event.log_params);
    // Unwraps one level: {"coins": {"value": 3}} becomes {"coins": 3}, and an object without
    // `value` becomes null. A `_timestamp` among the given parameters replaces the one set above.
    for (const auto& [key, value] : given.items())
        params[key] = value.is_object() ? value.value("value", Json()) : value;
    log_event(event.log_name, params);
}

void Attribution::save_state() const { save_table(state_, engine().folders().documents / kStateFile, kSettingsBound); }

void Attribution::log(std::string_view message) const { context_.log("LIB_SINGULAR", message); }

}  // namespace nuffo
