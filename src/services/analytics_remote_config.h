#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "platform/sdk/remote_values.h"

namespace nuffo {

class Context;

// A thin wrapper over the analytics service's remote values, for a build that wants them; the game itself loads
// none. Without the service each call says so, and a fetch fails at once.
class AnalyticsRemoteConfig : public Owner {
public:
    // Takes `values` only on a device, in a build with the native plugins. Starts itself.
    AnalyticsRemoteConfig(Context& context, std::unique_ptr<RemoteValues> values);

    // Once; later calls do nothing.
    void init();
    void init_remote_config();
    void fetch_remote_config(RemoteValues::Listener listener);
    void set_remote_config_defaults(const Json& defaults);
    std::optional<Json> get_remote_config_value(const std::string& key, const Json& second);
    void set_remote_config_cache_expiration(double seconds);
    void get_firebase_installation_id();
    void get_firebase_installation_auth_token();

    bool initialised() const { return initialised_; }

private:
    // False, after saying so, without the service.
    bool available(std::string_view operation) const;

    Context& context_;
    std::unique_ptr<RemoteValues> values_;
    bool initialised_ = false;
};

}  // namespace nuffo
