#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/owner.h"
#include "platform/json.h"
#include "platform/sdk/attribution_sdk.h"

namespace nuffo {

class Context;
struct AdEvent;
struct AnalyticsEvent;

// Reports to the attribution service: the first opening of an install, milestones of the adverts shown, each
// advert of an outside network, ad revenue, and the analytics events that a setting names. `singular.json`
// makes the first opening and each milestone once per install.
class Attribution : public Owner {
public:
    // With attribution on, it takes the service of the build, or `given` in its place.
    Attribution(Context& context, std::unique_ptr<AttributionSdk> given);

    void init();
    // Listens to adverts and analytics while `enable` holds.
    void start(bool enable);
    bool log_event(const std::string& name, const Json& params = Json());
    bool log_impression(std::string_view provider, const Json& impression);

    // What `singular.json` holds; null before `init`.
    const Json& state() const { return state_; }

private:
    void on_advert_shown(const AdEvent& event, bool rewarded);
    void on_analytics(const AnalyticsEvent& event);
    void save_state() const;
    void log(std::string_view message) const;

    Context& context_;
    std::unique_ptr<AttributionSdk> sdk_;
    bool started_ = false;
    Json state_;
    std::vector<Handle> listeners_;
};

}  // namespace nuffo
