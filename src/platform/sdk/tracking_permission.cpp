/*
 * Gives out a permission object only when the platform is exactly "ios"; callers must check for
 * null elsewhere.
 */
#include "platform/sdk/tracking_permission.h"

#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public TrackingPermission {
public:
    explicit StandIn(Journal& journal) : journal_(journal) {}

    void request_idfa_permission() override { journal_.record("sdk", "nativeutils_1.request_idfa_permission"); }

private:
    // Held by reference, so the journal has to outlive this object.
    Journal& journal_;
};

}  // namespace

std::unique_ptr<TrackingPermission> make_tracking_permission(const SystemFacts& system, Journal& journal) {
    if (system.platform != "ios") return nullptr;
    return std::make_unique<StandIn>(journal);
}

}  // namespace nuffo
