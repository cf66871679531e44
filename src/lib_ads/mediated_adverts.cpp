/*
 * Puts the ad library behind the game's advert interface and owns the library, the banner policy
 * and the provider adapters. Calls made before load() do nothing or answer false or null, so
 * callers need not know whether adverts exist. Once loaded, the library asks adapter_of() for
 * providers by name, and each answer is kept in a map that the test panels and the package query
 * also use. The banner policy is installed separately and reaches the library through a function.
 */
#include "lib_ads/mediated_adverts.h"

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/in_house/in_house_provider.h"
#include "platform/sdk/ad_plugin.h"

namespace nuffo {

MediatedAdverts::MediatedAdverts(Context& context, NetworkAdapters networks)
    : context_(context), networks_(std::move(networks)) {}

MediatedAdverts::~MediatedAdverts() = default;

void MediatedAdverts::install_banner_policy() {
    // The library is looked up at each use, so the policy may be installed before load() and sees
    // the library once it exists.
    if (!policy_) policy_ = std::make_unique<BannerPolicy>(context_, [this] { return library_.get(); });
}

void MediatedAdverts::load() {
    if (library_) return;
    // adapter_of() reads library_->utils, and library_ is set only after the constructor returns,
    // so the library must not ask for an adapter while it is being constructed.
    library_ =
        std::make_unique<AdLibrary>(context_, [this](const std::string& provider) { return adapter_of(provider); });
}

std::shared_ptr<ProviderAdapter> MediatedAdverts::adapter_of(const std::string& provider) {
    // An adapter is loaded the first time the configuration names its provider, and kept for the run.
    if (const auto found = adapters_.find(provider); found != adapters_.end()) return found->second;
    std::shared_ptr<ProviderAdapter> made;
    if (provider == kInHouseProvider) {
        in_house_ = std::make_shared<InHouseProvider>(context_, library_->utils);
        made = in_house_;
    } else if (networks_) {
        made = networks_(library_->utils, provider);
    }
    // A null result is stored too, so a provider that the build lacks is not asked for again.
    adapters_[provider] = made;
    return made;
}

void MediatedAdverts::set_debug_video_preload_time(Millis time) {
    if (library_) library_->set_debug_params({{"video_preload_after_time", time.count() / 1000}});
}

bool MediatedAdverts::check_will_show_interstitial(std::string_view hook) {
    return library_ && library_->check_will_show_interstitial(hook);
}

bool MediatedAdverts::show_interstitial(std::string_view hook) { return library_ && library_->show_interstitial(hook); }

void MediatedAdverts::check_show_banner(std::string_view kind, std::string_view action) {
    if (policy_) policy_->check_show_banner(kind, action);
}

// Only a build whose configuration has banners can have one on the screen.
bool MediatedAdverts::is_banner_shown() const {
    // An is_banner_shown that was never set counts as not shown.
    return library_ && library_->is_banner_shown.value_or(false) && library_->ad_unit_enabled(Waterfall::banner);
}

void MediatedAdverts::hide_banner() {
    if (library_) library_->hide_banner();
}

void MediatedAdverts::show_banner() {
    if (library_) library_->show_banner();
}

void MediatedAdverts::show_panel() {
    if (library_) library_->show_panel();
}

void MediatedAdverts::hide_panel() {
    if (library_) library_->hide_panel();
}

Group* MediatedAdverts::add_test_panel(std::string_view module, Group& parent, Vec2 at) {
    if (!library_) return nullptr;
    // "lib_ads" names the library's own panel. Any other name is only looked up, never loaded, so
    // a provider that was not asked for earlier gives null.
    if (module == "lib_ads") return &library_->test(parent, at);
    const auto found = adapters_.find(std::string(module));
    if (found == adapters_.end() || !found->second || !found->second->offers(AdOperation::test)) return nullptr;
    return &found->second->test(parent, at);
}

std::optional<std::string> MediatedAdverts::installed_packages() {
    // The bridge is one object, whichever adapter loaded it.
    for (const auto& [provider, adapter] : adapters_) {
        AdPlugin* bridge = adapter ? adapter->native_bridge() : nullptr;
        if (!bridge || !bridge->has("Packages")) continue;
        const Json answer = bridge->call("Packages", Json::array({"get"}));
        if (answer.is_string()) return answer.get<std::string>();
        // An answer that is not text ends the search, since another adapter would ask the same
        // bridge.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace nuffo
