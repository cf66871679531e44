#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/adapters/network.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace nuffo {
namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& letter : result) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return result;
}

const char* text_of(bool value) { return value ? "true" : "false"; }

bool on_android_device(const Context& context, const AdUtils& utils) {
    return context.settings.native_build && utils.use_android_plugins;
}

}  // namespace

// An absent banner_sticker setting means image 2 with the sticker on, and 0 means off. The image
// is initialised first because the switch is worked out from it. A provider "admob" traces under
// the tag "LIB_ADS_ADMOB".
NetworkAdapter::NetworkAdapter(Context& context, AdUtils& utils, const AdNetwork& network)
    : Owner(context.engine),
      banner_sticker_image_(context.settings.banner_sticker.value_or(2)),
      auto_banner_sticker_(banner_sticker_image_ != 0),
      context_(context),
      utils_(utils),
      network_(network),
      tag_("LIB_ADS_" + upper(network.provider)) {
    const Target target = context.settings.target_platform;
    const bool native_itunes = context.settings.native_build && target == Target::kItunes;
    const bool android = on_android_device(context, utils);
    bool with_plugin = false;
    bool with_bridge = false;
    // No rule opens both sides: where a bridge can be chosen, the condition for the plugin
    // excludes it. make() builds on this, as it does not try the bridge once there is a plugin.
    switch (network.rule) {
        case PluginRule::usual: with_plugin = native_itunes || android; break;
        case PluginRule::android_only: with_plugin = android; break;
        case PluginRule::always: with_plugin = true; break;
        case PluginRule::usual_and_bridge_on_windows:
            with_plugin = native_itunes || (target != Target::kWindows && android);
            with_bridge = target == Target::kWindows;
            break;
        case PluginRule::android_and_bridge_elsewhere:
            with_bridge = native_itunes || target == Target::kWindows;
            with_plugin = !with_bridge && android;
            break;
    }
    // Lets the native side put a callback off through a timer of no length, so that it need not
    // run inside the call that caused it.
    const auto later = [this](std::function<void()> callback) { after(0ms, std::move(callback)); };
    // With an event name the record travels through the engine's events and reaches on_ads_request
    // by the listener. Without one it goes there directly, and is dropped until listen_to_sdk()
    // has set hears_plugin_.
    const auto report = [this](const SdkEvent& event) {
        if (!network_.sdk_event.empty()) return engine().events().emit(event, event.name), void();
        if (hears_plugin_) on_ads_request(event);
    };
    AdPluginProfile profile = plugin_profile(network, false);
    // Mediation changes only the name under which the plugin is opened; the calls, units and event
    // name still come from the same row.
    const bool mediated = target == Target::kPlay && android && context.settings.admob_mediation;
    if (mediated && !network.mediated_plugin.empty()) profile.name = network.mediated_plugin;
    if (with_plugin) plugin_ = context.ad_plugins.open(std::move(profile), later, report);
    if (with_bridge) bridge_ = context.ad_plugins.open(plugin_profile(network, true), later, report);
    // The debug call is for plugins only, so an adapter with just a bridge is finished here. For
    // the others it comes before any init() call.
    if (!plugin_) return;
    switch (network.debug_call) {
        case AdNetwork::DebugCall::always: call_plugin("SetDebugMode", {context.settings.debug}); break;
        case AdNetwork::DebugCall::where_defined:
            if (has("SetDebugMode")) call_plugin("SetDebugMode", {context.settings.debug});
            break;
        case AdNetwork::DebugCall::with_false: call_plugin("SetDebugMode", {context.settings.debug, false}); break;
        case AdNetwork::DebugCall::none: break;
    }
}

