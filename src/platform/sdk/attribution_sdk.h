#pragma once

#include <memory>
#include <string>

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
    };

    virtual ~AttributionSdk() = default;

    virtual void init(const Account& account) = 0;
    // `data` is a JSON object, or null for an event without parameters.
    virtual void log_event(const std::string& name, const Json& data) = 0;
    virtual void log_impression(const Json& impression) = 0;
};

// The desktop's stand-in: it journals each call, without the secret, and sends nothing.
std::unique_ptr<AttributionSdk> make_attribution_sdk(Journal& journal);

}  // namespace nuffo
