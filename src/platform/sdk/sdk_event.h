#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuffo {

// A piece of news from an advert network's plugin. It is raised app-wide under the network's own event name
// ("IronsourceEvent", ...), so listen to it under that name. The adapters pass it on, unchanged, in the news they
// raise from it.
struct SdkEvent {
    static constexpr std::string_view kName = "sdk_event";
    std::string name{};
    std::string provider{};
    std::string type{};                    // "interstitial", "rewardedVideo", "banner", or a unit of the network's own
    std::string status{};                  // what happened, in the network's words
    std::optional<std::string> info{};     // why nothing filled
    std::optional<double> pixel_height{};  // of a banner, on the device
    std::optional<std::string> impression_data{};  // JSON text: what an advert has earned

    bool operator==(const SdkEvent&) const = default;
};

}  // namespace nuffo
