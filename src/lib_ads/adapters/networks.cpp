#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "lib_ads/adapters/network.h"

// Each advert network, as the frame sees it. A load stops unlogged without the identifiers it needs; a show
// logs first unless it says otherwise.

namespace nuffo {
namespace {

using enum Arg;

constexpr auto kInterstitial = "interstitial";
constexpr auto kRewarded = "rewardedVideo";
constexpr auto kBanner = "banner";

Call plugin(std::string function, std::vector<Arg> args = {}) {
    return {.function = std::move(function), .args = args};
}

Call where_defined(std::string function, std::vector<Arg> args = {}) {
    return {.function = std::move(function), .args = args, .where_defined = true};
}

UnitOp load(Call call, std::vector<Arg> needs, std::string step, bool log_first = false) {
    return {.offered = true, .call = std::move(call), .needs = needs, .step = std::move(step), .log_first = log_first};
}

UnitOp show(Call call, std::string step, Readiness readiness = Readiness::none, Call query = {},
            std::vector<Arg> needs = {}) {
    return {.offered = true,
            .call = std::move(call),
            .needs = needs,
            .step = std::move(step),
            .log_first = true,
            .readiness = readiness,
            .query = std::move(query),
            .query_needs = needs};
}

UnitOp ready(Call query, std::vector<Arg> needs = {}) {
    return {.offered = true, .readiness = Readiness::query, .query = std::move(query), .query_needs = needs};
}

UnitOp ready_flag() { return {.offered = true, .readiness = Readiness::flag}; }

UnitOp banner(Call call) { return {.offered = true, .call = std::move(call)}; }

// The usual pair of banner operations after a load.
void with_banner_show_hide(AdNetwork& network, bool missing_traced = false) {
    network.show_banner = banner(missing_traced ? where_defined("show_banner") : plugin("show_banner"));
    network.hide_banner = banner(missing_traced ? where_defined("hide_banner") : plugin("hide_banner"));
    network.banners.missing_traced = missing_traced;
}

// The panels' words.
constexpr auto kI = "interstitial_params";
constexpr auto kR = "rewarded_video_params";
constexpr auto kB = "banner_params";
constexpr auto kV = "video_params";
using enum PanelOp;
using Rows = std::vector<PanelRow>;

PanelRow row(std::string label, PanelOp op, std::string record = {}) {
    return {.label = std::move(label), .op = op, .record = std::move(record)};
}

// A query button, whose answer is traced after `says`.
PanelRow query(std::string label, PanelOp op, std::string record, std::string says,
               PanelRow::Tells tells = PanelRow::Tells::no) {
    PanelRow made = row(std::move(label), op, std::move(record));
    made.says = std::move(says);
    made.tells = tells;
    return made;
}

PanelRow plugin_button(std::string label, std::string call, std::optional<bool> flag = {}) {
    PanelRow made = row(std::move(label), PanelOp::plugin_call);
    made.call = std::move(call);
    made.flag = flag;
    return made;
}

PanelRow shown(PanelRow made, PanelRow::Shown when) {
    made.shown = when;
    return made;
}

PanelRow after_gap(PanelRow made, double steps) {
    made.gap = steps;
    return made;
}

// A banner of the panel's test record in another size, or at the panel's edge.
PanelRow banner_button(std::string label, std::optional<std::string> size = {}, std::optional<double> width = {},
                       std::optional<double> height = {}) {
    PanelRow made = row(std::move(label), PanelOp::show_banner, kB);
    made.banner_size = std::move(size);
    made.banner_width = width;
    made.banner_height = height;
    return made;
}

// The groups of buttons, one step more apart than the buttons of a group, unless a group's first says otherwise.
PanelLayout panel(std::vector<Rows> groups, double first = 15, double between = 1) {
    PanelLayout layout{.first = first};
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (PanelRow& each : groups[index]) {
            if (&each == &groups[index].front() && index > 0 && each.gap == 0) each.gap = between;
            layout.rows.push_back(std::move(each));
        }
    }
    return layout;
}

Rows rewarded_buttons(std::string ready = "Rewarded Ready", std::string record = kR,
                      PanelRow::Tells tells = PanelRow::Tells::no) {
    return {row("Load Rewarded", load_rewarded, record), row("Show Rewarded", show_rewarded, record),
            query(std::move(ready), rewarded_ready, record, "video ready: ", tells)};
}

Rows banner_show_hide(std::string record = kB) {
    return {row("Show banner", show_banner, std::move(record)), row("Hide banner", hide_banner)};
}

// The block of ironSource's and Huawei's panels: an edge to choose, five sizes, and the banner's hide and return.
Rows banner_block(double first_gap, double width_of_custom, double height_of_custom) {
    Rows rows = {after_gap(row("Banner pos", banner_edge), first_gap),
                 after_gap(banner_button("Show banner"), 0.25),
                 banner_button("Show banner LARGE", "LARGE"),
                 banner_button("Show banner RECT", "RECTANGLE"),
                 banner_button("Show banner SMART", "SMART"),
                 banner_button("Show banner CUSTOM", "CUSTOM", width_of_custom, height_of_custom),
                 after_gap(row("Hide banner", hide_banner), 0.25),
                 row("Unhide banner", unhide_banner),
                 row("Destroy banner", destroy_banner)};
    for (PanelRow& each : rows) {
        each.shown = PanelRow::Shown::with_banners;
        if (each.op == show_banner) {
            each.at_panel_edge = true;
            each.destroys_first = 100ms;
        }
    }
    return rows;
}

StatusRow step_only(std::string type, std::string status, std::string step) {
    return {.type = std::move(type), .status = std::move(status), .step = std::move(step)};
}

// A network's name, the name of its news, and where it looks for its plugin, which journals under the network's
// name; its trace dumps each record under the name in capitals.
AdNetwork described(std::string provider, std::string sdk_event, PluginRule rule = PluginRule::usual,
                    AdNetwork::DebugCall debug_call = AdNetwork::DebugCall::always) {
    std::string label = provider;
    for (char& letter : label) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return {.provider = provider,
            .sdk_event = std::move(sdk_event),
            .plugin = provider,
            .rule = rule,
            .debug_call = debug_call,
            .dump_label = label + " ADS EVENT:"};
}

// The words of AppLovin and Huawei: an interstitial is "displayed", and a rewarded video starts and is cancelled.
Statuses displayed_and_cancelled() {
    return std::move(Statuses::standard()
                         .only({kInterstitial, kRewarded})
                         .rename(kInterstitial, "opened", "displayed")
                         .video_started_unclosed()
                         .rename(kRewarded, "show_video_aborted", "show_video_cancelled", "rewarded_cancelled"));
}

AdNetwork adcolony() {
    AdNetwork network = described("adcolony", "AdColonyEvent");
    network.init = {.needs = {pid, sid},
                    .calls = {plugin("init", {pid, zones, consent, request}),
                              {.function = "set_test_mode", .args = {test_mode}, .when = Call::When::not_on_itunes}}};
    network.load_interstitial = load(plugin("load_interstitial", {sid, pid}), {sid}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.load_rewarded_video = load(plugin("load_video", {sid, pid}), {sid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video", {sid}), "rewarded_show", Readiness::own, {}, {sid});
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded"));
    network.statuses = std::move(Statuses::standard().only({kInterstitial, kRewarded}).video_started_unclosed());
    network.panel =
        panel({{row("Init", init, "init_params")},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial),
                query("Interstitial ready", interstitial_ready, kI, "Interstitial ready: ")},
               rewarded_buttons(),
               {row("Test mode ON", own), row("Test mode OFF", own)}});
    return network;
}

AdNetwork admob() {
    AdNetwork network =
        described("admob", "AdmobEvent", PluginRule::usual_and_bridge_on_windows, AdNetwork::DebugCall::where_defined);
    network.mediated_plugin = "admob_mediation";
    network.init = {.needs = {sid}, .calls = {where_defined("init", {sid, consent, request, mediated})}};
    const auto bridge = [](std::string command, std::vector<Arg> args = {}) {
        return Call{.bridge = "Admob", .command = std::move(command), .bridge_args = args};
    };
    const auto both = [](Call on_plugin, const Call& on_bridge) {
        on_plugin.bridge = on_bridge.bridge;
        on_plugin.command = on_bridge.command;
        on_plugin.bridge_args = on_bridge.bridge_args;
        on_plugin.answers_later = on_bridge.answers_later;
        return on_plugin;
    };
    // The bridge's two queries take four empty arguments, and answer through the callback after them.
    const auto bridge_query = [&](std::string command) {
        Call made = bridge(std::move(command), {empty_text, empty_text, empty_text, empty_text});
        made.answers_later = true;
        return made;
    };
    network.load_interstitial = load(
        both(plugin("load_interstitial", {pid}), bridge("load_interstitial", {pid, mode_word, child_word, dff_word})),
        {pid}, "interstitial_load");
    // The panel asks the plugin alone.
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.show_interstitial =
        show(both(plugin("show_interstitial"), bridge("show_interstitial")), "interstitial_show", Readiness::query,
             both(network.interstitial_query, bridge_query("isLoaded")));
    network.load_rewarded_video =
        load(both(plugin("load_video", {pid}), bridge("load_video", {pid, mode_word, child_word, dff_word})), {pid},
             "rewarded_load");
    network.show_rewarded_video =
        show(both(plugin("show_video"), bridge("show_video")), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(both(plugin("is_video_loaded"), bridge_query("isVideoLoaded")));
    network.clears_flag_on_rewarded_show = true;
    network.load_banner =
        load(both(plugin("load_banner", {pid, test_mode, child_directed, dff, top_or_y, orientation, size_name,
                                         width_or_full, height, top_inset}),
                  bridge("load_banner", {pid, mode_word, banner_child_word, dff_word, nothing, top_or_y})),
             {pid}, "banner_load");
    network.show_banner = banner(both(plugin("show_banner"), bridge("show_banner")));
    network.hide_banner = banner(both(plugin("hide_banner"), bridge("hide_banner")));
    network.destroy_banner = banner(where_defined("destroy_banner"));
    network.statuses = std::move(
        Statuses::standard()
            .video_started_unclosed()
            .rewarded_flag()
            .add({.type = "native_ad", .status = "loaded", .event = Generic::native_ad, .success = true})
            .add({.type = "native_ad", .status = "noads", .event = Generic::native_ad, .info = true})
            .add({.type = "native_ad", .status = "closed", .event = Generic::native_ad, .action = AdAction::closed})
            .add(
                {.type = "native_ad", .status = "opened", .event = Generic::native_ad, .action = AdAction::displayed}));
    const auto admob_banner = [](std::string size, std::optional<double> width = {},
                                 std::optional<double> height = {}) {
        PanelRow made = banner_button(fmt::format("Show banner ({})", size), size, width, height);
        made.width = 250;
        return made;
    };
    Rows banners = {banner_button("Show banner top"), banner_button("Show banner bot")};
    banners.back().y_align = "bottom";
    for (const char* size :
         {"BANNER", "LARGE_BANNER", "MEDIUM_RECTANGLE", "FULL_BANNER", "LEADERBOARD", "SMART_BANNER"}) {
        banners.push_back(admob_banner(size));
    }
    banners.push_back(admob_banner("CUSTOM", 300, 40));
    banners.push_back(admob_banner("FLUID"));
    banners.push_back(admob_banner("CALCULATED"));
    for (PanelRow& each : banners) each.destroys_first = 0ms;
    PanelRow clear = row("Clear Test Devices", device_list);
    clear.flag = false;
    network.panel =
        panel({{row("Init", init, kI)},
               banners,
               {row("Hide banner", hide_banner), row("Destroy banner", destroy_banner), row("Banner info", own),
                row("Banner sticker", own)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial),
                query("Interstitial ready", interstitial_ready, kI, "Interstitial ready: ")},
               rewarded_buttons(),
               {row("Set Test Devices", device_list), plugin_button("List Test Devices", "list_test_devices"), clear},
               {row("Ad Inspector", own)}});
    return network;
}

AdNetwork applovin() {
    AdNetwork network = described("applovin", "ApplovinEvent", PluginRule::usual, AdNetwork::DebugCall::where_defined);
    network.init = {.calls = {plugin("init", {consent, request}), plugin("set_test_mode", {test_mode})}};
    network.load_interstitial = load(plugin("load_interstitial", {sid}), {}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial", {sid}), "interstitial_show");
    network.interstitial_query = plugin("is_interstitial_loaded", {sid});
    network.load_rewarded_video = load(plugin("load_video", {sid}), {}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video", {sid}), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {sid}));
    network.system_events = false;
    network.statuses = displayed_and_cancelled();
    constexpr auto kText = PanelRow::Tells::text;
    network.panel =
        panel({{row("Init", init)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial, kI),
                query("is Interstitial Ready", interstitial_ready, kI, "interstitial ready: ", kText)},
               {shown(row("Load interstitial NO zone", load_interstitial), PanelRow::Shown::max_off)},
               rewarded_buttons("is Rewarded Ready", kR, kText),
               {shown(row("Load Rewarded NO zone", load_rewarded), PanelRow::Shown::max_off)},
               {shown(plugin_button("Mediation Debugger", "show_mediation_debugger"), PanelRow::Shown::max_on)}},
              0);
    network.show_rewarded_video.unready = "Rewarded not ready";
    return network;
}

// The plugin keeps adverts loaded by itself and calls the adapter with its news, naming a phase for a status.
AdNetwork appodeal() {
    AdNetwork network = described("appodeal", "", PluginRule::always, AdNetwork::DebugCall::none);
    network.checks_name = false;
    const auto on = [](std::string function, std::string word, std::vector<Arg> args = {}) {
        return Call{.function = std::move(function), .word = std::move(word), .args = args};
    };
    network.load_interstitial = load({}, {}, "interstitial_load");
    network.interstitial_query = on("isLoaded", kInterstitial);
    network.show_interstitial =
        show(on("show", kInterstitial), "interstitial_show", Readiness::query, network.interstitial_query);
    network.load_rewarded_video = load({}, {}, "rewarded_load");
    network.is_rewarded_video_ready = ready(on("isLoaded", kRewarded));
    network.show_rewarded_video =
        show(on("show", kRewarded), "rewarded_show", Readiness::query, on("isLoaded", kRewarded));
    network.load_banner = load({}, {}, "banner_load", true);
    network.load_banner.query = on("isLoaded", kBanner, {y_options});
    network.show_banner = banner(on("show", kBanner, {y_options}));
    network.hide_banner = banner(on("hide", kBanner));
    network.system_events = false;
    Statuses statuses;
    for (const char* type : {kInterstitial, kRewarded, kBanner}) {
        const std::string unit = type == std::string(kRewarded) ? "rewarded" : type;
        statuses.add(step_only(type, "loaded", unit + "_loaded")).add(step_only(type, "failed", unit + "_noads"));
        statuses.add(step_only(type, "clicked", unit + "_clicked"));
    }
    statuses
        .add({.type = kInterstitial,
              .status = "displayed",
              .event = Generic::interstitial,
              .action = AdAction::displayed,
              .step = "interstitial_displayed"})
        .add({.type = kInterstitial,
              .status = "closed",
              .event = Generic::interstitial,
              .action = AdAction::closed,
              .step = "interstitial_closed"})
        .add({.type = kRewarded,
              .status = "playbackBegan",
              .event = Generic::video,
              .action = AdAction::displayed,
              .step = "rewarded_displayed"})
        .add({.type = kRewarded,
              .status = "playbackEnded",
              .event = Generic::video,
              .action = AdAction::playback_ended,
              .success = true,
              .step = "rewarded_finished"});
    network.statuses = std::move(statuses);
    network.panel = panel({{row("Init", init, "init_params")},
                           {row("Load banner", show_banner), row("Show banner", unhide_banner),
                            row("Hide banner", hide_banner), row("Banner ready", own)},
                           {row("Load interstitial", load_interstitial), row("Show interstitial", show_interstitial),
                            query("Interstitial ready", interstitial_ready, "", "interstitial ready: ")},
                           {row("Load rewarded", load_rewarded), row("Show rewarded", show_rewarded),
                            row("Rewarded ready", rewarded_ready)}});
    network.show_interstitial.unready = "interstitial not available";
    network.show_rewarded_video.unready = "rewardedVideo not available";
    return network;
}

AdNetwork avocarrot() {
    AdNetwork network = described("avocarrot", "AvocarrotEvent", PluginRule::android_only);
    network.init = {.calls = {plugin("init", {test_mode})}};
    network.load_interstitial = load(plugin("load_interstitial", {pid}), {pid}, "interstitial_load");
    network.interstitial_query = plugin("is_interstitial_ready");
    network.show_interstitial =
        show(plugin("show_interstitial"), "interstitial_show", Readiness::query, network.interstitial_query);
    network.load_banner = load(plugin("load_banner", {pid, top_or_y, small_size}), {pid}, "banner_load");
    with_banner_show_hide(network);
    network.load_rewarded_video = load(plugin("load_video", {pid}), {pid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(plugin("is_video_ready"));
    network.statuses = std::move(Statuses::standard()
                                     .rename(kInterstitial, "opened", "displayed")
                                     .rename(kRewarded, "opened", "show_video_started")
                                     .drop(kRewarded, "show_video_error")
                                     .drop(kRewarded, "closed"));
    PanelRow clear = row("Clear Test Devices", device_list);
    clear.flag = false;
    network.panel =
        panel({{row("Init", init, kI)},
               banner_show_hide(),
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial)},
               rewarded_buttons(),
               {row("Set Test Devices", device_list), plugin_button("List Test Devices", "list_test_devices"), clear}});
    return network;
}

AdNetwork chartboost() {
    AdNetwork network = described("chartboost", "ChartboostEvent", PluginRule::usual_and_bridge_on_windows,
                                  AdNetwork::DebugCall::where_defined);
    network.init = {.needs = {pid, sid}, .log_waits = true, .calls = {plugin("init", {pid, sid})}};
    const auto both = [](std::string function, std::string command) {
        return Call{.function = std::move(function), .bridge = "Chartboost", .command = std::move(command)};
    };
    network.load_interstitial = load(both("load", "load"), {}, "interstitial_load");
    network.interstitial_query = both("isLoaded", "isLoaded");
    // Its own `is_loaded` asks before a show.
    network.show_interstitial = show(both("show", "show"), "interstitial_show");
    network.load_rewarded_video = load(where_defined("load_video"), {}, "rewarded_load");
    network.show_rewarded_video = show(where_defined("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(where_defined("is_video_loaded"));
    network.statuses =
        std::move(Statuses::standard().only({kInterstitial, kRewarded}).without_info().video_started_unclosed());
    network.panel = panel({{row("Init", init, kI)},
                           {row("Load interstitial", load_interstitial), row("Show interstitial", show_interstitial)},
                           {row("Load Rewarded", load_rewarded), row("Show Rewarded", show_rewarded),
                            query("Rewarded Ready", rewarded_ready, "", "video ready: ")},
                           {row("SDK logging", own)}});
    return network;
}

AdNetwork fyber() {
    AdNetwork network = described("fyber", "FyberEvent", PluginRule::android_and_bridge_elsewhere);
    network.dump_label = "FYBER NATIVE ADS EVENT:";
    const auto both = [](std::string function, std::vector<Arg> args = {}) {
        return Call{.function = function, .args = args, .bridge = "Fyber", .command = function, .bridge_args = args};
    };
    Call start = both("init", {pid, sid});
    network.init = {.needs = {pid, sid}, .log_waits = true, .calls = {start}};
    network.load_interstitial = load(both("load_interstitial"), {}, "interstitial_load");
    network.show_interstitial = show(both("show_interstitial"), "interstitial_show");
    network.load_rewarded_video = load(both("load_video"), {}, "rewarded_load");
    network.show_rewarded_video = show(both("show_video"), "rewarded_show");
    network.is_rewarded_video_ready = ready_flag();
    network.clears_flag_on_rewarded_show = true;
    Call create = both("load_banner", {top_or_y, orientation});
    create.command = "create_banner";
    network.load_banner = load(create, {}, "banner_load");
    network.show_banner = banner(both("show_banner"));
    network.hide_banner = banner(both("hide_banner"));
    network.destroy_banner = banner(both("destroy_banner"));
    network.destroys_banner_on_exit = true;
    network.statuses = std::move(Statuses::standard()
                                     .rename(kInterstitial, "opened", "displayed")
                                     .rename(kInterstitial, "closed", "show_interstitial_closed")
                                     .rename(kInterstitial, "clicked", "show_interstitial_clicked")
                                     .add({.type = kInterstitial,
                                           .status = "show_interstitial_error",
                                           .event = Generic::interstitial,
                                           .action = AdAction::closed,
                                           .step = "interstitial_error"})
                                     .video_started_unclosed()
                                     .drop(kRewarded, "clicked")
                                     .rewarded_flag());
    network.panel = panel({{row("Init", init, "init_params")},
                           {row("Show banner", show_banner), row("Hide banner", hide_banner)},
                           {row("Load interstitial", load_interstitial), row("Show interstitial", show_interstitial)},
                           {row("Load rewarded", load_rewarded), row("Show rewarded", show_rewarded),
                            query("Rewarded ready", rewarded_ready, "", "Rewarded ready: ")}});
    return network;
}

AdNetwork huawei() {
    AdNetwork network =
        described("huawei", "HuaweiAdsEvent", PluginRule::android_only, AdNetwork::DebugCall::where_defined);
    network.plugin = "huawei_ads";
    network.init = {.calls = {plugin("init", {consent, request}), plugin("set_banner_refresh_time", {refresh_time})}};
    network.load_interstitial = load(plugin("load_interstitial", {pid}), {pid}, "interstitial_load");
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.show_interstitial =
        show(plugin("show_interstitial"), "interstitial_show", Readiness::query, network.interstitial_query);
    network.load_rewarded_video = load(plugin("load_video", {pid}), {pid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded"));
    network.load_banner =
        load(where_defined("load_banner", {pid, top_or_y, size_name, width, height}), {pid}, "banner_load");
    network.show_banner = banner(where_defined("show_banner"));
    network.hide_banner = banner(where_defined("hide_banner"));
    network.destroy_banner = banner(where_defined("destroy_banner"));
    network.banners.switched_by_setting = true;
    network.system_events = false;
    network.statuses = displayed_and_cancelled();
    constexpr auto kTold = PanelRow::Tells::boolean;
    Rows ratings;
    for (const char* rating : {"W", "PI", "J", "A"}) {
        PanelRow made = plugin_button(fmt::format("Set Content {}", rating), "set_content_rating");
        made.word = rating;
        made.says = fmt::format("Set ad content rating: {}", rating);
        ratings.push_back(std::move(made));
    }
    ratings.front().gap = 1;
    PanelRow clear = plugin_button("Clear Content Rating", "set_content_rating");
    clear.says = "Set ad content rating: UNKNOWN";
    ratings.push_back(clear);
    Rows rows = {row("Init", init)};
    std::ranges::move(banner_block(0.5, 320, 50), std::back_inserter(rows));
    std::ranges::move(Rows{after_gap(row("Load interstitial image", load_interstitial, "interstitial_params_i"), 0.5),
                           row("Load interstitial video", load_interstitial, "interstitial_params_v"),
                           row("Show interstitial", show_interstitial),
                           query("is Interstitial Ready", interstitial_ready, "", "interstitial ready: ", kTold),
                           after_gap(row("Load Rewarded", load_rewarded, kR), 0.5), row("Show Rewarded", show_rewarded),
                           query("is Rewarded Ready", rewarded_ready, "", "", kTold)},
                      std::back_inserter(rows));
    std::ranges::move(ratings, std::back_inserter(rows));
    network.panel = {.first = 0, .rows = std::move(rows)};
    network.show_interstitial.unready = "interstitial not ready";
    network.show_rewarded_video.unready = "rewarded not ready";
    return network;
}

AdNetwork inmobi() {
    AdNetwork network = described("inmobi", "InMobiEvent");
    network.init = {.says = {{"gdpr: ", request_bit}, {"age restricted: ", yes}},
                    .calls = {plugin("init", {inmobi_account, consent, request_bit, yes})}};
    network.load_interstitial = load(plugin("load_interstitial", {pid}), {pid}, "interstitial_load");
    network.show_interstitial =
        show(plugin("show_interstitial", {pid}), "interstitial_show", Readiness::none, {}, {pid});
    network.interstitial_query = plugin("is_interstitial_loaded", {pid});
    network.load_banner = load(where_defined("load_banner", {pid, top_or_y}), {pid}, "banner_load");
    with_banner_show_hide(network, true);
    network.load_rewarded_video = load(plugin("load_video", {pid}), {pid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video", {pid}), "rewarded_show", Readiness::own, {}, {pid});
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {pid}), {pid});
    network.statuses = std::move(Statuses::standard().video_started_unclosed());
    Rows second_interstitial = {
        row("Load interstitial 2", load_interstitial, "interstitial_params_2"),
        row("Show interstitial 2", show_interstitial, "interstitial_params_2"),
        query("Interstitial ready 2", interstitial_ready, "interstitial_params_2", "interstitial ready: ")};
    Rows second_rewarded = rewarded_buttons("Rewarded Ready 2", "rewarded_video_params_2");
    second_rewarded[0].label = "Load Rewarded 2";
    second_rewarded[1].label = "Show Rewarded 2";
    for (Rows* rows : {&second_interstitial, &second_rewarded}) {
        for (PanelRow& each : *rows) each.shown = PanelRow::Shown::with_record;
    }
    network.panel =
        panel({{row("Init", init, kI)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial, kI),
                query("Interstitial ready", interstitial_ready, kI, "interstitial ready: ")},
               second_interstitial,
               rewarded_buttons(),
               second_rewarded});
    return network;
}

AdNetwork ironsource() {
    AdNetwork network = described("ironsource", "IronsourceEvent", PluginRule::usual, AdNetwork::DebugCall::with_false);
    network.load_interstitial = load(plugin("load_interstitial", {sid}), {}, "interstitial_load");
    network.interstitial_query = plugin("is_interstitial_loaded", {sid});
    network.show_interstitial =
        show(plugin("show_interstitial", {sid}), "interstitial_show", Readiness::query, network.interstitial_query);
    network.load_rewarded_video = load(plugin("load_video", {sid}), {}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video", {sid}), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {sid}));
    network.load_banner =
        load(where_defined("load_banner", {sid, top_or_y, size_name, width, height}), {sid}, "banner_load");
    network.show_banner = banner(where_defined("show_banner"));
    network.hide_banner = banner(where_defined("hide_banner"));
    network.destroy_banner = banner(where_defined("destroy_banner"));
    network.banners = {.switched_by_mediation = true, .switched_by_setting = true};
    constexpr auto kText = PanelRow::Tells::text;
    Rows rows =
        panel({{row("Init", init, kI)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial, kI),
                query("Interstitial Ready", interstitial_ready, kI, "interstitial ready: ", kText)},
               rewarded_buttons("Rewarded Ready", kR, kText),
               {plugin_button("Check integration", "check_integration"), row("IS Test Suite", own)},
               {row("Demand only", own)}})
            .rows;
    std::ranges::move(banner_block(1, 400, 40), std::back_inserter(rows));
    rows.push_back(shown(row("Banner sticker", own), PanelRow::Shown::with_banners));
    network.panel = {.rows = std::move(rows)};
    return network;
}

AdNetwork kidoz() {
    AdNetwork network = described("kidoz", "KidozEvent");
    network.checks_name = false;
    network.init = {.needs = {pid, sid}, .log_waits = true, .calls = {plugin("init", {pid, sid})}};
    network.load_interstitial = load(plugin("load_interstitial"), {}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.load_rewarded_video = load(plugin("load_video"), {}, "rewarded_load");
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded"));
    network.show_rewarded_video =
        show(plugin("show_video"), "rewarded_show", Readiness::query, plugin("is_video_loaded"));
    network.system_events = false;
    Statuses statuses = std::move(Statuses::standard()
                                      .without_info()
                                      .rename(kInterstitial, "noads", "failed")
                                      .rename(kInterstitial, "opened", "displayed")
                                      .drop(kInterstitial, "clicked")
                                      .rename(kRewarded, "noads", "failed")
                                      .rename(kRewarded, "opened", "displayed")
                                      .rename(kRewarded, "show_video_finished", "reward")
                                      .drop(kRewarded, "show_video_error")
                                      .drop(kRewarded, "show_video_aborted")
                                      .drop(kRewarded, "clicked")
                                      .rename(kBanner, "noads", "failed")
                                      .drop(kBanner, "clicked"));
    const auto panel_view = [](std::string status, AdAction action, bool success, std::string step) {
        return StatusRow{.type = "panelView",
                         .status = std::move(status),
                         .event = Generic::panel,
                         .action = action,
                         .success = success,
                         .step = std::move(step)};
    };
    statuses.add(panel_view("loaded", AdAction::preload, true, "panel_loaded"))
        .add(panel_view("failed", AdAction::preload, false, "panel_noads"))
        .add(panel_view("displayed", AdAction::displayed, false, "panel_displayed"))
        .add(panel_view("closed", AdAction::closed, false, "panel_closed"));
    network.statuses = std::move(statuses);
    network.panel = panel({{row("Kidoz Init", init, "init_params")},
                           {row("Load interstitial", load_interstitial), row("Show interstitial", show_interstitial),
                            query("Interstitial ready", interstitial_ready, "", "interstitial ready: ")},
                           {row("Load Rewarded", load_rewarded), row("Show Rewarded", show_rewarded),
                            row("is Rewarded Ready", rewarded_ready)}},
                          15, 0.5);
    return network;
}

AdNetwork mobvista() {
    AdNetwork network = described("mobvista", "MobvistaEvent");
    network.dump_label = "MOBVISTA NATIVE ADS EVENT:";
    network.init = {.needs = {pid}, .calls = {plugin("init", {pid, mobvista_key, consent, request})}};
    network.load_interstitial = load(plugin("load_interstitial", {sid}), {sid}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.load_video = load(plugin("load_skippable_video", {sid}), {sid}, "video_load");
    network.show_video = show(plugin("show_skippable_video"), "video_show");
    network.load_rewarded_video = load(plugin("load_video", {sid}), {sid}, "rewarded_load");
    network.show_rewarded_video =
        show(plugin("show_video", {tid, sid}), "rewarded_show", Readiness::own, {}, {tid, sid});
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {sid}), {sid});
    network.statuses = std::move(Statuses::standard().only({kInterstitial, kRewarded}).video_started_unclosed());
    network.video_query = plugin("is_skippable_video_loaded");
    network.panel =
        panel({{row("Init", init, kI)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial),
                query("Interstitial Ready", interstitial_ready, kI, "interstitial ready: ")},
               {row("Load Video", load_video, kV), row("Show Video", show_video, kV),
                query("Video Ready", video_ready, kV, "skippable video ready: ")},
               rewarded_buttons()});
    network.panel.dumps_records = true;
    return network;
}

AdNetwork mytarget() {
    AdNetwork network = described("mytarget", "MyTargetEvent");
    network.init = {.calls = {plugin("init", {consent, request})}};
    network.load_interstitial = load(plugin("load_interstitial", {sid}), {sid}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.load_banner = load(where_defined("load_banner", {sid, top_or_y}), {sid}, "banner_load");
    with_banner_show_hide(network, true);
    network.load_rewarded_video = load(plugin("load_video", {sid}), {sid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready_flag();
    network.clears_flag_on_rewarded_show = true;
    network.statuses = std::move(Statuses::standard().video_started_unclosed().rewarded_flag());
    network.panel =
        panel({{row("Init", init)},
               banner_show_hide(),
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial)},
               rewarded_buttons()});
    return network;
}

// OneMobile and Smaato count themselves started only once a call brings the application id.
InitSteps waiting_for_pid() {
    return {.needs = {pid}, .guard_waits = true, .listen_waits = true, .calls = {plugin("init", {pid})}};
}

AdNetwork onemobile() {
    AdNetwork network = described("onemobile", "OnemobileEvent", PluginRule::android_only);
    network.init = waiting_for_pid();
    network.load_interstitial = load(plugin("load_interstitial", {pid, sid}), {pid, sid}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.load_banner = load(plugin("load_banner", {pid, sid, top_or_y, small_size}), {pid, sid}, "banner_load");
    with_banner_show_hide(network);
    network.statuses = std::move(Statuses::standard().only({kInterstitial, kBanner}));
    network.panel =
        panel({{row("Init", init, kI)},
               banner_show_hide(),
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial)}});
    network.panel.dumps_records = true;
    return network;
}

AdNetwork smaato() {
    AdNetwork network = described("smaato", "SmaatoEvent", PluginRule::android_only);
    network.init = waiting_for_pid();
    network.load_interstitial = load(plugin("load_interstitial", {pid, sid}), {pid, sid}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.load_video = load(plugin("load_skippable_video", {pid, sid}), {pid, sid}, "video_load");
    network.show_video = show(plugin("show_skippable_video"), "video_show");
    network.load_banner = load(plugin("load_banner", {pid, sid, top_or_y, small_size}), {pid, sid}, "banner_load");
    with_banner_show_hide(network);
    network.load_rewarded_video = load(plugin("load_video", {pid, sid}), {pid, sid}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready_flag();
    network.clears_flag_on_rewarded_show = true;
    network.statuses = std::move(Statuses::standard().video_started_unclosed().rewarded_flag());
    network.panel =
        panel({{row("Init", init, kI)},
               banner_show_hide(),
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial)},
               {row("Load video", load_video, kV), row("Show video", show_video)},
               rewarded_buttons()});
    network.panel.dumps_records = true;
    return network;
}

AdNetwork startapp() {
    AdNetwork network = described("startapp", "StartAppEvent", PluginRule::android_only);
    network.init = {.needs = {pid}, .calls = {plugin("init", {pid})}};
    network.load_interstitial = load(plugin("load_interstitial"), {}, "interstitial_load");
    network.show_interstitial = show(plugin("show_interstitial"), "interstitial_show");
    network.interstitial_query = plugin("is_interstitial_loaded");
    network.load_banner = load(plugin("load_banner", {top_or_y}), {}, "banner_load");
    with_banner_show_hide(network);
    network.load_rewarded_video = load(plugin("load_video"), {}, "rewarded_load");
    network.show_rewarded_video = show(plugin("show_video"), "rewarded_show", Readiness::own);
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded"));
    network.statuses = std::move(Statuses::standard().video_started_unclosed());
    network.panel = panel({{row("Init", init, "init_params")},
                           banner_show_hide(""),
                           {row("Load interstitial", load_interstitial), row("Show interstitial", show_interstitial),
                            query("Interstitial ready", interstitial_ready, "", "interstitial ready: ")},
                           rewarded_buttons("Rewarded Ready", "")});
    return network;
}

AdNetwork superawesome() {
    AdNetwork network =
        described("superawesome", "SuperawesomeEvent", PluginRule::usual, AdNetwork::DebugCall::where_defined);
    network.init = {.calls = {plugin("init"),
                              plugin("set_test_mode", {test_mode}),
                              {.function = "set_parental_gate_mode",
                               .args = {yes},
                               .where_defined = true,
                               .when = Call::When::with_parental_gate}}};
    // Without a placement it does nothing at all, not even a step.
    const auto needing_pid = [](UnitOp op) {
        op.needs = op.query_needs = {pid};
        op.log_first = false;
        return op;
    };
    network.load_interstitial = load(plugin("load_interstitial", {pid}), {pid}, "interstitial_load");
    network.show_interstitial = needing_pid(show(plugin("show_interstitial", {pid}), "interstitial_show"));
    network.interstitial_query = plugin("is_interstitial_loaded", {pid});
    network.load_video = load(plugin("load_skippable_video", {pid}), {pid}, "interstitial_load");
    network.show_video = needing_pid(show(plugin("show_skippable_video", {pid}), "interstitial_show"));
    network.load_rewarded_video = load(plugin("load_video", {pid}), {pid}, "rewarded_load");
    network.show_rewarded_video = needing_pid(show(plugin("show_video", {pid}), "rewarded_show", Readiness::own));
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {pid}), {pid});
    network.system_events = false;
    network.statuses = std::move(Statuses::standard()
                                     .only({kInterstitial, kRewarded})
                                     .rename(kInterstitial, "opened", "displayed")
                                     .rename(kRewarded, "opened", "show_video_started")
                                     .drop(kRewarded, "show_video_aborted"));
    network.video_query = plugin("is_skippable_video_loaded", {pid});
    Rows rewarded = rewarded_buttons("Rewarded ready");
    rewarded[0].label = "Load rewarded";
    rewarded[1].label = "Show rewarded";
    network.panel = panel(
        {{row("Init", init, kI)},
         {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial, kI),
          query("Interstitial ready", interstitial_ready, kI, "interstitial ready: ")},
         {row("Load video", load_video, kV), row("Show video", show_video, kV),
          query("Video ready", video_ready, kV, "video ready: ")},
         rewarded,
         {plugin_button("Parental gate on", "set_parental_gate_mode", true),
          plugin_button("Parental gate off", "set_parental_gate_mode", false)},
         {plugin_button("Test mode on", "set_test_mode", true), plugin_button("Test mode off", "set_test_mode", false)},
         {plugin_button("Check webview", "check_webview"), row("Enable webview chk", own)}},
        0);
    network.show_rewarded_video.unready = "Rewarded not ready ";
    return network;
}

AdNetwork unityads() {
    AdNetwork network = described("unityads", "UnityAdsEvent", PluginRule::usual, AdNetwork::DebugCall::with_false);
    network.dump_label = "UNITY ADS EVENT:";
    network.init = {.needs = {pid},
                    .guard_waits = true,
                    .log_waits = true,
                    .listen_needs_plugin = true,
                    .calls = {plugin("init", {pid, test_mode, consent, request})}};
    network.load_video = load(plugin("load_skippable_video", {sid}), {sid}, "interstitial_load", true);
    network.show_video = show(plugin("show_skippable_video", {sid}), "interstitial_show", Readiness::query,
                              plugin("is_skippable_video_loaded", {sid}), {sid});
    network.load_rewarded_video = load(plugin("load_video", {sid}), {sid}, "rewarded_load", true);
    network.show_rewarded_video =
        show(plugin("show_video", {sid}), "rewarded_show", Readiness::query, plugin("is_video_loaded", {sid}), {sid});
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {sid}), {sid});
    network.system_events = false;
    network.statuses = std::move(Statuses::standard()
                                     .only({kInterstitial, kRewarded})
                                     .without_info()
                                     .rename(kInterstitial, "opened", "displayed")
                                     .rename(kInterstitial, "closed", "finished")
                                     .drop(kInterstitial, "clicked")
                                     .rename(kRewarded, "opened", "show_video_started")
                                     .drop(kRewarded, "show_video_error")
                                     .drop(kRewarded, "closed")
                                     .drop(kRewarded, "clicked"));
    network.video_query = plugin("is_skippable_video_loaded", {sid});
    network.panel = panel({{row("Init", init, kV)},
                           {row("Load video", load_video, kV), row("Show video", show_video, kV),
                            query("is Video Ready", video_ready, kV, "video ready: ")},
                           {row("Load Rewarded", load_rewarded, kR), row("Show Rewarded", show_rewarded, kR),
                            row("is Rewarded Ready", rewarded_ready, kR)},
                           {row("Enable API debug", own)}});
    return network;
}