// Starting and testing are offered for any network and panels for none in this frame; the rest is
// read from the row.
bool NetworkAdapter::offers(AdOperation operation) const {
    switch (operation) {
        case AdOperation::init:
        case AdOperation::test: return true;
        case AdOperation::load_interstitial: return network_.load_interstitial.offered;
        case AdOperation::show_interstitial: return network_.show_interstitial.offered;
        case AdOperation::load_video: return network_.load_video.offered;
        case AdOperation::show_video: return network_.show_video.offered;
        case AdOperation::load_rewarded_video: return network_.load_rewarded_video.offered;
        case AdOperation::show_rewarded_video: return network_.show_rewarded_video.offered;
        case AdOperation::is_rewarded_video_ready: return network_.is_rewarded_video_ready.offered;
        case AdOperation::load_banner: return network_.load_banner.offered;
        case AdOperation::show_banner: return network_.show_banner.offered;
        case AdOperation::hide_banner: return network_.hide_banner.offered;
        case AdOperation::destroy_banner: return network_.destroy_banner.offered;
        case AdOperation::on_system_event: return network_.system_events;
        case AdOperation::load_panel:
        case AdOperation::show_panel:
        case AdOperation::hide_panel: return false;
    }
    return false;
}

void NetworkAdapter::trace(std::string_view message) const { context_.log(tag_, message); }

void NetworkAdapter::log_step(std::string_view step) const { utils_.log(network_.provider, step); }

void NetworkAdapter::dump(const SdkEvent& event) const {
    if (!context_.settings.debug) return;
    const auto line = [&](std::string_view key, const std::string& value) {
        context_.log_line(fmt::format("{}    [{}] => {}", network_.dump_label, key, value));
    };
    line("name", event.name);
    line("provider", event.provider);
    line("type", event.type);
    line("status", event.status);
    if (event.info) line("info", *event.info);
    if (event.pixel_height) line("pixel_height", fmt::format("{}", *event.pixel_height));
}

// The result points at the hook instead of copying it, so it must not outlive the hook. Zones stay
// empty here, since only init() fills them.
NetworkAdapter::Ids NetworkAdapter::ids_of(const AdHook& hook) {
    return {.pid = hook.pid, .sid = hook.sid, .tid = hook.tid, .hook = &hook};
}

// Only the three identifiers can be found missing. A sid also counts as present when the list of
// zones is not empty, so init parameters with no sid but zones {"a"} pass.
bool NetworkAdapter::has_ids(const std::vector<Arg>& needs, const Ids& ids) const {
    return std::ranges::all_of(needs, [&](Arg need) {
        switch (need) {
            case Arg::pid: return ids.pid.has_value();
            case Arg::sid: return ids.sid.has_value() || !ids.zones.empty();
            case Arg::tid: return ids.tid.has_value();
            default: return true;
        }
    });
}

// Without a plugin the answer is null, which the readiness checks read as false.
Json NetworkAdapter::call_plugin(std::string_view function, const Json& arguments) {
    return plugin_ ? plugin_->call(function, arguments) : Json();
}

Json NetworkAdapter::call_plugin(std::string_view function) { return call_plugin(function, Json::array()); }

// Null stands for an absent value, and make() relies on that to shorten the arguments. Values with
// a fallback, such as the edge or the banner's size, are never null, so they keep their place in
// the call. A null hook takes the same fallbacks as a hook with the field unset.
Json NetworkAdapter::value(Arg arg, const Ids& ids) {
    const Settings& settings = context_.settings;
    const AdHook* hook = ids.hook;
    switch (arg) {
        case Arg::pid: return ids.pid ? Json(*ids.pid) : Json();
        case Arg::sid: return ids.sid ? Json(*ids.sid) : Json();
        case Arg::tid: return ids.tid ? Json(*ids.tid) : Json();
        case Arg::zones: return ids.zones;
        case Arg::consent: return utils_.gdpr_consent;
        case Arg::request: return utils_.gdpr_request;
        case Arg::request_bit: return utils_.gdpr_request ? 1 : 0;
        case Arg::test_mode: return settings.ads_test_mode;
        case Arg::yes: return true;
        case Arg::top_or_y: return hook && hook->y_align ? *hook->y_align : "top";
        case Arg::size_name:
            return hook && hook->banner_size ? *hook->banner_size : settings.banner_size.value_or("BANNER");
        case Arg::width: return json_number(hook && hook->banner_width ? *hook->banner_width : 320);
        case Arg::height: return json_number(hook && hook->banner_height ? *hook->banner_height : 50);
        case Arg::small_size: return hook && hook->size ? *hook->size : "small";
        case Arg::orientation: return settings.orientation.empty() ? "portrait" : settings.orientation;
        case Arg::inmobi_account: return settings.inmobi_account_id;
        case Arg::mobvista_key: return settings.mobvista_app_key;
        case Arg::refresh_time: return json_number(settings.huawei_banner_refresh_time.value_or(60));
        case Arg::mode_word: return settings.ads_test_mode ? "test" : "production";
        case Arg::child_word: return settings.child_directed ? Json("child_directed") : Json();
        case Arg::banner_child_word: return settings.child_directed ? "child_directed" : "no";
        case Arg::dff_word: return settings.dff ? Json("dff") : Json();
        case Arg::nothing: return Json();
        case Arg::empty_text: return "";
        case Arg::restrict: return restrict_device_id.value_or(AdUtils::kVungleRestrictDeviceId);
        case Arg::child_directed: return settings.child_directed;
        case Arg::dff: return settings.dff;
        case Arg::width_or_full:
            return json_number(hook && hook->banner_width ? *hook->banner_width : engine().screen().whole.width());
        case Arg::top_inset: return json_number(top_inset());
        case Arg::mediated: return settings.target_platform == Target::kPlay && settings.admob_mediation;
        case Arg::test_devices: return utils_.get_test_devices().value_or(std::vector<std::string>{});
        case Arg::y_options: return Json{{"yAlign", hook && hook->y_align ? *hook->y_align : "top"}};
    }
    return Json();
}

