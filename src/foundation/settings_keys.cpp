/*
 * Ties setting names to the fields of Settings, so that one table serves both for dumping the
 * settings as JSON and for changing one of them from text. A row of kKeys holds a name and a typed
 * pointer to a field, and std::visit turns that pointer back into typed access. settings_to_json
 * walks the whole table through as_json, while apply_override finds one row and passes the parsed
 * value to assign. The JSON library itself calls the from_json and to_json functions when a value
 * holds a Target or a Reminder. A field without a row is neither dumped nor open to an override.
 */
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "foundation/settings.h"
#include "platform/json.h"

namespace nuffo {

// A target travels as its name in text. get<std::string>() throws a Json::exception for a number,
// an object or anything else that is not a string, and apply_override relies on that to report the
// wrong kind of value.
void from_json(const Json& json, Target& target) { target = parse_target(json.get<std::string>()); }

void to_json(Json& json, const Target& target) { json = target_name(target); }

void to_json(Json& json, const Reminder& reminder) {
    // The doubled braces around "msg" matter: they make "custom" an object with one member, where
    // single braces would make it an array of two strings. The nesting has to match the pointer
    // /custom/msg that from_json reads.
    json = {{"alert", reminder.alert},
            {"category", reminder.category},
            {"badge", reminder.badge},
            {"custom", {{"msg", reminder.custom_msg}}}};
}

// Only "alert" is required. The other fields keep what the reminder already holds when their key
// is absent, which is the default of Reminder when the library builds a new one for a list. A key
// that is present with the wrong type still throws.
void from_json(const Json& json, Reminder& reminder) {
    // at() throws when the key is missing, so a reminder without a text is rejected rather than
    // read as empty.
    json.at("alert").get_to(reminder.alert);
    reminder.category = json.value("category", reminder.category);
    reminder.badge = json.value("badge", reminder.badge);
    // The pointer looks through both levels at once, so a missing "custom" and a "custom" without
    // "msg" both leave custom_msg as it was.
    reminder.custom_msg = json.value(Json::json_pointer("/custom/msg"), reminder.custom_msg);
}

namespace {

// A variant of pointers to members of Settings, one alternative for each type listed. It says
// which field is meant, not what it holds, so one constant table works for whatever Settings
// object it is applied to.
template <class... Types>
using MemberOfType = std::variant<Types Settings::*...>;

// A setting under the name that the command line knows it by.
struct Key {
    // Compared exactly, including case. It may differ from the field's own name: "appName" stands
    // for app_name and "ironsource_demandOnly" for ironsource_demand_only.
    std::string_view name;
    // A setting of a new type needs its type added here, or its row in kKeys won't compile. The
    // type must also convert to and from JSON, because std::visit compiles assign and as_json for
    // every alternative, used or not.
    MemberOfType<bool, int, double, std::string, Target, std::optional<bool>, std::optional<int>, std::optional<double>,
                 std::optional<std::string>, std::vector<double>, std::vector<std::string>, std::vector<Reminder>>
        member;
};

// Names must be unique. The search in apply_override stops at the first match, while in
// settings_to_json a later row would overwrite an earlier one of the same name. Changing a name
// changes both what an override must say and what the dump contains.
constexpr Key kKeys[] = {
    {"targetPlatform", &Settings::target_platform},
    {"appName", &Settings::app_name},
    {"app_version", &Settings::app_version},
    {"more_games_app_id", &Settings::more_games_app_id},
    {"sku", &Settings::sku},
    {"ReviewURL", &Settings::review_url},
    {"session_data_file", &Settings::session_data_file},
    {"nativeBuild", &Settings::native_build},
    {"debug", &Settings::debug},
    {"print_debug", &Settings::print_debug},
    {"debug_osd", &Settings::debug_osd},
    {"object_browser", &Settings::object_browser},
    {"ads_test_mode", &Settings::ads_test_mode},
    {"force_simulated_ads", &Settings::force_simulated_ads},
    {"design_game_width", &Settings::design_game_width},
    {"design_game_height", &Settings::design_game_height},
    {"orientation", &Settings::orientation},
    {"ui_direction", &Settings::ui_direction},
    {"lib_system_ui_min_api", &Settings::lib_system_ui_min_api},
    {"christmas", &Settings::christmas},
    {"shader_stars", &Settings::shader_stars},
    {"vip_room_full_from_start", &Settings::vip_room_full_from_start},
    {"decorations_glow", &Settings::decorations_glow},
    {"rewarded_video_items", &Settings::rewarded_video_items},
    {"rateDialog", &Settings::rate_dialog},
    {"rate_after_days", &Settings::rate_after_days},
    {"rate_after_first_run", &Settings::rate_after_first_run},
    {"parental_gate", &Settings::parental_gate},
    {"show_age_gate", &Settings::show_age_gate},
    {"show_cmp", &Settings::show_cmp},
    {"cmp_sfbx_appkey", &Settings::cmp_sfbx_appkey},
    {"gdpr_request", &Settings::gdpr_request},
    {"gdpr_consent", &Settings::gdpr_consent},
    {"hide_gdpr_notice", &Settings::hide_gdpr_notice},
    {"hide_privacy_button", &Settings::hide_privacy_button},
    {"privacy_url", &Settings::privacy_url},
    {"showAds", &Settings::show_ads},
    {"force_show_rewarded", &Settings::force_show_rewarded},
    {"ads_provider_mode", &Settings::ads_provider_mode},
    {"child_directed", &Settings::child_directed},
    {"dff", &Settings::dff},
    {"show_ad_loading_screen", &Settings::show_ad_loading_screen},
    {"banners_disabled", &Settings::banners_disabled},
    {"banner_border", &Settings::banner_border},
    {"banner_sticker", &Settings::banner_sticker},
    {"banner_size", &Settings::banner_size},
    {"change_scene_max_counter", &Settings::change_scene_max_counter},
    {"time_between_ads", &Settings::time_between_ads},
    {"preload_time_banner", &Settings::preload_time_banner},
    {"preload_time_interstitial", &Settings::preload_time_interstitial},
    {"preload_time_video", &Settings::preload_time_video},
    {"preload_time_panel", &Settings::preload_time_panel},
    {"fo_delay_banner", &Settings::fo_delay_banner},
    {"fo_delay_interstitial", &Settings::fo_delay_interstitial},
    {"lib_ads_apply_audio_fix", &Settings::lib_ads_apply_audio_fix},
    {"lib_ads_logging_disabled", &Settings::lib_ads_logging_disabled},
    {"nativeutils_disabled", &Settings::nativeutils_disabled},
    {"admob_mediation", &Settings::admob_mediation},
    {"applovin_max", &Settings::applovin_max},
    {"huawei_ads_test_ids", &Settings::huawei_ads_test_ids},
    {"huawei_banner_refresh_time", &Settings::huawei_banner_refresh_time},
    {"ironsource_mediation", &Settings::ironsource_mediation},
    {"ironsource_impressions_log_singular", &Settings::ironsource_impressions_log_singular},
    {"ironsource_impressions_log_firebase", &Settings::ironsource_impressions_log_firebase},
    {"ironsource_level_play_listeners", &Settings::ironsource_level_play_listeners},
    {"ironsource_adquality", &Settings::ironsource_adquality},
    {"ironsource_adquality_app_key", &Settings::ironsource_adquality_app_key},
    {"ironsource_demandOnly", &Settings::ironsource_demand_only},
    {"ironsource_disable_dff", &Settings::ironsource_disable_dff},
    {"ironsource_rv_manual_mode", &Settings::ironsource_rv_manual_mode},
    {"ironsource_test_suite", &Settings::ironsource_test_suite},
    {"inmobi_account_id", &Settings::inmobi_account_id},
    {"mobvista_app_key", &Settings::mobvista_app_key},
    {"ads_test_panel", &Settings::ads_test_panel},
    {"ads_test_devices_play", &Settings::ads_test_devices_play},
    {"ads_test_devices_itunes", &Settings::ads_test_devices_itunes},
    {"huawei_test_id_image", &Settings::huawei_test_id_image},
    {"huawei_test_id_video", &Settings::huawei_test_id_video},
    {"huawei_test_id_rewarded", &Settings::huawei_test_id_rewarded},
    {"huawei_test_id_banner", &Settings::huawei_test_id_banner},
    {"appodeal_test_key", &Settings::appodeal_test_key},
    {"fyber_test_pid", &Settings::fyber_test_pid},
    {"fyber_test_sid", &Settings::fyber_test_sid},
    {"avocarrot_test_banner", &Settings::avocarrot_test_banner},
    {"avocarrot_test_interstitial", &Settings::avocarrot_test_interstitial},
    {"avocarrot_test_rewarded", &Settings::avocarrot_test_rewarded},
    {"startapp_test_id", &Settings::startapp_test_id},
    {"disable_remote_config", &Settings::disable_remote_config},
    {"hide_crosspromo", &Settings::hide_crosspromo},
    {"force_show_crosspromo_icon", &Settings::force_show_crosspromo_icon},
    {"show_crosspromo_icon", &Settings::show_crosspromo_icon},
    {"more_vemora_games", &Settings::more_vemora_games},
    {"google_firebase", &Settings::google_firebase},
    {"game_services_enabled", &Settings::game_services_enabled},
    {"singular_enabled", &Settings::singular_enabled},
    {"singular_api_key", &Settings::singular_api_key},
    {"singular_secret", &Settings::singular_secret},
    {"singular_forwarded_events", &Settings::singular_forwarded_events},
    {"push_notifications", &Settings::push_notifications},
    {"push_notifications_delay", &Settings::push_notifications_delay},
    {"fo_delay_notification", &Settings::fo_delay_notification},
    {"push_notifications_days", &Settings::push_notifications_days},
    {"push_notifications_duplicates", &Settings::push_notifications_duplicates},
    {"push_notifications_smart", &Settings::push_notifications_smart},
    {"notifications", &Settings::notifications},
    {"network_mode", &Settings::network_mode},
    {"server_host", &Settings::server_host},
    {"ads_config_host", &Settings::ads_config_host},
    {"in_house_ads_host", &Settings::in_house_ads_host},
    {"remote_config_host", &Settings::remote_config_host},
    {"remote_config_local_host", &Settings::remote_config_local_host},
    {"crosspromo_host", &Settings::crosspromo_host},
    {"games_list_host", &Settings::games_list_host},
    {"privacy_notice_host", &Settings::privacy_notice_host},
};

// For fields that always hold a value. A null resets the field to the empty value of its type,
// such as false, 0 or "", and not to the default that Settings may give it. The library converts
// between kinds of number, so an int field given 2.5 stores 2, but a bool field given 1 throws.
template <class T>
void assign(T& setting, const Json& value) {
    setting = value.is_null() ? T{} : value.get<T>();
}

// Chosen over the general template for optional fields because it is more specialized. Here null
// means "not set", which stays distinct from an explicit false, 0 or empty text.
template <class T>
void assign(std::optional<T>& setting, const Json& value) {
    setting = value.is_null() ? std::nullopt : std::optional(value.get<T>());
}

template <class T>
Json as_json(const T& setting) {
    // The return converts the field to Json implicitly, which is where the to_json functions for
    // Target and Reminder come in.
    return setting;
}

template <class T>
Json as_json(const std::optional<T>& setting) {
    // An unset optional becomes null, which assign reads back as unset. The parentheses in
    // Json(*setting) are deliberate: braces would wrap the value in an array of one element.
    return setting ? Json(*setting) : Json();
}

}  // namespace

// Every key of the table appears in the result, with null for the optional settings that are
// unset.
Json settings_to_json(const Settings& settings) {
    Json all = Json::object();
    for (const Key& key : kKeys) {
        // The lambda is compiled once for each pointer type in the variant, and settings.*member
        // then reads the field with its real type, which selects the right as_json.
        std::visit([&](auto member) { all[std::string(key.name)] = as_json(settings.*member); }, key.member);
    }
    return all;
}

// A value may be a secret, so no message repeats it.
void apply_override(Settings& settings, std::string_view assignment) {
    // Splits at the first equals sign, so the value may contain more of them: appName="A=B" gives
    // the name appName and the JSON text "A=B" with its quotes.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument("A setting is given as KEY=JSON");
    const auto name = assignment.substr(0, equals);
    // The projection compares only the names. The result points into kKeys, or to its end when
    // nothing matches, as with the empty name in "=1".
    const auto key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys)) throw std::invalid_argument(fmt::format("Unknown setting \"{}\"", name));
    // With nothing after the equals sign this passes an empty text, since substr allows a start at
    // the very end.
    const auto value = parse_json(assignment.substr(equals + 1));
    if (!value) {
        throw std::invalid_argument(fmt::format("The value of \"{}\" is not JSON (text needs double quotes)", name));
    }
    // The conversion finishes before the field is assigned, so a value of the wrong kind leaves
    // the setting as it was. Only the library's own exceptions are translated here; any other
    // passes through to the caller.
    try {
        std::visit([&](auto member) { assign(settings.*member, *value); }, key->member);
    } catch (const Json::exception&) {
        throw std::invalid_argument(fmt::format("The setting \"{}\" takes another kind of value", name));
    }
}

}  // namespace nuffo
