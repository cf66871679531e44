#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/address.h"
#include "platform/json.h"
#include "platform/system_facts.h"

namespace nuffo {

// The store that a build serves.
enum class Target { kPlay, kItunes, kAmazon, kHuawei, kWindows };

// "play", "itunes", "amazon", "huawei" or "windows".
std::string target_name(Target target);

// Throws std::invalid_argument for any other name.
Target parse_target(std::string_view name);

// The privacy page among the resources.
inline constexpr auto kPrivacyPage = "pages/privacy.html";

// One text for the reminder notifications.
struct Reminder {
    std::string alert;
    int category = 1;
    int badge = 1;
    std::string custom_msg = "bar";
};

// The configuration of a run: the values below, then the target's own, then the command line's. It is never saved;
// the remote configuration and the developer panel change a few values while the game runs.
//
// A new setting is a member here and a row of `kKeys` in settings_keys.cpp.
struct Settings {
    // Build and identity. Keys and secrets are fakes that a store build replaces; they are never logged or shown.
    Target target_platform = Target::kPlay;
    std::string app_name = "Nuffo Restaurant";
    std::string app_version = "1.42";
    std::string more_games_app_id = "vizeruzivuvodor";
    std::string sku;
    std::string review_url;
    std::string session_data_file = "session.dat";
    bool native_build = true;

    // Debugging
    bool debug = false;
    bool print_debug = false;
    bool debug_osd = false;
    bool object_browser = false;  // In a debug build, opens the object browser beside the developer panel.
    bool ads_test_mode = false;
    bool force_simulated_ads = false;

    // Screen. The design area is given upright; the game turns it on its side.
    double design_game_width = 360;
    double design_game_height = 704;
    std::string orientation = "landscape";
    std::string ui_direction = "vertical";
    int lib_system_ui_min_api = 19;

    // Game features
    bool christmas = false;
    bool shader_stars = false;
    bool vip_room_full_from_start = false;
    bool decorations_glow = true;
    bool rewarded_video_items = true;
    bool rate_dialog = false;
    double rate_after_days = 1;
    std::optional<double> rate_after_first_run = 600;  // Seconds.

    // Gates, consent and privacy
    bool parental_gate = false;
    bool show_age_gate = false;
    bool show_cmp = false;
    std::string cmp_sfbx_appkey;
    bool gdpr_request = false;
    bool gdpr_consent = false;
    bool hide_gdpr_notice = false;
    bool hide_privacy_button = false;
    std::string privacy_url;  // Empty for kPrivacyPage.

    // Adverts. Times are in seconds; where one is absent, the ad library has its own.
    bool show_ads = true;
    bool force_show_rewarded = false;
    std::string ads_provider_mode;
    bool child_directed = true;
    bool dff = false;
    bool show_ad_loading_screen = false;
    bool banners_disabled = false;
    bool banner_border = false;
    std::optional<int> banner_sticker;
    std::optional<std::string> banner_size;
    std::optional<int> change_scene_max_counter;
    std::optional<double> time_between_ads;
    std::optional<double> preload_time_banner;
    std::optional<double> preload_time_interstitial;
    std::optional<double> preload_time_video;
    std::optional<double> preload_time_panel;
    std::optional<double> fo_delay_banner;
    std::optional<double> fo_delay_interstitial;
    std::optional<bool> lib_ads_apply_audio_fix;
    bool lib_ads_logging_disabled = false;
    bool nativeutils_disabled = false;

    // Advert networks
    bool admob_mediation = false;
    bool applovin_max = false;
    bool huawei_ads_test_ids = false;
    std::optional<double> huawei_banner_refresh_time;
    bool ironsource_mediation = false;
    bool ironsource_impressions_log_singular = false;
    bool ironsource_impressions_log_firebase = false;
    std::optional<bool> ironsource_level_play_listeners;
    bool ironsource_adquality = false;
    std::string ironsource_adquality_app_key;
    std::optional<bool> ironsource_demand_only;
    bool ironsource_disable_dff = false;
    std::optional<bool> ironsource_rv_manual_mode;
    bool ironsource_test_suite = false;
    std::string inmobi_account_id = "00000000000000000000000000000000";
    std::string mobvista_app_key = "00000000000000000000000000000000";

    // Testing the advert networks
    std::string ads_test_panel;  // In a debug build: "lib_ads", or a provider's name.
    std::vector<std::string> ads_test_devices_play{"0000000000000000000000000000000A"};
    std::vector<std::string> ads_test_devices_itunes{"0000000000000000000000000000000a"};
    std::string huawei_test_id_image = "teste9ih9j0rc3";
    std::string huawei_test_id_video = "testb4znbuh3n2";
    std::string huawei_test_id_rewarded = "testx9dtjwj8hp";
    std::string huawei_test_id_banner = "testw6vs28auh3";
    std::string appodeal_test_key = "000000000000000000000000000000000000000000000000";
    std::string fyber_test_pid = "10000";
    std::string fyber_test_sid = "00000000000000000000000000000000";
    std::string avocarrot_test_banner = "00000000-0000-0000-0000-000000000001";
    std::string avocarrot_test_interstitial = "00000000-0000-0000-0000-000000000002";
    std::string avocarrot_test_rewarded = "00000000-0000-0000-0000-000000000003";
    std::string startapp_test_id = "100000000";

    // Online services
    bool disable_remote_config = false;
    bool hide_crosspromo = false;
    bool force_show_crosspromo_icon = false;
    std::optional<bool> show_crosspromo_icon;
    bool more_vemora_games = false;
    bool google_firebase = false;
    bool game_services_enabled = false;
    bool singular_enabled = false;
    std::string singular_api_key = "not-a-real-key";
    std::string singular_secret = "00000000000000000000000000000000";
    std::vector<std::string> singular_forwarded_events;

    // Reminders
    bool push_notifications = true;
    std::optional<double> push_notifications_delay;  // Seconds.
    std::optional<double> fo_delay_notification;
    std::vector<double> push_notifications_days;
    bool push_notifications_duplicates = false;
    bool push_notifications_smart = false;
    std::vector<Reminder> notifications;

    // Servers. A host that is empty falls back on `server_host`; with neither, no request is made.
    std::string network_mode = "https://";
    std::string server_host;
    std::string ads_config_host;
    std::string in_house_ads_host;
    std::string remote_config_host;
    std::string remote_config_local_host;
    std::string crosspromo_host;
    std::string games_list_host;
    std::string privacy_notice_host;

    bool is_vertical_ui() const { return ui_direction == "vertical"; }

    // The address of `path` on one of the hosts above, in the scheme of `network_mode`; empty when there is no host.
    std::string server_address(const std::string& host, std::string_view path, const Query& query = {}) const;

    // The same for a request that is always secure. Only a loopback host follows `network_mode`.
    std::string secure_server_address(const std::string& host, std::string_view path, const Query& query = {}) const;
};

// What the settings depend on.
struct BuildChoices {
    Target target = Target::kPlay;
    std::vector<std::string> overrides{};  // Each "KEY=JSON". Values that derive from an overridden one follow it.
    SystemFacts system{};
};

// Throws std::invalid_argument, with a line for the user, when an override is not valid.
Settings build_settings(const BuildChoices& choices);

// Every setting under its key, unset ones as null.
Json settings_to_json(const Settings& settings);

// Applies one "KEY=JSON"; null unsets. Throws std::invalid_argument for an unknown key or a value of the wrong kind.
void apply_override(Settings& settings, std::string_view assignment);

}  // namespace nuffo
