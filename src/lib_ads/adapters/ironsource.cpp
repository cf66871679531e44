/*
 * Settles its mode flags in the constructor, and init() then sends the plugin its optional
 * settings ahead of the plugin's own "init" call. Impression records come through a listener of
 * their own, apart from the usual SDK records, and go on to attribution and analytics. The test
 * suite button and the demand-only groups of the panel are testing tools built on the loads, shows
 * and queries of the shared frame.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/particular.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

// The ironSource adapter: the network of the "play" and "itunes" builds. It runs in one of two modes that the
// settings choose when it is loaded, and passes on what each advert has earned.

namespace nuffo {
namespace {

const char* text_of(bool value) { return value ? "true" : "false"; }

}  // namespace

// Mediation wins over demand-only: with it on, demand_only_ is false whatever its setting says,
// and with it off an absent setting means true. demand_only_ reads mediation_, and
// listens_to_impressions_ reads impressions_to_analytics_, so the members that are read must be
// declared before those that read them.
IronSource::IronSource(Context& context, AdUtils& utils, const AdNetwork& network)
    : NetworkAdapter(context, utils, network),
      mediation_(context.settings.ironsource_mediation),
      demand_only_(!mediation_ && context.settings.ironsource_demand_only.value_or(true)),
      impressions_to_attribution_(context.settings.ironsource_impressions_log_singular &&
                                  context.settings.singular_enabled),
      impressions_to_analytics_(context.settings.ironsource_impressions_log_firebase),
      listens_to_impressions_(context.settings.ironsource_impressions_log_singular || impressions_to_analytics_) {}

void IronSource::init(const AdInitParams& params) {
    const Settings& settings = context().settings;
    trace(fmt::format("init (demandOnly_mode = {}, mediation = {})", text_of(demand_only_), text_of(mediation_)));
    if (initialized()) return;
    log_step("init");
    if (!params.pid || !plugin()) return;
    // Marked only once a pid and a plugin are there, so an earlier call without them logs its step
    // and leaves a later init() free to succeed.
    mark_initialized();
    // An optional setting is passed on only when it has a value and the plugin has the function;
    // otherwise the plugin keeps its own default.
    if (has("set_rv_manual_mode") && settings.ironsource_rv_manual_mode) {
        trace(fmt::format("Set ironsource rv_manual_mode to: {}", text_of(*settings.ironsource_rv_manual_mode)));
        call_plugin("set_rv_manual_mode", {*settings.ironsource_rv_manual_mode});
    }
    if (has("set_level_play_listeners") && settings.ironsource_level_play_listeners) {
        trace(fmt::format("Set ironsource level_play_listeners to: {}",
                          text_of(*settings.ironsource_level_play_listeners)));
        call_plugin("set_level_play_listeners", {*settings.ironsource_level_play_listeners});
    }
    // Banners need mediation, so in demand-only mode the plugin is told false even when
    // banners_disabled is off.
    const bool banners = mediation_ && !settings.banners_disabled;
    if (has("set_banners_enabled")) {
        trace(fmt::format("Set ironsource banners_enabled to: {}", text_of(banners)));
        call_plugin("set_banners_enabled", {banners});
    }
    if (listens_to_impressions_ && has("enable_impression_listener")) {
        call_plugin("enable_impression_listener", {true});
        listen<SdkEvent>(
            "ironsource impressions", [this](const SdkEvent& event) { on_impression(event); },
            "IronsourceImpressionEvent");
    }
    if (settings.debug) load_test_suite();
    // The arguments go by position, so their order must stay as the plugin expects it.
    call_plugin("init", {*params.pid, utils().gdpr_consent, utils().gdpr_request, mediation_, true, demand_only_,
                         settings.ironsource_disable_dff});
    set_sticker();
    listen_to_sdk();
    if (settings.debug && mediation_ && has("check_integration")) call_plugin("check_integration");
}

// Text that does not parse to a JSON object is dropped. Attribution gets the whole record, while
// analytics gets chosen fields with the platform and currency fixed; a missing text becomes "" and
// a missing revenue becomes 0, so the event has the same fields each time.
void IronSource::on_impression(const SdkEvent& event) {
    trace("on_IronsourceImpressionEvent()");
    if (!event.impression_data) return;
    const std::optional<Json> impression = parse_json(*event.impression_data);
    if (!impression || !impression->is_object()) return;
    if (impressions_to_attribution_) {
        trace("log impression to singular");
        context().services->log_impression(provider(), *impression);
    }
    if (!impressions_to_analytics_) return;
    trace("log impression to firebase");
    const auto text = [&](std::string_view key) {
        return TypedValue{loose_text(member(*impression, key)).value_or("")};
    };
    context().analytics.log_event("ad_impression",
                                  {{"ad_platform", TypedValue{std::string("ironSource")}},
                                   {"ad_source", text("adNetwork")},
                                   {"ad_format", text("adUnit")},
                                   {"ad_unit_name", text("instanceName")},
                                   {"currency", TypedValue{std::string("USD")}},
                                   {"value", TypedValue{loose_number(member(*impression, "revenue")).value_or(0)}}});
}

IronSource::~IronSource() {
    // The button sits on the engine's stage and its action holds this adapter, so it has to go
    // when the adapter does.
    if (test_suite_button_) test_suite_button_->destroy();
}

// force stands in for the debug setting but not for ironsource_test_suite, without which the
// result is null. Repeated calls tell the plugin again but reuse the one button.
StockButton* IronSource::load_test_suite(bool force) {
    const Settings& settings = context().settings;
    if (!(settings.debug || force) || !settings.ironsource_test_suite) return nullptr;
    if (has("enable_test_suite")) {
        call_plugin("enable_test_suite", {true});
    } else {
        trace("test suite not available");
    }
    if (!test_suite_button_) {
        constexpr Vec2 kSize{150, 30};
        const Rect& whole = engine().screen().whole;
        // The button is placed half its height above the bottom edge: with a bottom of 640, y is
        // 640 - 15 = 625.
        test_suite_button_ = engine().stage().add<StockButton>(test_button(
            "IS Test Suite", {whole.centre().x, whole.bottom - kSize.y / 2}, kSize, [this] { launch_test_suite(); }));
    }
    return test_suite_button_.get();
}

void IronSource::launch_test_suite() {
    if (!has("launch_test_suite")) return trace("test suite not available");
    call_plugin("launch_test_suite");
}

// The label picks the button, and the sticker's switch is left to the base class. Any other row
// stands for the demand-only groups and adds nothing in the other mode.
void IronSource::own_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) {
    if (row.label == "IS Test Suite") {
        if (!context().settings.ironsource_test_suite) return;
        panel.button(row.label, [this] {
            load_test_suite(true);
            launch_test_suite();
        });
    } else if (row.label == "Banner sticker") {
        NetworkAdapter::own_button(panel, row, records);
    } else if (demand_only_) {
        // A group for each test unit of the demand-only mode.
        const auto ready = [this](std::string says, std::string query, std::string_view key, const AdHook& hook) {
            // This row hides the parameter of the same name and exists only to tell answer() what
            // to trace, and to send the result as the text "true" or "false".
            const PanelRow row{
                .label = {}, .op = PanelOp::own, .says = std::move(says), .tells = PanelRow::Tells::text};
            answer(row, key, ask(Call{.function = std::move(query), .args = {Arg::sid}}, {}, ids_of(hook)));
        };
        // The lambdas copy the hook because the records last only while the panel is being built,
        // whereas the buttons are pressed later.
        for (const auto& [name, hook] : records.named("interstitial_params_do")) {
            panel.gap();
            panel.button("Int Load: " + name, [this, hook] { load_interstitial(hook); });
            panel.button("Int Show: " + name, [this, hook] { show_interstitial(hook); });
            panel.button("Int Ready: " + name, [ready, hook] {
                ready("interstitial ready: ", "is_interstitial_loaded", "interstitial_ready", hook);
            });
        }
        panel.gap();
        for (const auto& [name, hook] : records.named("rewarded_params_do")) {
            panel.gap();
            panel.button("RV Load: " + name, [this, hook] { load_rewarded_video(hook); });
            panel.button("RV Show: " + name, [this, hook] { show_rewarded_video(hook); });
            panel.button("RV Ready: " + name,
                         [ready, hook] { ready("rewarded ready: ", "is_video_loaded", "rewarded_ready", hook); });
        }
    }
}

}  // namespace nuffo
