#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "foundation/settings.h"
#include "lib_ads/hook.h"

namespace nuffo {

// The ad configuration: one JSON document that lists, for each store, the hooks of the waterfalls. It comes built
// in, from the configuration server, or from the cache of the last good answer.

// The document that ships with the game.
std::string_view built_in_ad_settings();

// The providers whose adapters the build loads, by the setting `ads_provider_mode`.
std::set<std::string> enabled_providers(const Settings& settings);

// Whether the document can be applied on this build's store. Turns each hook's `pr` into a number; a `pr` that is
// no number spoils the document.
bool is_settings_valid(Json& document, const Settings& settings);

// The `v` of the store's first hook, sent back to the server; 0 when there is none.
Json settings_version(const Json& document, const Settings& settings);

// A provider as the library knows it.
struct ProviderEntry {
    std::string provider;
    std::shared_ptr<ProviderAdapter> lib;
    AdInitParams init_params;
    bool initialized = false;  // its staggered start has run
};

// What a valid document comes to.
struct ParsedSettings {
    std::set<std::string, std::less<>> hook_names;  // where interstitials may show
    bool interstitials_disabled = true;
    bool is_eu = false;
    std::map<std::string, ProviderEntry> providers;
    std::map<Waterfall, RoadMap> road_map;  // only units with hooks
};

// The adapter of a provider, or null when the build has none.
using AdapterFinder = std::function<std::shared_ptr<ProviderAdapter>(const std::string& provider)>;

// Turns a valid document into waterfalls. The store's list in `document` is rewritten in place, as the legacy
// provider names are mapped and the hooks that cannot serve are dropped.
ParsedSettings parse_settings(Json& document, const Settings& settings, const AdapterFinder& adapter_of,
                              const std::function<void(std::string_view)>& log);

}  // namespace nuffo
