/*
 * Passes calls on to the remote values service when there is one, and logs them either way.
 * `values_` decides which: the constructor fills it only for a native build outside the simulator,
 * and each forwarding method checks it first, through `available` or by itself.
 */
#include "services/analytics_remote_config.h"

#include <nlohmann/json.hpp>

#include "foundation/context.h"

namespace nuffo {

AnalyticsRemoteConfig::AnalyticsRemoteConfig(Context& context, std::unique_ptr<RemoteValues> values)
    : Owner(context.engine), context_(context) {
    // Otherwise `values` is destroyed with the parameter and `values_` stays null for the object's
    // life.
    if (context.settings.native_build && !context.engine.system().is_simulator) values_ = std::move(values);
    if (values_) values_->set_debug_mode(context.settings.debug);
    // Marks the start even without the service, so `initialised` does not tell whether `values_`
    // exists.
    init();
}

void AnalyticsRemoteConfig::init() {
    if (initialised_) return;
    initialised_ = true;
    context_.log("LIB_FIREBASE", "lib_firebase inititalised");
}

bool AnalyticsRemoteConfig::available(std::string_view operation) const {
    context_.log("LIB_FIREBASE", operation);
    if (!values_) context_.log("LIB_FIREBASE", "firebase not initialised");
    return values_ != nullptr;
}

void AnalyticsRemoteConfig::init_remote_config() {
    if (available("init_remote_config")) values_->init_remote_config();
}

void AnalyticsRemoteConfig::fetch_remote_config(RemoteValues::Listener listener) {
    if (available("fetch_remote_config")) return values_->fetch_remote_config(std::move(listener));
    // Runs before `fetch_remote_config` returns, so a caller must have its own state ready first.
    if (listener) listener("failed");
}

void AnalyticsRemoteConfig::set_remote_config_defaults(const Json& defaults) {
    if (available("set_remote_config_defaults")) values_->set_remote_config_defaults(defaults);
}

std::optional<Json> AnalyticsRemoteConfig::get_remote_config_value(const std::string& key, const Json& second) {
    // Without the service nothing comes back, not even `second`.
    if (!available("get_remote_config_value")) return std::nullopt;
    return values_->get_remote_config_value(key, second);
}

void AnalyticsRemoteConfig::set_remote_config_cache_expiration(double seconds) {
    if (available("set_remote_config_cache_expiration")) values_->set_remote_config_cache_expiration(seconds);
}

void AnalyticsRemoteConfig::get_firebase_installation_id() {
    context_.log("LIB_FIREBASE", "get_firebase_installation_id");
    // A getter that returns false gets the same message as a missing service.
    if (!values_ || !values_->get_installation_id()) {
        context_.log("LIB_FIREBASE", "firebase not initialised or function does not exist");
    }
}

void AnalyticsRemoteConfig::get_firebase_installation_auth_token() {
    context_.log("LIB_FIREBASE", "get_firebase_installation_auth_token");
    if (!values_ || !values_->get_installation_auth_token()) {
        context_.log("LIB_FIREBASE", "firebase not initialised or function does not exist");
    }
}

}  // namespace nuffo
