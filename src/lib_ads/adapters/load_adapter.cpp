/*
 * Chooses the adapter class for a provider's name: a subclass where the network has code of its
 * own, else the plain NetworkAdapter driven by its data row. The caller gets null for the in-house
 * provider and for a name without a row, so it must test the result.
 */
#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/simulated.h"

namespace nuffo {

std::unique_ptr<ProviderAdapter> load_adapter(Context& context, AdUtils& utils, std::string_view provider) {
    if (provider == kInHouseProvider) return nullptr;
    // Tested before the row is looked up, so forced simulation also serves a name that
    // find_network does not know, though never the in-house provider, which has already returned.
    if (context.settings.debug && context.settings.force_simulated_ads) {
        return std::make_unique<SimulatedAdapter>(context, utils, provider);
    }
    const AdNetwork* network = find_network(provider);
    if (!network) return nullptr;
    if (provider == "ironsource") return std::make_unique<IronSource>(context, utils, *network);
    if (provider == "admob") return std::make_unique<AdMob>(context, utils, *network);
    if (provider == "vungle") return std::make_unique<Vungle>(context, utils, *network);
    if (provider == "appodeal") return std::make_unique<Appodeal>(context, utils, *network);
    if (provider == "adcolony") return std::make_unique<AdColony>(context, utils, *network);
    if (provider == "avocarrot") return std::make_unique<Avocarrot>(context, utils, *network);
    if (provider == "chartboost") return std::make_unique<Chartboost>(context, utils, *network);
    if (provider == "huawei") return std::make_unique<Huawei>(context, utils, *network);
    if (provider == "unityads") return std::make_unique<UnityAds>(context, utils, *network);
    if (provider == "superawesome") return std::make_unique<SuperAwesome>(context, utils, *network);
    // The adapter keeps a reference to the row, not a copy, so the row must outlive it.
    return std::make_unique<NetworkAdapter>(context, utils, *network);
}

}  // namespace nuffo
