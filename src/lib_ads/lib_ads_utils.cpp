/*
 * Passes what the providers report on to the log and to analytics, and keeps the install's
 * identifier in a small JSON file. Settings are read once at construction for the plugin switch,
 * the consent flags and the logging switch, while test devices are looked up at each call. The
 * identifier lives both in memory and in the file: loading and saving bring the two together, and
 * adid() reads the memory only.
 */
#include "lib_ads/lib_ads_utils.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_events.h"

namespace nuffo {
namespace {

constexpr auto kTag = "LIB_ADS_UTILS";
constexpr std::string_view kDisplayed = "_displayed";
constexpr std::string_view kReportedActions[] = {"interstitial_displayed", "interstitial_clicked", "rewarded_finished",
                                                 "rewarded_displayed", "rewarded_clicked"};

// Every target but these two is treated as an Android store, so a new target falls on that side by
// default.
bool is_android_store(Target target) { return target != Target::kItunes && target != Target::kWindows; }

}  // namespace

AdUtils::AdUtils(Context& context)
    : use_android_plugins(is_android_store(context.settings.target_platform) && !context.engine.system().is_simulator),
      gdpr_consent(context.settings.debug && context.settings.gdpr_consent),
      gdpr_request(context.settings.debug && context.settings.gdpr_request),
      context_(context),
      logging_disabled_(context.settings.lib_ads_logging_disabled) {}

void AdUtils::log(std::string_view provider, std::string_view action) const {
    if (logging_disabled_) return;
    const std::string category = fmt::format("ads_{}", provider);
    if (std::ranges::find(kReportedActions, action) == std::end(kReportedActions)) {
        return context_.log(kTag, fmt::format("event not logged (not on list): {} / {}", action, category));
    }
    context_.log(kTag, fmt::format("{} / {}", action, category));
    context_.analytics.log_event(std::string(action), {{"network", category}});
    // A network's display is reported twice: "interstitial_displayed" is followed by
    // "ad_displayed" with the ad_type "interstitial". The in-house provider gets only the first
    // event.
    if (provider != kInHouseProvider && action.ends_with(kDisplayed)) {
        action.remove_suffix(kDisplayed.size());
        context_.analytics.log_event("ad_displayed", {{"network", category}, {"ad_type", std::string(action)}});
    }
}

std::optional<std::vector<std::string>> AdUtils::get_test_devices(std::optional<Target> store) const {
    const Settings& settings = context_.settings;
    const Target target = store.value_or(settings.target_platform);
    if (target == Target::kWindows) return std::nullopt;
    return is_android_store(target) ? settings.ads_test_devices_play : settings.ads_test_devices_itunes;
}

bool AdUtils::load_adid() {
    const Json stored = load_table(adid_file(), kSettingsBound).value_or(Json());
    const auto id = loose_text(member(stored, "adid"));
    // A file without an identifier leaves the one in memory as it was.
    if (id) adid_ = id;
    return id.has_value();
}

void AdUtils::save_adid(const std::string& id, bool is_random_uuid) {
    save_table({{"adid", id}, {"uuid", is_random_uuid}}, adid_file(), kSettingsBound);
    adid_ = id;
}

// Only the file goes; adid() keeps its value until another is loaded or saved.
void AdUtils::delete_adid() const { remove_file(adid_file()); }

Path AdUtils::adid_file() const { return context_.engine.folders().documents / "adid.json"; }

}  // namespace nuffo
