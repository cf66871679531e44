/*
 * Plays adverts through the simulated adapter and checks what is drawn and which events reach the
 * game, in order. The first three tests share a fixture whose listeners append what they hear to
 * lists; emptying the event list between steps keeps each comparison to what happened since the
 * last one. The last two start a whole game and try the switch that puts simulated rewarded videos
 * in place of the library's own. An advert must be given time to load before it is ready, so waits
 * stand between the calls.
 */
#include <gmock/gmock.h>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/adapters/simulated.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/mediated_adverts.h"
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
        // Both names carry the same event type, so one list keeps interstitials and videos in the
        // order they happened.
        for (std::string_view name : {kInterstitialEvent, kVideoEvent}) {
            ears.listen<AdEvent>(
                "test", [this](const AdEvent& event) { heard.push_back(event); }, name);
        }
        ears.listen<BannerEvent>("test", [this](const BannerEvent& event) { banners.push_back(event); });
    }

    // The cross is expected 20 in from the right edge and 20 down from the top, whatever the size
    // of the screen.
    Vec2 close_mark() {
        const Rect& whole = engine().screen().whole;
        return {whole.right - 20, whole.top + 20};
    }

    // The exchange leaves the list empty, so a second call returns only events heard after the
    // first.
    std::vector<AdEvent> take() { return std::exchange(heard, {}); }

    // Declared before the adapter, which is built from it: members are built in this order and
    // destroyed in reverse.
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
    // Stops at the first fill. With one load in ten failing, five in a row fail for about one seed
    // in 100 000.
    for (int load = 0; load < 5 && (answer.empty() || !answer.back().success); ++load) {
        game.adapter->load_interstitial({});
        game.wait(2100ms);
        answer = game.take();
        // One load gives exactly one answer. The assertion also guards back(), which must not be
        // called on an empty list.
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
    // Only the displayed event names its provider; the closed one is compared with that field left
    // at its default.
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
    // Showing uses up the loaded video at once, before any time has passed.
    EXPECT_FALSE(game.adapter->is_rewarded_video_ready({}));
    // At 1.5 s the video still runs and shows a 2; the further 1.6 s bring it to 3.1 s, past its
    // end.
    game.wait(1500ms);
    EXPECT_TRUE(game.sees("REWARDED VIDEO"));
    EXPECT_TRUE(game.sees("2"));
    game.show("simulated_rewarded_video");
    game.wait(1600ms);
    // A video that reaches its end reports a successful playback_ended and no closed event, so the
    // two outcomes cannot be confused.
    EXPECT_THAT(game.take(), ElementsAre(AdEvent{.provider = "ironsource", .action = AdAction::displayed},
                                         AdEvent{.action = AdAction::playback_ended, .success = true}));
    EXPECT_FALSE(game.sees("REWARDED VIDEO"));

    // No load comes first here. Tapped away after half a second, the video reports closed and no
    // playback_ended.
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
    // A load while a banner is already up raises no second event.
    game.adapter->load_banner({});
    EXPECT_EQ(game.banners.size(), 1u);
    game.wait(100ms);
    game.show("simulated_banner");
    // One point lies on the banner and one below it at the same x; without a banner both show the
    // same background colour.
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

namespace nuffo {
namespace {

TEST(SimulatedAds, TheSwitchStandsInForTheLibrarysRewardedVideosAndGivesThemBack) {
    Session saved;
    saved.show_age_gate = false;
    SystemFacts simulator;
    simulator.is_simulator = true;
    Game game(saved, {.settings = {"debug=true"}, .system = simulator});
    game.start();
    auto& adverts = dynamic_cast<MediatedAdverts&>(*game.context().adverts);
    // The library can still be null just after the start, so the pointer is tested before it is
    // asked anything.
    ASSERT_TRUE(game.wait_until([&] { return adverts.library() && adverts.library()->initialized(); }));
    AdLibrary& library = *adverts.library();
    std::vector<RewardedVideoEvent> heard;
    Owner ears(game.engine());
    ears.listen<RewardedVideoEvent>("test", [&](const RewardedVideoEvent& event) { heard.push_back(event); });

    ASSERT_TRUE(load_simulated_ads(game.context()));
    EXPECT_TRUE(library.ad_unit_enabled(Waterfall::panel));
    EXPECT_FALSE(library.is_video_ready(std::nullopt).first);
    game.wait(2100ms);
    EXPECT_TRUE(library.is_video_ready(std::nullopt).first);
    library.show_video("shop_video");
    game.wait(100ms);
    EXPECT_TRUE(game.sees("REWARDED VIDEO"));
    // The provider line puts a name between the arrows; an empty name would leave just the arrows
    // with two spaces.
    EXPECT_FALSE(game.sees("<=  =>"));
    EXPECT_FALSE(library.is_video_ready(std::nullopt).first);
    // Together with the 100 ms above this makes 3.1 s, enough for the video to end but not for the
    // next one to load.
    game.wait(3s);
    EXPECT_FALSE(game.sees("REWARDED VIDEO"));
    // The end goes to the game at once, and the next video is ready 2 s later.
    EXPECT_THAT(heard, ElementsAre(RewardedVideoEvent{.action = AdAction::preload, .success = true},
                                   RewardedVideoEvent{.action = AdAction::playback_ended, .success = true}));
    game.wait(2100ms);
    EXPECT_TRUE(library.is_video_ready(std::nullopt).first);

    ASSERT_TRUE(load_simulated_ads(game.context(), false, false));
    EXPECT_FALSE(library.ad_unit_enabled(Waterfall::panel));
}

TEST(SimulatedAds, TheSwitchIsRefusedOutsideADebugBuild) {
    Session saved;
    saved.show_age_gate = false;
    SystemFacts simulator;
    simulator.is_simulator = true;
    // It is a simulator as in the test above, but without the debug setting, and that alone is
    // enough for a refusal.
    Game game(saved, {.system = simulator});
    game.start();
    game.wait(2s);
    EXPECT_FALSE(load_simulated_ads(game.context(), true));
    const AdLibrary* library = dynamic_cast<MediatedAdverts&>(*game.context().adverts).library();
    ASSERT_TRUE(library);
    EXPECT_FALSE(library->video_stand_in);
}

}  // namespace
}  // namespace nuffo
