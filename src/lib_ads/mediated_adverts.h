#pragma once

#include <map>
#include <memory>

#include "foundation/hooks.h"
#include "lib_ads/ad_library.h"
#include "lib_ads/banner_policy.h"

namespace nuffo {

class InHouseProvider;

// The game's adverts: the ad library with the maker's own provider and the build's networks, and the banner policy.
class MediatedAdverts final : public Adverts {
public:
    // Makes each network's adapter; the in-house provider is this library's own.
    using NetworkAdapters = std::function<std::unique_ptr<ProviderAdapter>(AdUtils&, std::string_view provider)>;

    MediatedAdverts(Context& context, NetworkAdapters networks);
    ~MediatedAdverts() override;

    void install_banner_policy() override;
    void load() override;
    void set_debug_video_preload_time(Millis time) override;
    bool check_will_show_interstitial(std::string_view hook) override;
    bool show_interstitial(std::string_view hook) override;
    void check_show_banner(std::string_view kind, std::string_view action) override;
    bool is_banner_shown() const override;
    void hide_banner() override;
    void show_banner() override;
    void show_panel() override;
    void hide_panel() override;
    Group* add_test_panel(std::string_view module, Group& parent, Vec2 at) override;
    std::optional<std::string> installed_packages() override;

    // Null until `load`.
    AdLibrary* library() const { return library_.get(); }
    InHouseProvider* in_house() const { return in_house_.get(); }
    BannerPolicy* banner_policy() const { return policy_.get(); }

private:
    std::shared_ptr<ProviderAdapter> adapter_of(const std::string& provider);

    Context& context_;
    NetworkAdapters networks_;
    std::unique_ptr<AdLibrary> library_;
    std::unique_ptr<BannerPolicy> policy_;
    std::shared_ptr<InHouseProvider> in_house_;
    std::map<std::string, std::shared_ptr<ProviderAdapter>> adapters_;
};

}  // namespace nuffo