Json NetworkAdapter::make(const Call& call, const Ids& ids) {
    const Settings& settings = context_.settings;
    // Trailing nulls are cut but inner ones stay, so that later arguments keep their positions.
    // With pid, sid and tid asked for and only sid "b" set, the list [null, "b", null] becomes
    // [null, "b"]. A leading word or command is text and is therefore never cut.
    const auto arguments = [&](const std::vector<Arg>& args, Json list) {
        for (Arg arg : args) list.push_back(value(arg, ids));
        while (!list.empty() && list.back().is_null()) list.erase(list.size() - 1);
        return list;
    };
    // The condition is tested ahead of both sides, so it holds for a bridge call as well as for a
    // plugin call.
    switch (call.when) {
        case Call::When::always: break;
        case Call::When::not_on_itunes:
            if (settings.target_platform == Target::kItunes) return Json();
            break;
        case Call::When::with_parental_gate:
            if (!settings.parental_gate) return Json();
            break;
    }
    // An open plugin settles the matter: a call that it has no function for ends in null and is
    // not passed to the bridge.
    if (plugin_) {
        if (call.function.empty() || (call.where_defined && !plugin_->has(call.function))) return Json();
        Json first = Json::array();
        if (!call.word.empty()) first.push_back(call.word);
        return plugin_->call(call.function, arguments(call.args, first));
    }
    // A query that answers later needs a callback, which only ask_later() supplies, so it yields
    // null here.
    if (bridge_ && !call.bridge.empty() && !call.answers_later) {
        return bridge_->call(call.bridge, arguments(call.bridge_args, {call.command}));
    }
    return Json();
}

// The arguments are not shortened as they are in make(), so absent values are passed as null up to
// the last one. An answer that is not a boolean reaches the callback as false.
void NetworkAdapter::ask_later(const Call& query, const Ids& ids, std::function<void(bool)> then) {
    if (!bridge_ || query.bridge.empty()) return;
    Json arguments = Json::array({query.command});
    for (Arg arg : query.bridge_args) arguments.push_back(value(arg, ids));
    bridge_->call(query.bridge, arguments,
                  [then = std::move(then)](const Json& answer) { then(answer.is_boolean() && answer.get<bool>()); });
}

void NetworkAdapter::listen_to_sdk() {
    if (network_.sdk_event.empty()) return void(hears_plugin_ = true);
    // The old listener goes first, so calling this twice does not handle a record twice.
    listener_.cancel();
    listener_ = listen<SdkEvent>(
        network_.provider + " SDK", [this](const SdkEvent& event) { on_ads_request(event); }, network_.sdk_event);
}

