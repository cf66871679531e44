/*
 * Turns the advert configuration, one JSON document, into the providers to start and the
 * waterfalls to walk through. A document is first checked by is_settings_valid, which also makes
 * the priorities numeric; parse_settings then maps provider names, drops hooks that this build
 * cannot serve, and groups and sorts the rest. Both work in place on the list of the build's own
 * store. The built-in document has the same form, so it can take the same path. Fields may come as
 * texts or numbers, and are therefore read through the loose helpers.
 */
#include "lib_ads/ad_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "lib_ads/ad_events.h"

namespace nuffo {
namespace {

// One hook of the built-in document, with the fields that every built-in hook shares.
Json built_in_hook(std::string_view provider, std::string_view pid, std::string_view sid, std::string_view tid,
                   int priority, std::string_view type, std::string_view cap, std::string_view version,
                   std::string_view par = "") {
    // `par` carries further fields as JSON text, which merge_extra_fields later unpacks into the
    // hook.
    return {{"p", provider}, {"pid", pid}, {"sid", sid}, {"tid", tid},   {"pr", priority},
            {"ty", type},    {"cap", cap}, {"par", par}, {"v", version}, {"t", "60"},
            {"s", 0},        {"f", 0},     {"we", "1"},  {"mid", 0},     {"fpe", 0}};
}

// The stores whose in-house adverts still travel under a network's name, each with an AdMob interstitial and
// rewarded video beside them. The ids are our own, in the forms that the networks use.
struct AdMobStore {
    std::string_view store;
    std::string_view version;
    // Fills `pid`, `sid` and `tid` alike. The filled `tid` is what lets remap tell an in-house
    // advert from a real chartboost one.
    std::string_view in_house_id;
    std::string_view in_house_cap;
    int account;  // the first digit of the AdMob ids
};
constexpr AdMobStore kAdMobStores[] = {
    {"play", "2", "101", "1", 1}, {"itunes", "3", "102", "2", 2}, {"amazon", "1", "103", "1", 3}};

Json built_in_document() {
    // Dumped to text because `par` is a string within the document, not a nested object.
    const std::string limits = Json{{"shop_video", {{"shows_per_hour", 100}, {"shows_per_day", 1000}}},
                                    {"gift_box_video", {{"shows_per_hour", 1}, {"shows_per_day", 10}}},
                                    {"minigame_game_over_video", {{"shows_per_hour", 30}, {"shows_per_day", 1000}}}}
                                   .dump();
    Json stores = Json::object();
    for (const AdMobStore& each : kAdMobStores) {
        // The account leads and the number ends the unit's id: account 1 with number 2 gives
        // 1000000002 after the slash.
        const auto unit = [&each](int number) {
            return fmt::format("ca-app-pub-0000000000000000/{}00000000{}", each.account, number);
        };
        const std::string app = fmt::format("ca-app-pub-0000000000000000~{}000000000", each.account);
        const std::string_view in_house = each.in_house_id;
        // The in-house interstitial has priority 1 and the AdMob one 2, so the in-house one sorts
        // first where both are kept.
        stores[std::string(each.store)] = {
            built_in_hook("chartboost", in_house, in_house, in_house, 1, "interstitial", each.in_house_cap,
                          each.version),
            built_in_hook("admob", unit(1), app, "", 2, "interstitial", "1", each.version),
            built_in_hook("admob", unit(2), app, "", 1, "rewarded_video", "1", each.version, limits)};
    }
    stores["huawei"] = {built_in_hook("huawei", "n0ffo1mage", "", "", 1, "interstitial", "1", "5"),
                        built_in_hook("huawei", "n0ffo2v1de", "", "", 1, "rewarded_video", "1", "5")};
    // `a` must equal the setting more_games_app_id, or is_settings_valid refuses the document. `h`
    // names the places for interstitials, and `s` holds a list of hooks for each store.
    return {{"c", "-- Default Country --"},
            {"cc", "00"},
            {"eu", "0"},
            {"d", "2018-12-13"},
            {"ts", "2018-12-14 14:09:09"},
            {"a", "vizeruzivuvodor"},
            {"u", "1"},
            {"uh", "6"},
            {"h", "change_scene, minigame_exit, minigame_finished"},
            {"tba", "45"},
            {"s", std::move(stores)}};
}

// Which adapters each store build loads. The two "_original" lists name no build.
constexpr std::string_view kProviderTable = R"({
  "play": {"vemora": true, "ironsource": true, "admob": false, "chartboost": false},
  "itunes": {"vemora": true, "ironsource": true, "admob": false, "chartboost": false},
  "amazon": {"vemora": true, "admob": true, "adcolony": false, "applovin": false, "chartboost": false,
             "inmobi": false, "ironsource": false, "mobvista": false, "superawesome": false, "unityads": false,
             "vungle": false},
  "huawei": {"huawei": true},
  "play_original": {"vemora": true, "admob": true, "adcolony": true, "applovin": true, "chartboost": true,
                    "unityads": true, "vungle": true},
  "itunes_original": {"vemora": true, "admob": true, "adcolony": true, "applovin": true, "chartboost": true,
                      "unityads": true, "vungle": true}
})";

