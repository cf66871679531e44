#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "platform/json.h"

// What the game asks of the folders above it. The application puts the real ones into the context; as they stand
// here, they are a game without adverts, servers or developer tools.

namespace nuffo {

class Adverts {
public:
    virtual ~Adverts() = default;

    // From now on scene changes and `check_show_banner` drive the banner.
    virtual void install_banner_policy() {}
    // Starts the ad library: at start-up, or after the age question.
    virtual void load() {}
    virtual void set_debug_video_preload_time(Millis) {}

    // Whether `show_interstitial` would start one now.
    virtual bool check_will_show_interstitial(std::string_view /*hook*/) { return false; }
    // True when one started; an InterstitialCloseEvent follows.
    virtual bool show_interstitial(std::string_view /*hook*/) { return false; }
    virtual void check_show_banner(std::string_view /*kind*/, std::string_view /*action*/) {}
    virtual bool is_banner_shown() const { return false; }
    // Past the policy. After `hide_banner` the library's own timers bring no banner back until `show_banner`.
    virtual void hide_banner() {}
    virtual void show_banner() {}
    virtual void show_panel() {}
    virtual void hide_panel() {}

    // A debug panel that drives the ad library ("lib_ads") or one of the networks it has loaded by hand; null
    // while it has no such thing.
    virtual Group* add_test_panel(std::string_view /*module*/, Group& /*parent*/, Vec2 /*at*/) { return nullptr; }

    // The package ids of the installed apps, separated by ";", once an adapter has loaded the native bridge.
    virtual std::optional<std::string> installed_packages() { return std::nullopt; }
};

class OnlineServices {
public:
    // The title scene's button that reopens the consent dialog.
    struct ConsentButton {
        Weak<Group> group{};
        double offset_y = 0;  // from the bottom of the screen
        std::function<bool()> check_enabled{};
        Callback on_began{};
        Callback on_ended{};
    };

    virtual ~OnlineServices() = default;

    // Lets the player keep or drop a game that the system's backup restored, and then calls `proceed` once.
    virtual void check_restored_backup(Callback proceed) { proceed(); }
    // The answer comes as a RemoteConfigEvent.
    virtual void request_remote_config() {}
    virtual void init_attribution() {}
    // Passes on what an advert has earned; `impression` is a JSON object. True when it was handed over.
    virtual bool log_impression(std::string_view /*provider*/, const Json& /*impression*/) { return false; }
    virtual void init_notifications() {}
    virtual void start_privacy_notice() {}
    virtual void init_consent(const ConsentButton&) {}

    // Each of these ends with the group that it is put into.
    virtual void add_crosspromo_icon(Group&, Vec2 /*at*/) {}
    virtual void add_more_games_button(Group&) {}
};

class DeveloperTools {
public:
    virtual ~DeveloperTools() = default;

    // The console for uncaught errors, which every build has; only a debug build writes to it.
    virtual void start_console() {}
    virtual void add_panel() {}
    virtual void print_on_console(const std::string&, Color) {}
    virtual void add_frame_rate_meter(Group&, Vec2 /*at*/) {}
};

}  // namespace nuffo