// The waiting flags decide what a call without its identifiers leaves behind. With guard_waits it
// returns with initialized_ still false, and a later call can succeed. Without it the adapter
// counts as started although no plugin call was made, and later calls return at once. The "init"
// step is logged in either case unless log_waits is set.
void NetworkAdapter::init(const AdInitParams& params) {
    trace("init");
    if (initialized_) return;
    const InitSteps& steps = network_.init;
    const Ids ids{.pid = params.pid, .sid = params.sid, .tid = params.tid, .zones = params.sid_list};
    const bool with_ids = has_ids(steps.needs, ids);
    if (steps.guard_waits && !with_ids) {
        if (!steps.log_waits) log_step("init");
        return;
    }
    initialized_ = true;
    if (!steps.log_waits || with_ids) log_step("init");
    if (with_ids && (plugin_ || bridge_)) {
        for (const auto& [text, arg] : steps.says) trace(text + to_text(value(arg, ids)));
        for (const Call& call : steps.calls) make(call, ids);
    }
    // Reached even when the identifiers or the native side are missing, so an override has to test
    // for what it uses.
    after_init(params);
    if ((!steps.listen_waits || with_ids) && (!steps.listen_needs_plugin || plugin_)) listen_to_sdk();
}

// A missing identifier answers false without touching the native side; so does any answer that is
// not a boolean.
bool NetworkAdapter::ask(const Call& query, const std::vector<Arg>& needs, const Ids& ids) {
    if (!has_ids(needs, ids)) return false;
    const Json answer = make(query, ids);
    return answer.is_boolean() && answer.get<bool>();
}

// Goes from trace and step through identifiers and readiness to the call itself. log_first only
// moves the step: with it, an operation that stops for want of an identifier is still logged, and
// without it only the trace shows the attempt.
void NetworkAdapter::run(const UnitOp& op, const Ids& ids, std::string_view name, bool clears_flag) {
    trace(name);
    if (op.log_first && !op.step.empty()) log_step(op.step);
    if (!has_ids(op.needs, ids)) return;
    if (!op.log_first && !op.step.empty()) log_step(op.step);
    // Readiness is settled before the flag is cleared below. With the flag true and clears_flag
    // set, this show goes ahead, and the next one finds nothing ready until a new preload outcome
    // sets the flag again.
    bool ready = true;
    switch (op.readiness) {
        case Readiness::none: break;
        case Readiness::query: ready = ask(op.query, op.query_needs, ids); break;
        // Asks through the public operation so that its answer is traced as well; without a hook
        // nothing counts as ready.
        case Readiness::own: ready = ids.hook && is_rewarded_video_ready(*ids.hook); break;
        case Readiness::flag: ready = rewarded_video_preloaded; break;
    }
    // The readiness cache goes just before a show, whatever the show finds.
    if (clears_flag) rewarded_video_preloaded = false;
    if (ready) return void(make(op.call, ids));
    if (!op.unready.empty()) trace(op.unready + (op.unready.ends_with(' ') ? ids.pid.value_or("") : ""));
}

// Either switch is enough to turn banners off, but a setting matters only to a network whose row
// names that switch.
bool NetworkAdapter::banners_on() const {
    const Settings& settings = context_.settings;
    if (network_.banners.switched_by_mediation && !settings.ironsource_mediation) return false;
    return !(network_.banners.switched_by_setting && settings.banners_disabled);
}

// Unlike run(), this neither tests identifiers nor logs a step, so only the trace shows that the
// operation took place.
void NetworkAdapter::banner_call(const UnitOp& op, const Ids& ids, std::string_view name) {
    trace(name);
    if (!banners_on()) return trace("banners disabled");
    if (network_.banners.missing_traced && !has(op.call.function)) return trace(op.call.function + " not implemented");
    make(op.call, ids);
}

