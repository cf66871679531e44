/*
 * Builds the services once from the shared context, then forwards calls to the member concerned.
 * The constructor settles which SDK the reminders and the consent get: the caller's own, a newly
 * made one, or null. Remote config alone gets a new client for each request, so those clients are
 * kept in a list while they wait.
 */
#include "services/services.h"

#include "foundation/context.h"
#include "services/restore_prompt.h"

namespace nuffo {
namespace {

// The stores whose builds carry the vendors' plugins.
bool has_plugins(const Context& context) {
    return context.settings.native_build && !context.engine.system().is_simulator &&
           context.settings.target_platform != Target::kWindows;
}

template <class Sdk>
std::unique_ptr<Sdk> given_or(std::unique_ptr<Sdk> given, bool available, auto make) {
    // A given SDK wins even where available is false, so a caller can run one on a simulator. With
    // none given, a Windows target gets null and make is not called.
    if (given) return given;
    return available ? make() : nullptr;
}

}  // namespace

Services::Services(Context& context, Sdks sdks)
    : Owner(context.engine),
      context_(context),
      reminders_(context, given_or(std::move(sdks.notifications), has_plugins(context),
                                   [&] { return make_local_notifications(context.engine.journal()); })),
      attribution_(context, std::move(sdks.attribution)),
      consent_(context, given_or(std::move(sdks.consent), has_plugins(context) && context.settings.show_cmp,
                                 [&] {
                                     // An answer is handed to next_tick instead of being run on
                                     // the spot. The bases are built before the members, so this
                                     // can already be captured here.
                                     return make_consent_platform(
                                         context.engine.journal(),
                                         [this](std::function<void()> answer) { next_tick(std::move(answer)); });
                                 })),
      privacy_notice_(context),
      more_games_(context),
      crosspromo_(context) {}

void Services::check_restored_backup(Callback proceed) { nuffo::check_restored_backup(context_, std::move(proceed)); }

void Services::request_remote_config() {
    // Clients that are done leave before the new one joins, and those still pending stay alive.
    // With one pending and one done, the list holds two afterwards.
    std::erase_if(remote_config_clients_, [](const auto& client) { return !client->pending(); });
    remote_config_clients_.push_back(std::make_unique<RemoteConfigClient>(context_));
    remote_config_clients_.back()->get_config();
}

void Services::init_attribution() { attribution_.init(); }

bool Services::log_impression(std::string_view provider, const Json& impression) {
    return attribution_.log_impression(provider, impression);
}

void Services::init_notifications() { reminders_.init(); }

void Services::start_privacy_notice() { privacy_notice_.init(); }

void Services::init_consent(const ConsentButton& button) { consent_.init(button); }

void Services::add_crosspromo_icon(Group& group, Vec2 at) { crosspromo_.add_button(group, at); }

void Services::add_more_games_button(Group& group) { more_games_.add_button(group); }

}  // namespace nuffo
