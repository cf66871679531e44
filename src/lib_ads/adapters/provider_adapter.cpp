/*
 * Holds the names of advert kinds and operations and the default behaviour of every optional
 * adapter operation. The unit operations all funnel into the virtual perform, which refuses by
 * throwing. A subclass can thus override single operations, or override perform and serve them
 * together in one switch. System events and the test panel skip perform and refuse directly, so an
 * adapter that offers them must override those two methods themselves.
 */
#include "lib_ads/adapters/provider_adapter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace nuffo {
namespace {

// Indexed by the value of AdUnit, so the order must follow the enum: rewarded_video is 2 and finds
// the third name. A new kind needs its name at the same place.
constexpr std::string_view kUnitNames[] = {"interstitial", "interstitial_video", "rewarded_video", "banner", "panel"};
// Indexed by AdOperation in the same way, and used for the text of a refusal. Entry 15 is spelled
// "onSystemEvent", unlike its enumerator.
constexpr std::string_view kOperationNames[] = {
    "init",        "load_interstitial",   "show_interstitial",   "load_video",
    "show_video",  "load_rewarded_video", "show_rewarded_video", "is_rewarded_video_ready",
    "load_banner", "show_banner",         "hide_banner",         "destroy_banner",
    "load_panel",  "show_panel",          "hide_panel",          "onSystemEvent",
    "test"};

}  // namespace

std::string_view unit_name(AdUnit unit) { return kUnitNames[static_cast<std::size_t>(unit)]; }

// The reverse of unit_name, by exact match: "panel" is found at index 4, while "Panel" or an empty
// text gives nothing.
std::optional<AdUnit> parse_unit(std::string_view name) {
    for (std::size_t index = 0; index < std::size(kUnitNames); ++index) {
        if (kUnitNames[index] == name) return static_cast<AdUnit>(index);
    }
    return std::nullopt;
}

void ProviderAdapter::refuse(AdOperation operation) const {
    throw std::logic_error(
        fmt::format("the {} adapter offers no {}", provider(), kOperationNames[static_cast<std::size_t>(operation)]));
}

// Needs no return value, because refuse is declared noreturn and leaves by the exception.
bool ProviderAdapter::perform(AdOperation operation, const AdHook*) { refuse(operation); }

void ProviderAdapter::load_interstitial(const AdHook& hook) { perform(AdOperation::load_interstitial, &hook); }
void ProviderAdapter::show_interstitial(const AdHook& hook) { perform(AdOperation::show_interstitial, &hook); }
void ProviderAdapter::load_video(const AdHook& hook) { perform(AdOperation::load_video, &hook); }
void ProviderAdapter::show_video(const AdHook& hook) { perform(AdOperation::show_video, &hook); }
void ProviderAdapter::load_rewarded_video(const AdHook& hook) { perform(AdOperation::load_rewarded_video, &hook); }
void ProviderAdapter::show_rewarded_video(const AdHook& hook) { perform(AdOperation::show_rewarded_video, &hook); }
bool ProviderAdapter::is_rewarded_video_ready(const AdHook& hook) {
    return perform(AdOperation::is_rewarded_video_ready, &hook);
}
void ProviderAdapter::load_banner(const AdHook& hook) { perform(AdOperation::load_banner, &hook); }
// The one unit operation whose hook may be null, so an override of perform must not read the hook
// for show_banner unchecked.
void ProviderAdapter::show_banner(const AdHook* hook) { perform(AdOperation::show_banner, hook); }
void ProviderAdapter::hide_banner(const AdHook& hook) { perform(AdOperation::hide_banner, &hook); }
void ProviderAdapter::destroy_banner(const AdHook& hook) { perform(AdOperation::destroy_banner, &hook); }
void ProviderAdapter::load_panel(const AdHook& hook) { perform(AdOperation::load_panel, &hook); }
void ProviderAdapter::show_panel(const AdHook& hook) { perform(AdOperation::show_panel, &hook); }
void ProviderAdapter::hide_panel(const AdHook& hook) { perform(AdOperation::hide_panel, &hook); }
void ProviderAdapter::on_system_event(SystemEvent::Type) { refuse(AdOperation::on_system_event); }
Group& ProviderAdapter::test(Group&, Vec2) { refuse(AdOperation::test); }

}  // namespace nuffo