// Only the readiness operation returns an answer. The others return false whether or not a call
// was made, as their outcome arrives later as an SDK record. A null hook gives empty identifiers,
// so a run() that needs one stops there.
bool NetworkAdapter::perform(AdOperation operation, const AdHook* hook) {
    if (!offers(operation)) refuse(operation);
    const Ids ids = hook ? ids_of(*hook) : Ids{};
    switch (operation) {
        case AdOperation::load_interstitial: run(network_.load_interstitial, ids, "load_interstitial"); break;
        case AdOperation::show_interstitial: run(network_.show_interstitial, ids, "show_interstitial"); break;
        case AdOperation::load_video: run(network_.load_video, ids, "load_video"); break;
        case AdOperation::show_video: run(network_.show_video, ids, "show_video"); break;
        case AdOperation::load_rewarded_video: run(network_.load_rewarded_video, ids, "load_rewarded_video"); break;
        case AdOperation::show_rewarded_video:
            run(network_.show_rewarded_video, ids, "show_rewarded_video", network_.clears_flag_on_rewarded_show);
            break;
        case AdOperation::is_rewarded_video_ready: {
            const UnitOp& op = network_.is_rewarded_video_ready;
            // The flag is answered from memory even without a plugin, whereas a query needs one:
            // with only a bridge the answer is false.
            const bool ready = op.readiness == Readiness::flag ? rewarded_video_preloaded
                                                               : plugin_ && ask(op.query, op.query_needs, ids);
            trace(fmt::format("is_rewarded_video_ready: {}", text_of(ready)));
            return ready;
        }
        case AdOperation::load_banner: {
            if (!banners_on()) return trace("banners disabled"), false;
            const UnitOp& op = network_.load_banner;
            // Reports the missing function in place of calling it. The identifiers are tested here
            // too, because without them run() must stop before logging the step.
            if (network_.banners.missing_traced && has_ids(op.needs, ids) && !has(op.call.function)) {
                trace("load_banner");
                log_step(op.step);
                trace(op.call.function + " not implemented");
                break;
            }
            run(op, ids, "load_banner");
            break;
        }
        case AdOperation::show_banner: banner_call(network_.show_banner, ids, "show_banner"); break;
        case AdOperation::hide_banner: banner_call(network_.hide_banner, ids, "hide_banner"); break;
        case AdOperation::destroy_banner: banner_call(network_.destroy_banner, ids, "destroy_banner"); break;
        case AdOperation::load_panel:
        case AdOperation::show_panel:
        case AdOperation::hide_panel:
        case AdOperation::init:
        case AdOperation::on_system_event:
        case AdOperation::test: refuse(operation);
    }
    return false;
}

void NetworkAdapter::on_system_event(SystemEvent::Type type) {
    if (!offers(AdOperation::on_system_event)) refuse(AdOperation::on_system_event);
    trace(SystemEvent::name_of(type));
    // The banner is destroyed before on_system() runs, so an override sees the exit with that call
    // already made.
    if (type == SystemEvent::Type::exit && network_.destroys_banner_on_exit) destroy_banner({});
    on_system(type);
}

// The dump comes before the filter, so a debug trace also shows records that are then ignored.
// After that a subclass may take the record for itself, and otherwise the first row with the same
// type and status decides. A record that matches no row changes nothing.
void NetworkAdapter::on_ads_request(const SdkEvent& event) {
    dump(event);
    if (network_.checks_name && (event.name != network_.sdk_event || event.provider != network_.provider)) return;
    if (on_record(event)) return;
    for (const StatusRow& row : network_.statuses.rows()) {
        if (row.type != event.type || row.status != event.status) continue;
        if (!row.step.empty()) log_step(row.step);
        // Set before the event is raised, so whoever reacts to the event already finds the new
        // readiness. A row with flag -1 stores false, and 0 leaves the flag alone.
        if (row.flag != 0) rewarded_video_preloaded = row.flag > 0;
        on_status(row);
        raise(row.event, row.action, row.success, row.info ? event.info.value_or("") : "", &event);
        return;
    }
}