AdNetwork vungle() {
    AdNetwork network = described("vungle", "VungleEvent", PluginRule::usual, AdNetwork::DebugCall::where_defined);
    network.init = {.needs = {pid, sid}, .calls = {plugin("init", {pid, zones, consent, request, restrict, yes})}};
    network.load_interstitial = load(plugin("load_interstitial", {sid}), {sid}, "interstitial_load", true);
    network.show_interstitial =
        show(plugin("show_interstitial", {sid}), "interstitial_show", Readiness::none, {}, {sid});
    network.interstitial_query = plugin("is_interstitial_loaded", {sid});
    network.load_rewarded_video = load(plugin("load_video", {sid}), {sid}, "rewarded_load", true);
    network.show_rewarded_video = show(plugin("show_video", {sid}), "rewarded_show", Readiness::own, {}, {sid});
    network.is_rewarded_video_ready = ready(plugin("is_video_loaded", {sid}));
    network.statuses = std::move(Statuses::standard().only({kInterstitial, kRewarded}).video_started_unclosed());
    PanelRow logging = shown(row("Logging toggle", own), PanelRow::Shown::where_defined);
    logging.call = "SetSDKLogging";
    PanelRow status = shown(row("Get GDPR Status", own), PanelRow::Shown::where_defined);
    status.call = "get_gdpr_status";
    PanelRow flip = shown(row("GDPR Status Toggle", own), PanelRow::Shown::where_defined);
    flip.call = "set_gdpr_status";
    network.panel =
        panel({{row("Init", own), row("Init - restrict ID", own)},
               {row("Load interstitial", load_interstitial, kI), row("Show interstitial", show_interstitial, kI),
                query("Interstitial ready", interstitial_ready, kI, "interstitial ready: ")},
               rewarded_buttons(),
               {logging},
               {status, flip}},
              0);
    return network;
}

}  // namespace

