#include "platform/sdk/attribution_sdk.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public AttributionSdk {
public:
    explicit StandIn(Journal& journal) : journal_(journal) {}

    void init(const Account& account) override {
        journal_.record("sdk", "attribution.init", {{"api_key", account.api_key}, {"logging", account.logging}});
    }
    void log_event(const std::string& name, const Json& data) override {
        journal_.record("sdk", "attribution.log_event", {{"name", name}, {"data", data}});
    }
    void log_impression(const Json& impression) override {
        journal_.record("sdk", "attribution.log_impression", {{"data", impression}});
    }

private:
    Journal& journal_;
};

}  // namespace

std::unique_ptr<AttributionSdk> make_attribution_sdk(Journal& journal) { return std::make_unique<StandIn>(journal); }

}  // namespace nuffo