void NetworkAdapter::raise(Generic event, AdAction action, bool success, std::string info, const SdkEvent* record) {
    const std::string provider = network_.provider;
    // Success has a meaning only for these two actions; for others the event says false even if
    // the caller passed true. A banner takes another path below: its event is a "show" whatever
    // the action, with success as given.
    const bool has_success = action == AdAction::preload || action == AdAction::playback_ended;
    // The network's record travels on as it came, for whoever wants more of it than the library reads.
    std::optional<SdkEvent> cause = record ? std::optional(*record) : std::nullopt;
    const AdEvent news{
        .provider = provider, .action = action, .success = has_success && success, .info = info, ._event = cause};
    switch (event) {
        // Such a row may still have logged its step and changed the readiness flag before coming
        // here.
        case Generic::none: return;
        case Generic::interstitial: engine().events().emit(news, kInterstitialEvent); return;
        case Generic::video: engine().events().emit(news, kVideoEvent); return;
        case Generic::panel: engine().events().emit(news, kPanelEvent); return;
        case Generic::native_ad: engine().events().emit(news, kNativeAdEvent); return;
        case Generic::banner:
            engine().events().emit(BannerEvent{.provider = provider,
                                               .action = "show",
                                               .success = success,
                                               .pixel_height = record ? record->pixel_height : std::nullopt,
                                               ._event = std::move(cause)});
            return;
    }
}

Group& NetworkAdapter::test(Group& parent, Vec2 at) {
    trace("Generate test buttons");
    const PanelLayout& layout = network_.panel;
    // The panel is as wide as its widest row and never narrower than 150, plus 10: rows of up to
    // 180 give 190.
    double widest = 150;
    for (const PanelRow& row : layout.rows) widest = std::max(widest, row.width);
    TestPanel panel(parent, at, layout.first, {.width = widest + 10});
    const TestRecords records(context_, network_.provider);
    if (layout.dumps_records) trace("test params: " + to_text(records.entry()));
    for (const PanelRow& row : layout.rows) {
        // Decided once, while the panel is built, so a later change of settings does not show or
        // hide a row.
        const bool shown = [&] {
            switch (row.shown) {
                case PanelRow::Shown::always: return true;
                case PanelRow::Shown::with_banners: return banners_on();
                case PanelRow::Shown::with_record: return records.has(row.record);
                case PanelRow::Shown::where_defined: return has(row.call);
                case PanelRow::Shown::max_on: return context_.settings.applovin_max;
                case PanelRow::Shown::max_off: return !context_.settings.applovin_max;
            }
            return true;
        }();
        if (!shown) continue;
        panel.gap(row.gap);
        add_button(panel, row, records);
    }
    return panel.group();
}

