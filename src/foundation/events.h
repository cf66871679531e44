#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/sdk_event.h"

// The app-wide events that cross from one part of the game to another.

namespace nuffo {

// A full-screen advert has closed, or there was none to wait for.
struct InterstitialCloseEvent {
    static constexpr std::string_view kName = "interstitialClose";
};

// An advert network's news about its banner.
struct BannerEvent {
    static constexpr std::string_view kName = "banner_event";
    std::string provider{};
    std::string action{};
    bool success = false;
    std::string info{};
    std::optional<double> pixel_height{};  // on the device
    std::optional<SdkEvent> _event{};      // the network's own record that this news comes from, as it came
};

// The remote configuration has answered, and has already written its settings; or it has failed.
struct RemoteConfigEvent {
    static constexpr std::string_view kName = "remote_config_event";
    enum class Status { refresh, error };

    // Fields of the server's answer, each turned into text.
    struct Response {
        std::int64_t server_time = 0;
        std::string xmas{};
        std::string popup{};
    };

    Status status = Status::refresh;
    std::optional<Response> response{};
    std::string info{};  // what went wrong
};

// The player has flipped the sound or the music switch.
struct SoundSettingsEvent {
    static constexpr std::string_view kName = "sound_settings";
    enum class Mode { sounds, music };
    Mode mode;
    bool state;
};

}  // namespace nuffo