Statuses Statuses::standard() {
    const auto row = [](std::string type, std::string status, Generic event, AdAction action, bool success,
                        std::string step, bool info = false) {
        return StatusRow{.type = std::move(type),
                         .status = std::move(status),
                         .event = event,
                         .action = action,
                         .success = success,
                         .step = std::move(step),
                         .info = info};
    };
    using enum AdAction;
    constexpr Generic kI = Generic::interstitial;
    constexpr Generic kV = Generic::video;
    constexpr Generic kB = Generic::banner;
    Statuses table;
    table.rows_ = {
        row(kInterstitial, "loaded", kI, preload, true, "interstitial_loaded"),
        row(kInterstitial, "noads", kI, preload, false, "interstitial_noads", true),
        row(kInterstitial, "opened", kI, displayed, false, "interstitial_displayed"),
        row(kInterstitial, "closed", kI, closed, false, "interstitial_closed"),
        step_only(kInterstitial, "clicked", "interstitial_clicked"),
        row(kRewarded, "loaded", kV, preload, true, "rewarded_loaded"),
        row(kRewarded, "noads", kV, preload, false, "rewarded_noads"),
        row(kRewarded, "opened", kV, displayed, false, "rewarded_displayed"),
        row(kRewarded, "show_video_finished", kV, playback_ended, true, "rewarded_finished"),
        row(kRewarded, "show_video_error", kV, playback_ended, false, "rewarded_error"),
        row(kRewarded, "show_video_aborted", kV, playback_ended, false, "rewarded_aborted"),
        row(kRewarded, "closed", kV, closed, false, "rewarded_closed"),
        step_only(kRewarded, "clicked", "rewarded_clicked"),
        row(kBanner, "loaded", kB, preload, true, "banner_loaded"),
        row(kBanner, "noads", kB, preload, false, "banner_noads"),
        step_only(kBanner, "clicked", "banner_clicked"),
    };
    return table;
}