void NetworkAdapter::add_button(TestPanel& panel, const PanelRow& row, const TestRecords& records) {
    // Each button's action copies this hook, or the init parameters, since the records are gone by
    // the time it is pressed. The row's own values are laid over the record's, so the row wins.
    AdHook hook = records.hook(row.record);
    // Only the pid and sid survive here, so that the record's size and edge cannot get in the way
    // of the edge chosen on the panel.
    if (row.at_panel_edge) hook = {.pid = hook.pid, .sid = hook.sid, .ty = AdUnit::banner};
    if (row.banner_size) hook.banner_size = row.banner_size;
    if (row.banner_width) hook.banner_width = row.banner_width;
    if (row.banner_height) hook.banner_height = row.banner_height;
    if (row.y_align) hook.y_align = row.y_align;
    const auto on = [&](auto action) { panel.button(row.label, std::move(action), row.width); };
    switch (row.op) {
        case PanelOp::init: return on([this, params = records.init_params(row.record)] { init(params); });
        case PanelOp::load_interstitial: return on([this, hook] { load_interstitial(hook); });
        case PanelOp::show_interstitial: return on([this, hook] { show_interstitial(hook); });
        case PanelOp::interstitial_ready:
            return on([this, row, hook] {
                answer(row, "interstitial_ready", ask(network_.interstitial_query, {}, ids_of(hook)));
            });
        case PanelOp::load_video: return on([this, hook] { load_video(hook); });
        case PanelOp::show_video: return on([this, hook] { show_video(hook); });
        case PanelOp::video_ready:
            return on([this, row, hook] { answer(row, "video_ready", ask(network_.video_query, {}, ids_of(hook))); });
        case PanelOp::load_rewarded: return on([this, hook] { load_rewarded_video(hook); });
        case PanelOp::show_rewarded: return on([this, hook] { show_rewarded_video(hook); });
        case PanelOp::rewarded_ready:
            return on([this, row, hook] { answer(row, "rewarded_ready", is_rewarded_video_ready(hook)); });
        case PanelOp::show_banner:
            // The edge is read at the press, not when the panel is built, so the toggle affects
            // banners shown afterwards. An absent destroys_first loads at once, 0ms destroys and
            // then loads at once, and a longer time puts the load off by that much after the
            // destroy. The lambda is mutable because it writes the edge into its own copy of the
            // hook.
            return on([this, row, hook]() mutable {
                if (row.at_panel_edge) hook.y_align = panel_edge_;
                if (!row.destroys_first) return load_banner(hook);
                destroy_banner(hook);
                if (*row.destroys_first == 0ms) return load_banner(hook);
                after(*row.destroys_first, [this, hook] { load_banner(hook); });
            });
        case PanelOp::hide_banner: return on([this, hook] { hide_banner(hook); });
        case PanelOp::unhide_banner: return on([this] { show_banner(nullptr); });
        case PanelOp::destroy_banner: return on([this, hook] { destroy_banner(hook); });
        case PanelOp::banner_edge:
            panel.toggle("Banner pos: " + panel_edge_, [this] {
                panel_edge_ = panel_edge_ == "top" ? "bottom" : "top";
                trace("set banner pos: " + panel_edge_);
                return "Banner pos: " + panel_edge_;
            });
            return;
        case PanelOp::plugin_call:
            return on([this, row] {
                if (!row.says.empty()) trace(row.says);
                if (!has(row.call)) return;
                // The order is fixed, flag before word: true and "x" give [true, "x"], and a row
                // with neither makes a call without arguments.
                Json arguments = Json::array();
                if (row.flag) arguments.push_back(*row.flag);
                if (row.word) arguments.push_back(*row.word);
                call_plugin(row.call, arguments);
            });
        case PanelOp::device_list:
            // Clears only when the flag is present and false; an absent flag compares unequal to
            // false, so the real list is sent.
            return on([this, clears = row.flag == false] {
                if (!has("set_test_devices")) return;
                const auto devices = utils_.get_test_devices().value_or(std::vector<std::string>{});
                // The list is itself one argument, hence the outer array: clearing sends [[]], not
                // a call without arguments.
                call_plugin("set_test_devices", Json::array({clears ? Json::array() : Json(devices)}));
            });
        case PanelOp::own: return own_button(panel, row, records);
    }
}

// The switch and the image go together in one call. The trace asks the plugin for its value
// afterwards, so it shows what the plugin holds and not merely what was sent.
void NetworkAdapter::set_sticker() {
    if (!has("set_auto_banner_sticker")) return;
    call_plugin("set_auto_banner_sticker", {auto_banner_sticker_, banner_sticker_image_});
    trace("auto_banner_sticker: " + to_text(call_plugin("get_auto_banner_sticker")));
}

void NetworkAdapter::own_button(TestPanel& panel, const PanelRow&, const TestRecords&) {
    const auto label = [this] { return fmt::format("Banner sticker: {}", auto_banner_sticker_ ? "ON" : "OFF"); };
    panel.toggle(label(), [this, label] {
        // Flips even when the plugin lacks the function, so the label follows the adapter's own
        // state, which a later set_sticker() sends.
        auto_banner_sticker_ = !auto_banner_sticker_;
        if (has("set_auto_banner_sticker")) {
            set_sticker();
            call_plugin("show_banner_sticker", {auto_banner_sticker_});
        }
        return label();
    });
}

// The trace and the event are independent: a row may ask for either, both or neither. For the key
// "video_ready" and a true answer the event carries true or the text "true", as the row's tells
// decides.
void NetworkAdapter::answer(const PanelRow& row, std::string_view key, bool ready) const {
    if (!row.says.empty()) trace(row.says + text_of(ready));
    if (row.tells == PanelRow::Tells::no) return;
    InfoEvent info;
    info.fields = {{"provider", network_.provider}};
    info.fields[std::string(key)] = row.tells == PanelRow::Tells::boolean ? Json(ready) : Json(text_of(ready));
    engine().events().emit(info);
}