// The document must be an object, which is_settings_valid checks before it calls this. A missing
// `s` is created as null by the lookup and then counts as no list. The pointer leads into the
// document, so changes made through it stay there.
Json* store_list(Json& document, const Settings& settings) {
    Json& stores = document["s"];
    const std::string store = target_name(settings.target_platform);
    if (!stores.is_object() || !stores.contains(store)) return nullptr;
    return &stores[store];
}

// Both interstitial types share one waterfall. A type not listed here gets none, though its
// provider is still registered.
std::optional<Waterfall> unit_of(std::string_view type) {
    if (type == "interstitial" || type == "interstitial_video") return Waterfall::interstitial;
    if (type == "rewarded_video") return Waterfall::video;
    if (type == "banner") return Waterfall::banner;
    if (type == "panel") return Waterfall::panel;
    return std::nullopt;
}

// Falls back to empty text, so a field without a usable value can be compared like any other.
std::string text_of(const Json& value) { return loose_text(value).value_or(""); }

// The legacy names, and the in-house adverts that still travel under a network's name.
void remap(Json& hook) {
    std::string provider = text_of(hook["p"]);
    const std::string original = provider;
    // The plain names of these two are retired: the suffix makes a name that enabled_providers
    // does not give, so the hook is dropped later. The numbered names take over the plain ones.
    // This must stay one chain and run once for each hook, as a second pass would turn a mapped
    // "mobvista3" into "mobvista_disabled".
    if (provider == "mobvista" || provider == "superawesome") {
        provider += "_disabled";
    } else if (provider == "mobvista3") {
        provider = "mobvista";
    } else if (provider == "superawesome2") {
        provider = "superawesome";
    } else if (provider == "chartboost" && !text_of(hook["tid"]).empty()) {
        // A filled `tid` marks an in-house advert; its id is copied over `pid` and `sid` as well.
        provider = std::string(kInHouseProvider);
        hook["pid"] = hook["sid"] = hook["tid"];
    }
    if (provider == original) return;
    hook["p"] = provider;
    // Written only when the name has changed, so a hook that kept its name gains no `p_orig`.
    hook["p_orig"] = original;
}

std::optional<std::string> reason_to_drop(const Json& hook, const ParsedSettings& parsed, const Settings& settings,
                                          const std::set<std::string>& enabled) {
    const std::string provider = text_of(member(hook, "p"));
    const std::string type = text_of(member(hook, "ty"));
    // Tests the name after remap, so a hook is judged by the adapter that would really serve it.
    // The first reason found is the one logged.
    if (!enabled.contains(provider)) return "no adapter";
    if (settings.banners_disabled && type == "banner") return "banners disabled";
    if (parsed.interstitials_disabled && (type == "interstitial" || type == "interstitial_video")) {
        return "interstitials disabled";
    }
    // With adverts off, only rewarded videos can stay, and only if the settings force them.
    if (!settings.show_ads && !(type == "rewarded_video" && settings.force_show_rewarded)) return "adverts off";
    return std::nullopt;
}

std::optional<std::string> optional_text(const Json& hook, std::string_view key) {
    return loose_text(member(hook, key));
}

