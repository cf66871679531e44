#include <gmock/gmock.h>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

// A debug build that plays its networks itself, and what the game hears of them.
class SimulatedGame : public BlankGame {
public:
    SimulatedGame()
        : BlankGame({.settings = {"debug=true", "force_simulated_ads=true"}}),
          utils(context()),
          adapter(load_adapter(context(), utils, "ironsource")),
          ears(engine()) {
        for (std::string_view name : {kInterstitialEvent, kVideoEvent}) {
            ears.listen<AdEvent>(
                "test", [this](const AdEvent& event) { heard.push_back(event); }, name);
        }
        ears.listen<BannerEvent>("test", [this](const BannerEvent& event) { banners.push_back(event); });
    }

    Vec2 close_mark() {
        const Rect& whole = engine().screen().whole;
        return {whole.right - 20, whole.top + 20};
    }

    std::vector<AdEvent> take() { return std::exchange(heard, {}); }

    AdUtils utils;
    std::unique_ptr<ProviderAdapter> adapter;
    Owner ears;
    std::vector<AdEvent> heard;
    std::vector<BannerEvent> banners;
};

TEST(SimulatedAds, PlayAnInterstitialThatTheChildClosesWithTheCross) {
    SimulatedGame game;
    // Nine in ten fill; the seed decides which.
    std::vector<AdEvent> answer;
    for (int load = 0; load < 5 && (answer.empty() || !answer.back().success); ++load) {
        game.adapter->load_interstitial({});
        game.wait(2100ms);
        answer = game.take();
        ASSERT_EQ(answer.size(), 1u);
    }
    EXPECT_EQ(answer.back(), (AdEvent{.provider = "ironsource", .success = true}));

    game.adapter->show_interstitial({});
    game.wait(100ms);
    EXPECT_TRUE(game.sees("INTERSTITIAL"));
    EXPECT_TRUE(game.sees("<= ironsource =>"));
    EXPECT_TRUE(game.context().keys_blocked());
    game.show("simulated_interstitial");
    game.tap(game.close_mark());
    EXPECT_THAT(game.take(), ElementsAre(AdEvent{.provider = "ironsource", .action = AdAction::displayed},
                                         AdEvent{.action = AdAction::closed}));
    game.wait(100ms);
    EXPECT_FALSE(game.sees("INTERSTITIAL"));
    EXPECT_FALSE(game.context().keys_blocked());
}

TEST(SimulatedAds, PlayARewardedVideoToItsEndUnlessClosedFirst) {
    SimulatedGame game;
    game.adapter->load_rewarded_video({});
    game.wait(2100ms);
    EXPECT_TRUE(game.adapter->is_rewarded_video_ready({}));
    game.take();
    game.adapter->show_rewarded_video({});
    EXPECT_FALSE(game.adapter->is_rewarded_video_ready({}));
    game.wait(1500ms);
    EXPECT_TRUE(game.sees("REWARDED VIDEO"));
    EXPECT_TRUE(game.sees("2"));
    game.show("simulated_rewarded_video");
    game.wait(1600ms);
    EXPECT_THAT(game.take(), ElementsAre(AdEvent{.provider = "ironsource", .action = AdAction::displayed},
                                         AdEvent{.action = AdAction::playback_ended, .success = true}));
    EXPECT_FALSE(game.sees("REWARDED VIDEO"));

    game.adapter->show_video({});
    game.wait(500ms);
    EXPECT_TRUE(game.sees("INTERSTITIAL VIDEO"));
    game.tap(game.close_mark());
    EXPECT_THAT(game.take(), ElementsAre(AdEvent{.provider = "ironsource", .action = AdAction::displayed},
                                         AdEvent{.action = AdAction::closed}));
}

TEST(SimulatedAds, ShowOneBannerAtATime) {
    SimulatedGame game;
    game.adapter->load_banner({});
    game.adapter->load_banner({});
    EXPECT_EQ(game.banners.size(), 1u);
    game.wait(100ms);
    game.show("simulated_banner");
    const Vec2 on_banner{240, 25};
    const Vec2 floor{240, 200};
    EXPECT_NE(game.pixel(on_banner), game.pixel(floor));
    game.adapter->hide_banner({});
    game.wait(100ms);
    EXPECT_EQ(game.pixel(on_banner), game.pixel(floor));
    game.adapter->load_banner({});
    EXPECT_EQ(game.banners.size(), 2u);
}

}  // namespace
}  // namespace nuffo