// Collects which calls load, show and query each unit, then takes the words for the outcomes from
// the status table. Units have to be gathered first, because a status row counts only if its type
// has a unit.
AdPluginProfile plugin_profile(const AdNetwork& network, bool bridge) {
    AdPluginProfile profile{.name = bridge ? "vemora_lib" : network.plugin,
                            .event_name = network.sdk_event,
                            .provider = network.provider,
                            .commands = bridge || !network.show_interstitial.call.word.empty()};
    // Names a call as the profile lists it: function "show" with the word "banner" gives
    // "show.banner", and a function without a word stands alone. An empty key means that this side
    // has no such call, and it is left out of the lists.
    const auto key = [bridge](const Call& call) {
        if (bridge) return call.bridge.empty() ? std::string() : call.bridge + "." + call.command;
        return call.word.empty() ? call.function : call.function + "." + call.word;
    };
    // The reference points into a vector that a later call may enlarge, so it must be used up
    // before unit() is called again.
    const auto unit = [&](std::string_view type) -> AdPluginProfile::Unit& {
        const auto found = std::ranges::find(profile.units, type, &AdPluginProfile::Unit::type);
        if (found != profile.units.end()) return *found;
        return profile.units.emplace_back(AdPluginProfile::Unit{.type = std::string(type)});
    };
    const auto add = [&](std::string_view type, const UnitOp& load, const UnitOp& show, const Call& query) {
        if (!load.offered && !show.offered) return;
        AdPluginProfile::Unit& entry = unit(type);
        if (!key(load.call).empty()) entry.loads.push_back(key(load.call));
        if (!key(show.call).empty()) entry.shows.push_back(key(show.call));
        if (!key(query).empty()) entry.queries.push_back(key(query));
        if (bridge && query.answers_later) profile.answered_later.insert(key(query));
    };
    add("interstitial", network.load_interstitial, network.show_interstitial, network.show_interstitial.query);
    // A skippable video shares the unit of the interstitial, so its calls are added to the same
    // lists.
    add("interstitial", network.load_video, network.show_video, network.show_video.query);
    add("rewardedVideo", network.load_rewarded_video, network.show_rewarded_video,
        network.is_rewarded_video_ready.query);
    add("banner", network.load_banner, network.show_banner, network.load_banner.query);
    // Whether an interstitial is loaded, as the panels (and Chartboost before a show) ask it.
    if (const std::string asked = key(network.interstitial_query);
        !asked.empty() && network.load_interstitial.offered) {
        unit("interstitial").queries.push_back(asked);
    }
    // The course of a show, and the words for an advert and for none, come from the status table.
    for (const StatusRow& row : network.statuses.rows()) {
        // No unit is added during this loop, so the iterator stays valid while the row is handled.
        const auto found = std::ranges::find(profile.units, row.type, &AdPluginProfile::Unit::type);
        if (found == profile.units.end()) continue;
        if (row.event == Generic::none) continue;
        if (row.action == AdAction::preload) {
            (row.success ? profile.fill : profile.no_fill) = row.status;
        } else if (row.action == AdAction::displayed || row.action == AdAction::closed ||
                   (row.action == AdAction::playback_ended && row.success)) {
            // One status of each kind, the first that the table gives.
            const bool told = std::ranges::any_of(network.statuses.rows(), [&](const StatusRow& other) {
                // Comparing addresses finds the earlier rows, which works because both rows lie in
                // the same vector. An earlier row blocks this one only if its status did enter the
                // course: a failed playback_ended row before a successful one does not, while a
                // second "closed" row for the type is skipped.
                return &other < &row && other.type == row.type && other.action == row.action &&
                       std::ranges::find(found->course, other.status) != found->course.end();
            });
            if (!told) found->course.push_back(row.status);
        }
    }
    return profile;
}

}  // namespace nuffo

namespace nuffo {

double NetworkAdapter::top_inset() const {
    if (context_.settings.target_platform == Target::kItunes) return 0;
    // Rounded up to whole pixels so that the inset is never too small: 20.5 units at 1.5 pixels
    // each are 30.75, which gives 31.
    return std::ceil(engine().system().safe_insets.top * engine().screen().pixels_per_unit);
}

}  // namespace nuffo
