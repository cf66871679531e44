/*
 * Puts the services behind one OnlineServices object that owns them and refers to the context
 * without owning it. Construction only wires them up; the init and start calls are separate, so
 * the caller decides when each one begins. Code that needs more than the interface offers can take
 * three of the services from the accessors.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/hooks.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/consent_platform.h"
#include "platform/sdk/local_notifications.h"
#include "services/attribution.h"
#include "services/consent.h"
#include "services/crosspromo.h"
#include "services/more_games.h"
#include "services/privacy_notice.h"
#include "services/reminders.h"
#include "services/remote_config.h"

namespace nuffo {

class Context;

// The game's online services, as start-up, the title and the restaurant reach them.
class Services final : public OnlineServices, public Owner {
public:
    // The vendors' SDKs; each one left out gets its desktop stand-in.
    struct Sdks {
        std::unique_ptr<LocalNotifications> notifications{};
        // Handed to Attribution as it comes: the constructor has no factory for it, so null stays
        // null even on a build with plugins.
        std::unique_ptr<AttributionSdk> attribution{};
        std::unique_ptr<ConsentPlatform> consent{};
    };

    explicit Services(Context& context) : Services(context, Sdks()) {}
    Services(Context& context, Sdks sdks);

    void check_restored_backup(Callback proceed) override;
    void request_remote_config() override;
    void init_attribution() override;
    bool log_impression(std::string_view provider, const Json& impression) override;
    void init_notifications() override;
    void start_privacy_notice() override;
    void init_consent(const ConsentButton& button) override;
    void add_crosspromo_icon(Group& group, Vec2 at) override;
    void add_more_games_button(Group& group) override;

    Reminders& reminders() { return reminders_; }
    Attribution& attribution() { return attribution_; }
    MoreGames& more_games() { return more_games_; }

private:
    Context& context_;
    // Each client sits behind its own pointer, so its address holds when a later request grows the
    // vector or removes finished neighbours.
    std::vector<std::unique_ptr<RemoteConfigClient>> remote_config_clients_;
    Reminders reminders_;
    Attribution attribution_;
    Consent consent_;
    PrivacyNotice privacy_notice_;
    MoreGames more_games_;
    Crosspromo crosspromo_;
};

}  // namespace nuffo
