#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace nuffo {

class Context;
enum class Target;

// What the ad library and its providers share: consent, test devices, the install's identifier and the way to
// analytics.
class AdUtils {
public:
    explicit AdUtils(Context& context);

    const bool use_android_plugins;
    const bool gdpr_consent;
    bool gdpr_request;  // follows the ad configuration
    static constexpr bool kVungleRestrictDeviceId = true;

    // Notes a step of a provider; only displays, clicks and finished videos reach analytics.
    void log(std::string_view provider, std::string_view action) const;
    // The developers' devices, as a store knows them (the build's own unless named); nothing for a store without
    // adverts.
    std::optional<std::vector<std::string>> get_test_devices(std::optional<Target> store = std::nullopt) const;

    // Whether the simulated networks have an advert of each kind ready, which all of them share.
    struct SimulatedReadiness {
        bool interstitial = false;
        bool interstitial_video = false;
        bool rewarded_video = false;
        bool switched_on = false;  // the simulated rewarded videos stand in for the library's
    } simulated{};

    const std::optional<std::string>& adid() const { return adid_; }
    // False when the file holds no identifier. A number that an earlier version stored is kept, as its text.
    bool load_adid();
    void save_adid(const std::string& id, bool is_random_uuid);
    void delete_adid() const;

private:
    Path adid_file() const;

    Context& context_;
    const bool logging_disabled_;
    std::optional<std::string> adid_;
};

}  // namespace nuffo
