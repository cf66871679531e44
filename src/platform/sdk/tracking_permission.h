#pragma once

#include <memory>

#include "platform/system_facts.h"

namespace nuffo {

class Journal;

// The maker's plugin that asks the player whether the advertising identifier may be used for tracking.
class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    // Opens the system's question. The answer is the system's business.
    virtual void request_idfa_permission() = 0;
};

// Only iOS has the plugin, so elsewhere there is none. On the desktop, the stand-in journals the request.
std::unique_ptr<TrackingPermission> make_tracking_permission(const SystemFacts& system, Journal& journal);

}  // namespace nuffo
