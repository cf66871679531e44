#pragma once

#include <optional>
#include <string>

namespace nuffo {

// How far notches and rounded corners reach into the screen, in content units.
struct SafeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

// What the game knows about the device and its own package. The defaults describe a desktop run.
struct SystemFacts {
    std::string platform = "linux";  // In lower case: "android", "ios" or "linux".
    std::optional<int> android_api_level;
    bool is_simulator = false;
    SafeInsets safe_insets{};
    std::string app_version = "1.42";
    std::string build = "142";
    std::string bundle_id = "com.example.nufforestaurant";

    bool is_android() const { return platform == "android"; }
};

}  // namespace nuffo