void add_to_provider(ParsedSettings& parsed, const Json& hook, const std::string& provider,
                     const AdapterFinder& adapter_of) {
    AdInitParams ids{.pid = optional_text(hook, "pid"),
                     .sid = optional_text(hook, "sid"),
                     .tid = optional_text(hook, "tid"),
                     .sid_list = {},
                     .units = {}};
    const std::string type = text_of(member(hook, "ty"));
    const bool listed_sids = provider == "adcolony" || provider == "vungle";
    // A provider may have many hooks but has one entry. The first hook creates it and supplies its
    // ids.
    auto [entry, is_new] = parsed.providers.try_emplace(provider);
    ProviderEntry& known = entry->second;
    if (is_new) {
        known.provider = provider;
        known.lib = adapter_of ? adapter_of(provider) : nullptr;
        // For AdMob the interstitial's ids win over those of other types, whatever the order: a
        // rewarded video listed first is overwritten here, and one listed later changes nothing.
        known.init_params = ids;
    } else if (provider == "admob" && type == "interstitial") {
        known.init_params.pid = ids.pid;
        known.init_params.sid = ids.sid;
        known.init_params.tid = ids.tid;
    }
    // One entry for each hook of these providers, the first included; a hook without a `sid` adds
    // an empty text.
    if (listed_sids) known.init_params.sid_list.push_back(ids.sid.value_or(""));
    if (provider == "appodeal") {
        if (const auto unit = parse_unit(type)) known.init_params.units.insert(*unit);
    }
}

// Broken or empty `par` text leaves the hook as it was. Fields that the hook has already set win
// over those in `par`, so a rewarded video gains its "shop_video" limits but keeps its own
// priority.
void merge_extra_fields(Json& hook) {
    const Json& par = member(hook, "par");
    if (!par.is_string() || par.get<std::string>().empty()) return;
    const auto extra = parse_json(par.get<std::string>());
    if (!extra || !extra->is_object()) return;
    for (const auto& [key, value] : extra->items()) {
        if (!is_set(member(hook, key))) hook[key] = value;
    }
}

Hook make_hook(Json record) {
    Hook hook;
    // The record is moved in first, since every field below is read from it.
    hook.record = std::move(record);
    hook.p = text_of(hook.field("p"));
    hook.pid = text_of(hook.field("pid"));
    hook.sid = text_of(hook.field("sid"));
    hook.tid = text_of(hook.field("tid"));
    hook.ty = text_of(hook.field("ty"));
    // A priority that cannot be read counts as 0 and so sorts ahead of the positive ones.
    hook.pr = loose_number(hook.field("pr")).value_or(0);
    const Json& fields = hook.record;
    // Here an absent field stays absent, while the plain fields above turn it into empty text. A
    // type that parse_unit does not know is passed on as an interstitial.
    hook.adapter_hook = {.p = hook.p,
                         .p_orig = optional_text(fields, "p_orig"),
                         .pid = optional_text(fields, "pid"),
                         .sid = optional_text(fields, "sid"),
                         .tid = optional_text(fields, "tid"),
                         .ty = parse_unit(hook.ty).value_or(AdUnit::interstitial),
                         .y_align = optional_text(fields, "yAlign"),
                         .banner_size = optional_text(fields, "banner_size"),
                         .banner_width = loose_number(member(fields, "banner_width")),
                         .banner_height = loose_number(member(fields, "banner_height")),
                         .size = optional_text(fields, "size"),
                         .url_params = optional_text(fields, "url_params")};
    return hook;
}

}  // namespace

std::string_view built_in_ad_settings() {
    // Built on the first call and kept until the program ends, so the returned view stays valid.
    static const std::string text = built_in_document().dump();
    return text;
}

std::set<std::string> enabled_providers(const Settings& settings) {
    const std::string& mode = settings.ads_provider_mode;
    if (mode == "fyber") return {"fyber", "admob"};
    if (mode == "appodeal") return {"appodeal", "chartboost"};
    std::set<std::string> names;
    // Any other mode yields no providers, and then every hook is dropped for want of an adapter.
    if (mode != "config") return names;
    const Json table = parse_json(kProviderTable).value();
    for (const auto& [name, on] : member(table, target_name(settings.target_platform)).items()) {
        // A provider marked false counts the same as one not listed: the amazon build gets only
        // vemora and admob.
        if (on == true) names.insert(name);
    }
    return names;
}

