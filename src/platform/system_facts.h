#pragma once

#include <optional>
#include <string>

namespace nuffo {

/// What the game knows about the device and its own package. The defaults describe a desktop run.
struct SystemFacts {
    std::string platform = "linux";  ///< In lower case: "android", "ios" or "linux".
    std::optional<int> android_api_level;
    bool is_simulator = false;
    std::string app_version = "1.42";
    std::string build = "142";
    std::string bundle_id = "com.example.nufforestaurant";

    bool is_android() const { return platform == "android"; }
};

}  // namespace nuffo