Statuses&& Statuses::rename(std::string_view type, std::string_view from, std::string_view to, std::string_view step) {
    for (StatusRow& row : rows_) {
        if (row.type != type || row.status != from) continue;
        row.status = to;
        if (!step.empty()) row.step = step;
    }
    return std::move(*this);
}

Statuses&& Statuses::drop(std::string_view type, std::string_view status) {
    std::erase_if(rows_, [&](const StatusRow& row) { return row.type == type && row.status == status; });
    return std::move(*this);
}

Statuses&& Statuses::only(std::vector<std::string_view> types) {
    std::erase_if(rows_, [&](const StatusRow& row) { return std::ranges::find(types, row.type) == types.end(); });
    return std::move(*this);
}

Statuses&& Statuses::add(StatusRow row) {
    rows_.push_back(std::move(row));
    return std::move(*this);
}

Statuses&& Statuses::video_started_unclosed() {
    return std::move(rename(kRewarded, "opened", "show_video_started").drop(kRewarded, "closed"));
}

Statuses&& Statuses::without_info() {
    for (StatusRow& row : rows_) row.info = false;
    return std::move(*this);
}

Statuses&& Statuses::rewarded_flag() {
    for (StatusRow& row : rows_) {
        if (row.type == kRewarded && row.action == AdAction::preload) row.flag = row.success ? 1 : -1;
    }
    return std::move(*this);
}

const std::vector<AdNetwork>& networks() {
    static const std::vector<AdNetwork> kNetworks = {
        adcolony(), admob(),    applovin(),     appodeal(), avocarrot(), chartboost(), fyber(),
        huawei(),   inmobi(),   ironsource(),   kidoz(),    mobvista(),  mytarget(),   onemobile(),
        smaato(),   startapp(), superawesome(), unityads(), vungle()};
    return kNetworks;
}

const AdNetwork* find_network(std::string_view provider) {
    const auto& all = networks();
    const auto found = std::ranges::find(all, provider, &AdNetwork::provider);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace nuffo
