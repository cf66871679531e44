#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/sdk/later.h"

namespace nuffo {

class Journal;

// The analytics service's own remote configuration and installation calls. The game's remote configuration is
// the maker's; this is for a build that wants the analytics service's values too.
class RemoteValues {
public:
    using Listener = std::function<void(const std::string& result)>;

    virtual ~RemoteValues() = default;

    virtual void set_debug_mode(bool on) = 0;
    virtual void init_remote_config() = 0;
    virtual void fetch_remote_config(Listener listener) = 0;
    virtual void set_remote_config_defaults(const Json& defaults) = 0;
    virtual std::optional<Json> get_remote_config_value(const std::string& key, const Json& second) = 0;
    virtual void set_remote_config_cache_expiration(double seconds) = 0;
    // False where the service does not offer the call.
    virtual bool get_installation_id() = 0;
    virtual bool get_installation_auth_token() = 0;
};

// The desktop's stand-in: it journals each call, has no values, and answers a fetch with "failed" a tick later.
std::unique_ptr<RemoteValues> make_remote_values(Journal& journal, Later later);

}  // namespace nuffo
