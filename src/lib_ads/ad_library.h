#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/owner.h"
#include "foundation/events.h"
#include "lib_ads/ad_config.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/native_plugins.h"

namespace nuffo {

class Context;
class Group;

// The ad library: it chooses its configuration (built in, cached, or fetched from the configuration server), runs
// one waterfall of providers for each ad unit under caps and frequency rules, and keeps its state in
// "lib_ads_data.json". It starts itself a second after it is made.
//
// Shows and hides take a last argument `internal`: true for the library's own timers and events. A hide from the game
// keeps the banner or panel away until the game shows it again, and the library's own shows never override that.
class AdLibrary : public Owner {
public:
    // The maker's native helpers; those left out are the desktop's stand-ins.
    struct Plugins {
        std::unique_ptr<NativeUtils> utils{};
        std::unique_ptr<AdQuality> quality{};
    };

    AdLibrary(Context& context, AdapterFinder adapter_of);
    AdLibrary(Context& context, AdapterFinder adapter_of, Plugins plugins);
    ~AdLibrary() override;

    AdUtils utils;

    // Start-up, state and configuration
    void init();
    void on_settings_updated();
    void get_remote_settings();
    bool should_update_settings() const;
    // Without seconds it only cancels the unit's timer.
    void set_preload_timer(Waterfall unit, std::optional<double> seconds = std::nullopt);
    bool ad_unit_enabled(Waterfall unit) const;
    bool can_serve(Waterfall unit) const;
    bool is_provider_ready(const std::string& provider) const;
    void set_data(const std::string& key, Json value, const std::string& category = {});
    Json get_data(const std::string& key, const std::string& category = {}) const;
    void save_data_file();
    void set_min_time_between_ads(const Json& seconds);
    // Debug builds only.
    void set_debug_params(const Json& params);

    // Interstitials
    void preload_interstitial();
    bool show_interstitial(std::string_view hook_name, bool force = false, bool disable_panel_next = false,
                           bool check_only = false);
    bool check_will_show_interstitial(std::string_view hook_name, bool force = false) {
        return show_interstitial(hook_name, force, false, true);
    }
    // Counts scene changes, and forces an interstitial at every `change_scene_max_counter`-th.
    bool change_scene(std::string_view hook_name);

    // Rewarded videos. A false answer comes with its reason.
    void preload_video();
    void show_video(const std::optional<std::string>& hook_name = std::nullopt);
    std::pair<bool, std::string> is_video_ready(const std::optional<std::string>& hook_name, bool check_only = false);
    std::pair<bool, std::string> check_is_video_ready(const std::optional<std::string>& hook_name) {
        return is_video_ready(hook_name, true);
    }

    // Banners and panels. A show answers false when it is refused.
    bool show_banner(bool next = false, bool internal = false);
    void hide_banner(bool destroy = false, bool internal = false);
    void preload_panel(bool next = false);
    bool show_panel(bool keep_hidden = false, bool internal = false);
    void hide_panel(bool internal = false);
    // The in-house banner stays switched off in this game.
    bool show_in_house_banner(bool load);

    // A debug panel of buttons that drive the library by hand, at `at` in `parent`; the caller removes it.
    Group& test(Group& parent, Vec2 at);

    // Around full-screen adverts
    void show_ad_loading_screen(bool show, bool force = false);
    void audio_fix(bool force = false);
    void on_ios_ads_event(std::optional<bool> mode);

