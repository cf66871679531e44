#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/adapters/test_panel.h"
#include "platform/sdk/ad_plugin.h"

// The frame that every advert network's adapter shares, and the words in which each network is described to it.
// A network is a row of data (networks.cpp): its plugin, the calls each operation makes with which arguments,
// and how its statuses differ from the standard table. What is really its own is a subclass (ironsource.cpp,
// admob.cpp, ...).

namespace nuffo {

class Context;

// Where an adapter looks for its native side, once, when it is loaded.
enum class PluginRule {
    usual,         // the plugin on a native build for "itunes" or an Android store on a device
    android_only,  // the plugin on a native build for an Android store on a device
    always,        // the plugin on every target and build
    usual_and_bridge_on_windows,
    android_and_bridge_elsewhere,  // the plugin on Android, the bridge on "itunes" (native builds) and "windows"
};

// The values that a call may pass, each filled in from the hook, the init parameters or the settings. A value
// that is absent is left out at the end of the arguments, and passed as null before a present one.
enum class Arg {
    pid,
    sid,
    tid,
    zones,        // the list of `sid` of every hook
    consent,      // the consent flag of the ad library
    request,      // whether consent must be asked
    request_bit,  // the same as 1 or 0
    test_mode,    // the setting `ads_test_mode`
    yes,          // true
    top_or_y,     // the hook's edge, "top" when absent
    size_name,    // the hook's banner size, else the setting, else "BANNER"
    width,        // the hook's banner width, else 320
    height,       // the hook's banner height, else 50
    small_size,   // the hook's `size`, else "small"
    orientation,  // the setting, "portrait" when absent
    inmobi_account,
    mobvista_key,
    refresh_time,  // the setting `huawei_banner_refresh_time`, 60 when absent
    restrict,      // whether the device's id is kept from the network
    child_directed,
    dff,
    width_or_full,  // the hook's banner width, else the whole visible width in content units
    top_inset,      // the safe area's top inset in device pixels, 0 on "itunes"
    mediated,       // the setting `admob_mediation`, on "play" only
    test_devices,
    y_options,  // {"yAlign": the hook's edge}
    // The bridge's words
    mode_word,          // "test" or "production"
    child_word,         // "child_directed", or nothing
    banner_child_word,  // "child_directed" or "no"
    dff_word,           // "dff", or nothing
    nothing,
    empty_text,
};

// One call into the plugin or, where the adapter has none, into the bridge.
struct Call {
    enum class When { always, not_on_itunes, with_parental_gate };

    std::string function{};  // none: the plugin is not called
    std::string word{};      // a plugin's first argument that names what it works on
    std::vector<Arg> args{};
    bool where_defined = false;  // made only when the plugin has the function
    When when = When::always;
    std::string bridge{};  // the bridge's entry ("Admob", "Chartboost", "Fyber"), none without a bridge call
    std::string command{};
    std::vector<Arg> bridge_args{};  // after the command
    bool answers_later = false;      // the bridge answers this query through a callback after its arguments
};

// How a show learns that there is something to show, or the readiness operation its answer: by asking the
// plugin, by the adapter's own readiness operation (which traces its answer), or from `rewarded_video_preloaded`.
enum class Readiness { none, query, own, flag };

// One unit operation: a load, a show, a readiness query, or a banner operation.
struct UnitOp {
    bool offered = false;
    Call call{};
    std::vector<Arg> needs{};  // identifiers without which it stops, unlogged
    std::string step{};        // logged before the call
    bool log_first = false;    // the step is logged before the identifiers are tested
    Readiness readiness = Readiness::none;
    Call query{};  // for Readiness::query, and for the readiness operation itself
    std::vector<Arg> query_needs{};
    std::string unready{};  // traced when nothing is ready to show; ending in a blank, it names the hook's `pid`
};

// Which generic event a status becomes.
enum class Generic { none, interstitial, video, banner, panel, native_ad };

// One row of a network's status table.
struct StatusRow {
    std::string type{};
    std::string status{};
    Generic event = Generic::none;
    AdAction action = AdAction::preload;
    bool success = false;
    std::string step{};  // none: not logged
    bool info = false;   // the no-fill text travels on
    int flag = 0;        // sets (1) or clears (-1) `rewarded_video_preloaded`
};

// The standard status table, and the ways in which a network departs from it.
class Statuses {
public:
    static Statuses standard();

    // The same outcome under another status name; a step given replaces the standard one.
    Statuses&& rename(std::string_view type, std::string_view from, std::string_view to, std::string_view step = {});
    Statuses&& drop(std::string_view type, std::string_view status);
    Statuses&& only(std::vector<std::string_view> types);
    Statuses&& add(StatusRow row);
    Statuses&& without_info();
    // The departure of most networks: a rewarded video starts as "show_video_started", and its close is not told.
    Statuses&& video_started_unclosed();
    // The preload outcomes of every unit also set or clear the readiness cache of rewarded videos.
    Statuses&& rewarded_flag();

