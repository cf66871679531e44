#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/sdk_event.h"

// What advert providers tell the ad library, and what the library tells the game. BannerEvent and
// InterstitialCloseEvent, which the lower folders hear too, are in foundation/events.h.

namespace nuffo {

// The provider name of the maker's own adverts.
inline constexpr std::string_view kInHouseProvider = "vemora";

// What happened to an advert. "clicked" and "is_loaded" come only from the in-house provider, and nobody acts on them.
enum class AdAction { preload, displayed, clicked, is_loaded, playback_ended, closed };

// A provider's news about one of its adverts, raised afresh for each piece of news. It travels under one of the
// four names below: listen<AdEvent>(label, listener, kVideoEvent). A banner's news is a BannerEvent.
struct AdEvent {
    std::string provider{};
    AdAction action = AdAction::preload;
    bool success = false;  // of a preload, or "is_loaded"; of a playback: watched to its end
    std::string info{};    // why an interstitial did not fill, when the network said
    // The network's own record that this news comes from, as it came; none when the provider speaks for itself.
    std::optional<SdkEvent> _event{};

    bool operator==(const AdEvent&) const = default;
};

inline constexpr std::string_view kInterstitialEvent = "interstitial_event";
inline constexpr std::string_view kVideoEvent = "video_event";
inline constexpr std::string_view kPanelEvent = "panel_event";
inline constexpr std::string_view kNativeAdEvent = "native_ad_event";

// A rewarded video has been preloaded or has ended. An end with success has earned the reward.
struct RewardedVideoEvent {
    static constexpr std::string_view kName = "rewarded_video_event";
    AdAction action = AdAction::preload;
    bool success = false;

    bool operator==(const RewardedVideoEvent&) const = default;
};

// How the library's start is going.
struct LibAdsEvent {
    static constexpr std::string_view kName = "lib_ads_v2_event";
    std::string phase{};   // "pre_init" or "init"
    std::string result{};  // of "init": "initialized" or "ads_disabled"
    std::string info{};    // why they are disabled
};

}  // namespace nuffo
