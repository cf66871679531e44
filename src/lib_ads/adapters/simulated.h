#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "lib_ads/adapters/provider_adapter.h"

namespace nuffo {

// A network that a debug build plays by itself, so that the whole mediation can be watched without any SDK. Its
// interstitials and videos are full-screen test pictures that it draws, its banner a plain strip. Every advert
// of it is ready 2 s after a load; one interstitial in ten does not fill.
class SimulatedAdapter final : public ProviderAdapter, public Owner {
public:
    SimulatedAdapter(Context& context, AdUtils& utils, std::string_view provider);

    std::string_view provider() const override { return provider_; }
    bool offers(AdOperation operation) const override;
    bool initialized() const override { return true; }

    void init(const AdInitParams& params) override;

private:
    // Every operation ignores its hook.
    bool perform(AdOperation operation, const AdHook* hook) override;
    void open_creative(AdUnit unit);
    void load_banner();
    void log_step(std::string_view step) const;

    Context& context_;
    AdUtils& utils_;
    std::string provider_;
    Weak<Group> banner_;
};

// Makes the ad library's rewarded videos the simulated ones (every unit then counts as enabled), or with `on`
// false gives the library its own back. A debug build only, running in the simulator unless forced: elsewhere it
// answers false and changes nothing.
bool load_simulated_ads(Context& context, bool force = false, bool on = true);

// Closes an open test creative, as its countdown or its close mark would.
struct DebugCloseCreativeEvent {
    static constexpr std::string_view kName = "debug_close_creative";
    bool finished = false;
};

}  // namespace nuffo