bool is_settings_valid(Json& document, const Settings& settings) {
    if (!document.is_object() || member(document, "a") != settings.more_games_app_id) return false;
    Json* list = store_list(document, settings);
    if (!list || !(list->is_array() || list->is_object())) return false;
    // A store's entry may also be an object. It passes without a look at its contents, and
    // parse_settings makes no waterfalls from it.
    if (list->is_object()) return true;
    for (Json& hook : *list) {
        if (!hook.is_object()) return false;
        // One hook that lacks any of these fields, or has null there, refuses the whole document.
        for (const auto* key : {"p", "pid", "pr", "ty"}) {
            if (!hook.contains(key) || hook[key].is_null()) return false;
        }
        const auto priority = loose_number(hook["pr"]);
        if (!priority) return false;
        // A text such as "2" becomes the number 2. Hooks ahead of a faulty one have been converted
        // already when the check fails.
        hook["pr"] = json_number(*priority);
    }
    return true;
}

Json settings_version(const Json& document, const Settings& settings) {
    // Validation rewrites priorities, so it works on a copy and leaves the caller's document as it
    // was.
    Json copy = document;
    if (!is_settings_valid(copy, settings)) return 0;
    const Json* list = store_list(copy, settings);
    if (!list->is_array() || list->empty()) return 0;
    const Json& version = member(list->front(), "v");
    // The value keeps its JSON type: the built-in play list gives the text "2", not a number.
    return version.is_null() ? Json(0) : version;
}

ParsedSettings parse_settings(Json& document, const Settings& settings, const AdapterFinder& adapter_of,
                              const std::function<void(std::string_view)>& log) {
    ParsedSettings parsed;
    parsed.is_eu = text_of(member(document, "eu")) == "1";
    const Json& names = member(document, "h");
    // Interstitials start out disabled and need at least one name here to be allowed. With adverts
    // off the names are not read, so they stay disabled.
    if (settings.show_ads && names.is_string()) {
        std::string text = names.get<std::string>();
        std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
        // Whitespace is gone by now, and empty pieces are skipped, so "a, ,b" gives a and b. After
        // the last piece `end` is the text's size, and the step beyond it ends the loop; empty
        // text passes once and adds nothing.
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::size_t end = std::min(text.find(',', begin), text.size());
            if (end > begin) {
                parsed.hook_names.insert(text.substr(begin, end - begin));
                parsed.interstitials_disabled = false;
            }
            begin = end + 1;
        }
    }
    Json* list = store_list(document, settings);
    if (!list || !list->is_array()) return parsed;

    const std::set<std::string> enabled = enabled_providers(settings);
    // Runs backwards, so that erasing a hook does not shift those still to be visited. The name is
    // mapped before the hook is judged, and the hook is logged before it is erased, as the
    // reference is invalid afterwards.
    for (auto index = list->size(); index-- > 0;) {
        Json& hook = (*list)[index];
        remap(hook);
        if (const auto reason = reason_to_drop(hook, parsed, settings, enabled)) {
            log(fmt::format("hook dropped ({}): {}", *reason, to_text(hook)));
            list->erase(index);
        }
    }

    std::map<Waterfall, std::vector<Hook>> units;
    for (const Json& listed : *list) {
        // Works on a copy, so the fields unpacked from `par` do not get into the document.
        Json hook = listed;
        const std::string provider = text_of(hook["p"]);
        // Comes before the check of the type, so a provider is registered even when its hook
        // belongs to no waterfall.
        add_to_provider(parsed, hook, provider, adapter_of);
        const auto unit = unit_of(text_of(hook["ty"]));
        if (!unit) continue;
        merge_extra_fields(hook);
        units[*unit].push_back(make_hook(std::move(hook)));
    }
    for (auto& [unit, hooks] : units) {
        // Lower numbers come first, and hooks of equal priority keep the document's order. The
        // road is reset only once it holds its sorted hooks.
        std::ranges::stable_sort(hooks, {}, &Hook::pr);
        RoadMap& road = parsed.road_map[unit];
        road.hooks = std::move(hooks);
        road.reset();
    }
    return parsed;
}

}  // namespace nuffo