    const std::vector<StatusRow>& rows() const { return rows_; }

private:
    std::vector<StatusRow> rows_{};
};

// How a network starts: the identifiers it waits for, what it traces, and the calls it makes once they are there.
struct InitSteps {
    std::vector<Arg> needs{};
    bool guard_waits = false;   // `initialized` is set only once the identifiers are there
    bool log_waits = false;     // "init" is logged only once they are there
    bool listen_waits = false;  // the listener is added only once they are there
    bool listen_needs_plugin = false;
    std::vector<std::pair<std::string, Arg>> says{};  // traced before the calls, each text followed by its value
    std::vector<Call> calls{};                        // made once, with the identifiers and a plugin
};

struct Banners {
    bool switched_by_mediation = false;  // only in mediation builds
    bool switched_by_setting = false;    // off with `banners_disabled`
    bool missing_traced = false;         // a call the plugin lacks is traced "<call> not implemented"
};

// One network, as data.
struct AdNetwork {
    std::string provider{};
    std::string sdk_event{};        // empty: the plugin calls the adapter itself
    std::string plugin{};           // the name under which its plugin journals
    std::string mediated_plugin{};  // on "play" with the setting `admob_mediation`
    PluginRule rule = PluginRule::usual;
    enum class DebugCall { always, where_defined, with_false, none } debug_call = DebugCall::always;
    std::string dump_label{};  // before each SDK record in the trace
    bool checks_name = true;   // news under another name or provider is ignored

    InitSteps init{};
    UnitOp load_interstitial{}, show_interstitial{}, load_video{}, show_video{};
    UnitOp load_rewarded_video{}, show_rewarded_video{}, is_rewarded_video_ready{};
    UnitOp load_banner{}, show_banner{}, hide_banner{}, destroy_banner{};
    Banners banners{};
    Call interstitial_query{};  // for the test panel
    Call video_query{};         // of a skippable video, for the test panel
    bool system_events = true;
    bool destroys_banner_on_exit = false;
    bool clears_flag_on_rewarded_show = false;
    Statuses statuses = Statuses::standard();
    PanelLayout panel{};
};

// The nineteen networks.
const std::vector<AdNetwork>& networks();
const AdNetwork* find_network(std::string_view provider);

// The frame: every operation traces its name, logs its step and makes the calls its description gives; every
// SDK record becomes a fresh generic event. Subclasses add what is a network's own.
class NetworkAdapter : public ProviderAdapter, public Owner {
public:
    NetworkAdapter(Context& context, AdUtils& utils, const AdNetwork& network);

    std::string_view provider() const override { return network_.provider; }
    bool offers(AdOperation operation) const override;
    bool initialized() const override { return initialized_; }
    AdPlugin* native_bridge() const override { return bridge_.get(); }

    void init(const AdInitParams& params) override;
    void on_system_event(SystemEvent::Type type) override;
    Group& test(Group& parent, Vec2 at) override;
    bool banners_on() const;

    // The SDK record's way in.
    void on_ads_request(const SdkEvent& event);

protected:
    // What a unit operation works on: a hook, or the init parameters.
    struct Ids {
        std::optional<std::string> pid{}, sid{}, tid{};
        std::vector<std::string> zones{};
        const AdHook* hook = nullptr;
    };
    static Ids ids_of(const AdHook& hook);

    Context& context() const { return context_; }
    AdUtils& utils() const { return utils_; }
    const AdNetwork& network() const { return network_; }
    AdPlugin* plugin() const { return plugin_.get(); }
    AdPlugin* bridge() const { return bridge_.get(); }
    bool has(std::string_view function) const { return plugin_ && plugin_->has(function); }
    double top_inset() const;
    void mark_initialized() { initialized_ = true; }

    void trace(std::string_view message) const;
    void log_step(std::string_view step) const;
    void dump(const SdkEvent& event) const;
    void listen_to_sdk();
    // A call as its description gives it; the answer of a query, or null.
    Json make(const Call& call, const Ids& ids);
    // A query of the bridge that answers later: `then` hears whether the answer is true. Without a bridge, never.
    void ask_later(const Call& query, const Ids& ids, std::function<void(bool)> then);
    Json value(Arg arg, const Ids& ids);
    Json call_plugin(std::string_view function, const Json& arguments);
    Json call_plugin(std::string_view function);
    bool has_ids(const std::vector<Arg>& needs, const Ids& ids) const;
    // Every unit operation, as the network's row describes it.
    bool perform(AdOperation operation, const AdHook* hook) override;
    void run(const UnitOp& op, const Ids& ids, std::string_view name, bool clears_flag = false);
    void banner_call(const UnitOp& op, const Ids& ids, std::string_view name);
    bool ask(const Call& query, const std::vector<Arg>& needs, const Ids& ids);
    void raise(Generic event, AdAction action, bool success, std::string info, const SdkEvent* record);

    // The hooks of the particular networks.
    virtual void after_init(const AdInitParams&) {}
    // Returns true when it has dealt with the record itself.
    virtual bool on_record(const SdkEvent&) { return false; }
    virtual void on_status(const StatusRow&) {}
    virtual void on_system(SystemEvent::Type) {}
    void add_button(TestPanel& panel, const PanelRow& row, const TestRecords& records);
    // A button of the panel that only this network has; as it stands, the banner sticker's switch.
    virtual void own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records);
    // The banner sticker of the ironSource and AdMob plugins, which draw it themselves; image 0 is none.
    void set_sticker();
    // The answer of a panel's query: traced, and told as an info_event where the row says so.
    void answer(const PanelRow& row, std::string_view key, bool ready) const;

    bool rewarded_video_preloaded = false;
    std::optional<bool> restrict_device_id{};
    const int banner_sticker_image_;
    bool auto_banner_sticker_;

private:
    Context& context_;
    AdUtils& utils_;
    const AdNetwork& network_;
    std::unique_ptr<AdPlugin> plugin_;
    std::unique_ptr<AdPlugin> bridge_;
    std::string tag_{};
    bool initialized_ = false;
    bool hears_plugin_ = false;       // for a plugin that calls the adapter itself
    std::string panel_edge_ = "top";  // of the banners that the test panel shows
    Handle listener_;
};

// The profile under which the desktop's stand-in plays a network: derived from the same description.
AdPluginProfile plugin_profile(const AdNetwork& network, bool bridge);

}  // namespace nuffo
