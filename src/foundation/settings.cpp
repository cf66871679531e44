/*
 * Builds a run's settings in three steps, identity, device and target, on top of the struct's
 * defaults. Each step writes into the same Settings object and reads what the earlier ones left
 * there, overrides included, so their order matters: the target step needs the sku and the advert
 * switch from the identity step. The address methods later join a host, a path and the network
 * mode into a full address, and the name functions translate between a target and its text.
 */
#include "foundation/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace nuffo {
namespace {

// Listed in the order of Target's enumerators, because both name functions convert between
// position and value by a cast. A target added to one must be added at the same place in the
// other.
constexpr std::array<std::string_view, 5> kTargetNames{"play", "itunes", "amazon", "huawei", "windows"};

// Devices of this one Android version fail the servers' TLS handshake.
constexpr int kApiLevelWithoutTls = 19;

std::vector<Reminder> reminders() {
    // Only the text and the category are given here, so the badge and the custom message keep
    // their defaults.
    return {
        {"🌮 Let’s cook some Mexican food. 🇲🇽", 1},
        {"Customers are waiting. 😋 Hurry up! 🍽\uFE0F", 2},
        {"Cook some delicious food for your lovely guests. 🧑\u200D🍳", 3},
        {"👋 Hey, the restaurant is open! 🔓", 2},
        {"🍦 Serve your tasty food to the guests. 🍲", 2},
        {"🍕 Enjoy the different cuisines. 🍔", 1},
        {"🍰 Let’s make those tasty desserts. 🧁", 2},
        {"Animal guests are on the way. 🦔🐷🐰🐶", 3},
        {"Nuffo needs your help in the kitchen. 😻", 3},
        {"🧑\u200D🍳 Get ready for some cooking fun. 🎉", 3},
    };
}

void set_identity(Settings& settings, const BuildChoices& choices) {
    // The target is read from the settings, not from the choices, so that an overridden one
    // counts.
    settings.show_ads = settings.target_platform != Target::kWindows;
    settings.sku = choices.system.bundle_id + (settings.target_platform == Target::kHuawei ? ".huawei" : "");
    settings.notifications = reminders();
}

void set_from_device(Settings& settings, const BuildChoices& choices) {
    const SystemFacts& system = choices.system;
    settings.print_debug = settings.debug;
    settings.force_simulated_ads = settings.debug && system.is_simulator;
    // An inset on one side is enough: 44 on the left and 0 on the right make 44, which is above
    // zero.
    settings.show_ad_loading_screen = system.safe_insets.left + system.safe_insets.right > 0;
    if (system.is_android() && system.android_api_level == kApiLevelWithoutTls) settings.network_mode = "http://";
}

// What the two big stores share: banners, mediation, consent and attribution.
void set_mediated_store(Settings& settings, char key_digit) {
    settings.banner_sticker = 2;
    settings.banner_size = "BANNER";
    settings.ironsource_mediation = true;
    settings.ironsource_impressions_log_singular = true;
    settings.ironsource_impressions_log_firebase = true;
    settings.ironsource_adquality = true;
    settings.ironsource_adquality_app_key = fmt::format("0000000{}", key_digit);
    settings.show_cmp = true;
    settings.cmp_sfbx_appkey = fmt::format("00000000-0000-0000-0000-00000000000{}", key_digit);
    settings.singular_enabled = true;
}

// The unnamed parameter gives this step the same type as the other two, as the list in
// build_settings requires.
void set_for_target(Settings& settings, const BuildChoices&) {
    const bool ads_free = !settings.show_ads;
    const Target target = settings.target_platform;
    settings.banners_disabled = target == Target::kAmazon || target == Target::kHuawei;
    settings.google_firebase = settings.native_build && target != Target::kAmazon && target != Target::kHuawei;
    // Forced rewarded videos keep the provider mode even without adverts: with show_ads false and
    // force_show_rewarded true it is still set, except on Windows.
    if (target != Target::kWindows && (!ads_free || settings.force_show_rewarded)) {
        settings.ads_provider_mode = "config";
    }
    switch (target) {
        case Target::kPlay:
            set_mediated_store(settings, '1');
            settings.review_url = "https://play.google.com/store/apps/details?id=" + settings.sku;
            break;
        case Target::kItunes:
            set_mediated_store(settings, '2');
            settings.review_url = "https://apps.apple.com/app/id0000000000";
            settings.ironsource_level_play_listeners = true;
            settings.push_notifications_delay = settings.debug ? 60 : 180;
            settings.parental_gate = ads_free;
            break;
        case Target::kAmazon: settings.review_url = "https://www.amazon.com/gp/mas/dl/android?p=" + settings.sku; break;
        case Target::kHuawei:
            settings.review_url = "appmarket://details?id=" + settings.sku;
            settings.nativeutils_disabled = true;
            settings.huawei_ads_test_ids = settings.debug;
            break;
        case Target::kWindows: break;
    }
}

std::string address_on(std::string_view scheme, std::string_view host, std::string_view path, const Query& query) {
    // An empty host gives an empty address instead of a bare scheme and path, so a caller can tell
    // that there is nowhere to send a request.
    return host.empty() ? "" : with_query(fmt::format("{}{}{}", scheme, host, path), query);
}

}  // namespace

std::string target_name(Target target) { return std::string(kTargetNames[static_cast<std::size_t>(target)]); }

Target parse_target(std::string_view name) {
    const auto found = std::ranges::find(kTargetNames, name);
    if (found == kTargetNames.end()) {
        throw std::invalid_argument(
            fmt::format("Unknown target \"{}\"; the targets are {}", name, fmt::join(kTargetNames, ", ")));
    }
    return static_cast<Target>(found - kTargetNames.begin());
}

std::string Settings::server_address(const std::string& host, std::string_view path, const Query& query) const {
    return address_on(network_mode, host.empty() ? server_host : host, path, query);
}

std::string Settings::secure_server_address(const std::string& host, std::string_view path, const Query& query) const {
    const std::string& chosen = host.empty() ? server_host : host;
    return address_on(is_loopback_host(chosen) ? network_mode : "https://", chosen, path, query);
}

Settings build_settings(const BuildChoices& choices) {
    Settings settings;
    settings.target_platform = choices.target;
    // The overrides are laid on again after every step, so that each step sees them and none undoes them.
    const auto apply_overrides = [&] {
        for (const auto& assignment : choices.overrides) apply_override(settings, assignment);
    };
    apply_overrides();
    for (const auto step : {set_identity, set_from_device, set_for_target}) {
        step(settings, choices);
        // For example, an override that turns debug on makes the device step set print_debug too,
        // while a second override that turns print_debug off is restored right after that step.
        apply_overrides();
    }
    return settings;
}

}  // namespace nuffo
