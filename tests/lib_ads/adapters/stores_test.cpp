#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "lib_ads/ad_events.h"
#include "support/game.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace nuffo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::StartsWith;

// A store, and the network that serves its interstitials; its plugin journals under its own name.
struct Store {
    Target target;
    std::string provider;
    std::string plugin = provider;
};

// The sample configuration of a store without the maker's own adverts, so that only the store's network is left.
// The in-house hook was the one that could bring the run's first interstitial; the network's takes its place.
std::string networks_only(const LoopbackServer& server, Target target) {
    json document = json::parse(server.sample("/ads/get_settings_v3.php").body);
    json& hooks = document["s"][target_name(target)];
    std::erase_if(hooks.get_ref<json::array_t&>(), [](const json& hook) { return hook["p"] == "vemora"; });
    for (json& hook : hooks) {
        if (hook["ty"] == "interstitial") hook["s"] = 1;
    }
    return document.dump();
}

TEST(Stores, EachServesAnInterstitialAfterACookedDishThroughItsOwnNetwork) {
    const Store stores[] = {{Target::kPlay, "ironsource"},
                            {Target::kItunes, "ironsource"},
                            {Target::kAmazon, "admob"},
                            {Target::kHuawei, "huawei", "huawei_ads"}};
    for (const Store& store : stores) {
        SCOPED_TRACE(target_name(store.target));
        LoopbackServer server;
        server.serve("/ads/get_settings_v3.php", Reply{.body = networks_only(server, store.target)});
        Game game(server.options({.target = store.target}));
        game.context().ad_plugins.script(store.plugin).fills = true;
        std::vector<std::string> heard;
        Owner ears(game.engine());
        ears.listen<AdEvent>(
            "test",
            [&](const AdEvent& event) {
                constexpr const char* kActions[] = {"preload",   "displayed",      "clicked",
                                                    "is_loaded", "playback_ended", "closed"};
                heard.push_back(fmt::format("{} {}", event.provider, kActions[static_cast<int>(event.action)]));
            },
            kInterstitialEvent);
        int closes = 0;
        ears.listen<InterstitialCloseEvent>("test", [&](const auto&) { ++closes; });

        // The first dish comes before the first minute of the first run is over, when no advert may show.
        std::vector<std::string> calls;
        for (int meal = 0; meal < 2; ++meal) {
            serve_a_meal(game);
            game.wait(30s);
            std::ranges::copy(game.names("sdk"), std::back_inserter(calls));
            game.forget();
        }
        EXPECT_THAT(heard, Each(StartsWith(store.provider + " ")));
        const auto shown = std::ranges::search(
            heard, std::vector<std::string>{store.provider + " displayed", store.provider + " closed"});
        EXPECT_FALSE(shown.empty()) << fmt::format("{}", fmt::join(heard, ", "));
        EXPECT_GE(closes, 1);
        EXPECT_THAT(calls, Contains(store.plugin + ".show_interstitial"));
    }
}

}  // namespace
}  // namespace nuffo
