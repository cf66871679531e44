#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/events.h"

// The one face that every advert network shows the mediation core. The core loads an adapter the first time its
// configuration names the provider, starts it with `init`, and then calls only the operations the adapter offers.
// An adapter answers only through the app-wide advert events of ad_events.h (and BannerEvent): each builds a
// fresh event for each piece of news from its network, under its own provider name, and never retries.

namespace nuffo {

class AdPlugin;
class AdUtils;
class Context;
class Group;

// The kinds of advert that a hook asks for.
enum class AdUnit { interstitial, interstitial_video, rewarded_video, banner, panel };

// "interstitial", "interstitial_video", "rewarded_video", "banner" or "panel": the `ty` of the configuration.
std::string_view unit_name(AdUnit unit);
std::optional<AdUnit> parse_unit(std::string_view name);

// One entry of the configuration's waterfall, as the core hands it to an adapter. Adapters only read it. What
// each identifier means is the network's business; an absent one differs from an empty one.
struct AdHook {
    std::string p{};                      // the provider that serves it
    std::optional<std::string> p_orig{};  // the provider that the configuration named, when the core remapped it
    std::optional<std::string> pid{};
    std::optional<std::string> sid{};
    std::optional<std::string> tid{};
    AdUnit ty = AdUnit::interstitial;

    // From the entry's parameters, where the hook has no field of that name.
    std::optional<std::string> y_align{};  // "top" or "bottom"; a banner without one goes to the top
    std::optional<std::string> banner_size{};
    std::optional<double> banner_width{};  // a numeric text counts as its number
    std::optional<double> banner_height{};
    std::optional<std::string> size{};        // the banner size of the networks that have a word for it
    std::optional<std::string> url_params{};  // the in-house provider's: added to its advert requests as it stands
};

// What `init` gets: the identifiers of the provider's first hook, in configuration order, with the exceptions
// that the core makes for three networks.
struct AdInitParams {
    std::optional<std::string> pid{};  // "admob": of its last hook of type interstitial
    std::optional<std::string> sid{};
    std::optional<std::string> tid{};
    std::vector<std::string> sid_list{};  // "adcolony" and "vungle": the `sid` of each of their hooks, repeats kept
    std::set<AdUnit> units{};             // "appodeal": each kind that it has hooks of
};

// Everything an adapter may offer. Which ones it does changes what the core does, so the core asks `offers`.
enum class AdOperation {
    init,
    load_interstitial,
    show_interstitial,
    load_video,  // a skippable video, shown as an interstitial
    show_video,
    load_rewarded_video,
    show_rewarded_video,
    is_rewarded_video_ready,
    load_banner,
    show_banner,
    hide_banner,
    destroy_banner,
    load_panel,
    show_panel,
    hide_panel,
    on_system_event,
    test,
};

// One network behind the fixed set of operations. An operation that the adapter does not offer is a fault of
// the caller: it throws std::logic_error.
class ProviderAdapter {
public:
    virtual ~ProviderAdapter() = default;

    // The lower-case name of the network: the `p` of its hooks and the `provider` of its events.
    virtual std::string_view provider() const = 0;
    virtual bool offers(AdOperation operation) const = 0;
    // Whether the adapter has started its network, which it does once a run. The core keeps its own flag.
    virtual bool initialized() const = 0;
    // The native bridge object, where the adapter loaded one to reach its network; null otherwise.
    virtual AdPlugin* native_bridge() const { return nullptr; }

    // Starts the network's SDK when the parameters hold what it needs; later calls do nothing once it has.
    virtual void init(const AdInitParams& params) = 0;

    // Each load is answered later by exactly one "preload" (a banner by one "show") with its success. A show
    // with nothing loaded does nothing and reports nothing.
    virtual void load_interstitial(const AdHook& hook);
    virtual void show_interstitial(const AdHook& hook);
    virtual void load_video(const AdHook& hook);
    virtual void show_video(const AdHook& hook);
    virtual void load_rewarded_video(const AdHook& hook);
    virtual void show_rewarded_video(const AdHook& hook);
    // True only when a rewarded video can be shown now.
    virtual bool is_rewarded_video_ready(const AdHook& hook);

    // A banner that loads is on the screen without any further call.
    virtual void load_banner(const AdHook& hook);
    // Brings back a hidden banner; the test panels call it, the core does not.
    virtual void show_banner(const AdHook* hook);
    // The banner leaves the screen, and the next `load_banner` brings one back.
    virtual void hide_banner(const AdHook& hook);
    // The banner is removed, and the next `load_banner` makes a new one.
    virtual void destroy_banner(const AdHook& hook);

    // A panel load is answered by one "preload" panel event; a panel that has loaded shows only when asked.
    virtual void load_panel(const AdHook& hook);
    virtual void show_panel(const AdHook& hook);
    virtual void hide_panel(const AdHook& hook);

    // Every system event, started or not.
    virtual void on_system_event(SystemEvent::Type type);

    // A debug panel of buttons that drive this network by hand, at `at` in `parent`; the caller removes it.
    virtual Group& test(Group& parent, Vec2 at);

protected:
    // Where the unit operations go unless a subclass overrides them; only a readiness query's answer counts. As it
    // stands it refuses them all.
    virtual bool perform(AdOperation operation, const AdHook* hook);
    [[noreturn]] void refuse(AdOperation operation) const;
};

// The adapter of a network, or nothing for a provider that has none (the in-house one belongs to the core). In a
// debug build with the setting `force_simulated_ads` every provider gets the simulated one instead. The adapter
// chooses its SDK and reads its settings now; later changes of the settings do not reach it.
std::unique_ptr<ProviderAdapter> load_adapter(Context& context, AdUtils& utils, std::string_view provider);

}  // namespace nuffo