    // What the rest of the game may read
    const RoadMap* road_map(Waterfall unit) const;
    const std::map<std::string, ProviderEntry>& providers() const { return parsed_.providers; }
    const Json& settings() const { return settings_; }
    const Json& data() const { return data_; }
    bool initialized() const { return initialized_; }
    bool fullscreen_mode() const { return fullscreen_mode_; }
    bool keep_banner_hidden = false;
    bool keep_panel_hidden = true;
    std::optional<bool> is_banner_shown;  // written by the banner policy
    std::int64_t global_last_ad_shown = 0;
    double min_time_between_ads() const { return min_time_between_ads_; }
    double preload_after_time(Waterfall unit) const { return preload_after_time_.at(unit); }
    bool has_loading_screen() const { return loading_screen_.get() != nullptr; }
    // While set, a debug build's stand-in answers for the rewarded videos and every unit counts as enabled.
    struct VideoStandIn {
        std::function<bool()> ready;
        Callback show;
    };
    std::optional<VideoStandIn> video_stand_in;

private:
    std::int64_t now() const;
    void log(std::string_view message) const;
    void announce(std::string phase, std::string result = {}, std::string info = {});
    void on_system_event(const SystemEvent& event);
    void continue_init();
    void load_data_file();
    void load_settings();
    int init_providers();
    void stop_timers();
    void listen_to_providers();
    void on_interstitial_event(const AdEvent& event);
    void on_video_event(const AdEvent& event);
    void on_banner_event(const BannerEvent& event);
    void on_panel_event(const AdEvent& event);
    bool should_show_interstitial(const Hook& hook, bool check_only);
    bool first_open_delay_passed(bool& checked, const std::optional<double>& delay) const;
    void end_cycle(RoadMap& road, bool cap_hit);
    void give_up_in_house_place(RoadMap& road);
    std::optional<std::string> video_limit_reason(const std::string& hook_name, const Hook& hook);
    void rearm_video_preload(double seconds);
    void log_ads_displayed(const AdEvent& event);
    // Counts the show of `hook`, sends the waterfall back to its top and covers the game. Returns the hook as it
    // was, for its provider, which may answer from inside the show.
    Hook start_fullscreen(RoadMap& road, Hook& hook);
    // The banner or panel hook to load: the current one, or with `next` the first after it that may be asked. Null
    // when the walk comes back to where its pass began.
    Hook* hook_to_ask(RoadMap& road, bool next);
    void show_banner_frame(bool show, bool destroy = false);
    ProviderAdapter* adapter(const std::string& provider) const;
    RoadMap* road(Waterfall unit);

    Context& context_;
    AdapterFinder adapter_of_;
    Plugins plugins_;
    const bool is_debug_;
    bool is_simulator_;  // a debug build may count the simulator as a device
    const bool is_mediation_;

    Json settings_ = Json::object();
    Json data_ = Json::object();
    ParsedSettings parsed_;
    bool show_rewarded_ = false;
    bool banners_disabled_ = false;
    bool auto_load_video_ = true;
    bool initialized_ = false;
    std::optional<std::set<Waterfall>> can_serve_ads_;
    std::map<Waterfall, Handle> preload_timers_;
    std::map<std::string, Handle> provider_init_timers_;
    std::map<std::string, Handle> event_listeners_;
    Handle autoinit_timer_;
    Handle system_listener_;
    std::int64_t last_suspended_ = 0;
    bool fullscreen_mode_ = false;
    bool panel_disabled_on_next_show_ = false;
    bool was_tried_before_ = false;
    bool first_open_checked_interstitial_ = false;
    bool first_open_checked_banner_ = false;
    bool rewarded_video_success_ = false;
    bool xp_backfill_mode_ = false;
    int xp_position_counter_ = 0;
    int change_scene_counter_ = 0;

    double min_time_between_ads_ = 60;
    std::map<Waterfall, double> preload_after_time_;
    double preload_delay_interstitial_ = 1;
    double preload_delay_video_ = 0.1;
    double pass_retry_time_ = 45;
    std::int64_t no_fill_block_time_ = 60;
    std::int64_t suspend_reinit_time_ = 3600;
    bool remote_settings_disabled_ = false;
    std::string download_settings_url_;

    Weak<Group> loading_screen_;
    Weak<Group> banner_frame_;
};

}  // namespace nuffo
