#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace nuffo {

class Journal;

// The attribution service, which learns where installs come from and what adverts earn.
class AttributionSdk {
public:
    struct Account {
        std::string api_key;
        std::string secret;  // never logged, journalled or shown
        bool logging = false;
        std::string limit_data_sharing;  // "true": a children's game shares no more than it must
    };

    virtual ~AttributionSdk() = default;

    virtual void set_debug_mode(bool on) = 0;
    virtual void init(const Account& account) = 0;
    // `data` is a JSON object, or null for an event without parameters.
    virtual void log_event(const std::string& name, const Json& data) = 0;

    // Whether this build of the service offers one of the calls below, which not every build has. Where it does
    // not, they do nothing.
    virtual bool has(std::string_view call) const = 0;
    virtual void log_impression_ironsource(const Json& impression) = 0;
    virtual Json get_limit_data_sharing() = 0;
};

// The desktop's stand-in: it journals each call, without the secret, and sends nothing.
std::unique_ptr<AttributionSdk> make_attribution_sdk(Journal& journal);
// The simulator's: each call only says that the service is not there, and the optional calls are missing.
std::unique_ptr<AttributionSdk> make_simulator_attribution_sdk();

}  // namespace nuffo
