/*
 * Checks how an advert settings document is validated and then parsed into one road map of hooks
 * for each waterfall. Small builders make a valid document, which each test bends in one respect
 * before passing it on. Validation comes before parsing and may rewrite the document in place, so
 * both steps must work on the same object. The last tests also cover the built-in document for
 * several stores and the consent flag.
 */
#include "lib_ads/ad_config.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace nuffo {
namespace {

using testing::ElementsAre;

Settings play_settings() {
    Settings settings = build_settings({});
    settings.ads_provider_mode = "config";
    return settings;
}

Json document(Json hooks, Json extra = Json::object()) {
    Json made = {{"a", "vizeruzivuvodor"}, {"h", "minigame_finished"}, {"s", {{"play", std::move(hooks)}}}};
    // Replaces whole top-level values: an extra {"a", "another_app"} takes the place of the
    // default app name, and an extra "h" the default hook names.
    made.update(extra);
    return made;
}

// The pid is fixed at "1", so a test that needs another one, or none, changes the result.
Json hook(std::string provider, double priority, std::string type = "interstitial") {
    return {{"p", std::move(provider)}, {"pid", "1"}, {"ty", std::move(type)}, {"pr", priority}};
}

ParsedSettings parse(Json made, const Settings& settings = play_settings()) {
    // The document is taken by value because this check can alter it, and the parser below must
    // see the altered form. A failure is only noted, as the fatal kind of assertion cannot be used
    // in a function that returns a value.
    EXPECT_TRUE(is_settings_valid(made, settings));
    return parse_settings(made, settings, {}, [](std::string_view) {});
}

std::vector<std::string> providers_of(const RoadMap& road) {
    std::vector<std::string> names;
    // Gives "provider:sid" in the order of the road, so one comparison covers both the choice of
    // hooks and their sorting.
    for (const Hook& each : road.hooks) names.push_back(each.p + ":" + each.sid);
    return names;
}

TEST(AdConfig, ADocumentIsValidOnlyForThisAppAndStoreWithWholeHooks) {
    Json without_pid = hook("vemora", 1);
    without_pid.erase("pid");
    Json wordy_priority = hook("vemora", 1);
    wordy_priority["pr"] = "first";
    // An empty list of hooks is fine, and so is an empty object. Refusal comes from another app's
    // name, a section for another store only, a hook without a pid, a priority that is a word, an
    // entry that is no object, or a document that is none. One bad entry is enough: the good hook
    // beside the 7 does not save its document.
    const std::pair<Json, bool> cases[] = {
        {document(Json::array({hook("vemora", 1)})), true},
        {document(Json::array()), true},
        {document(Json::object()), true},
        {document(Json::array({hook("vemora", 1)}), {{"a", "another_app"}}), false},
        {{{"a", "vizeruzivuvodor"}, {"s", {{"itunes", Json::array()}}}}, false},
        {document(Json::array({without_pid})), false},
        {document(Json::array({wordy_priority})), false},
        {document(Json::array({hook("vemora", 1), 7})), false},
        {Json("not an object"), false},
    };
    // Each case is copied out of the constant table, which leaves the check a document it may
    // change.
    for (auto [made, valid] : cases) EXPECT_EQ(is_settings_valid(made, play_settings()), valid) << made;

    Json spelled = document(Json::array({hook("vemora", 1)}));
    spelled["s"]["play"][0]["pr"] = "3";
    ASSERT_TRUE(is_settings_valid(spelled, play_settings()));
    EXPECT_EQ(spelled["s"]["play"][0]["pr"], 3) << "a numeric text becomes its number";
}

TEST(AdConfig, TheHookNamesAreTheCommaListWithoutBlanks) {
    // Returns the names read from "h", and whether an interstitial road came out. The document
    // always holds one good interstitial hook, so a missing road can only be due to the names.
    const auto names = [](Json h) {
        const ParsedSettings parsed = parse(document(Json::array({hook("vemora", 1)}), {{"h", std::move(h)}}));
        return std::pair(std::vector<std::string>(parsed.hook_names.begin(), parsed.hook_names.end()),
                         parsed.road_map.contains(Waterfall::interstitial));
    };
    EXPECT_EQ(names("change_scene, minigame_exit"),
              std::pair(std::vector<std::string>{"change_scene", "minigame_exit"}, true));
    // Blanks are removed inside a name too, not just around the commas.
    EXPECT_EQ(names("mini game_finished"), std::pair(std::vector<std::string>{"minigame_finished"}, true));
    EXPECT_EQ(names(" , ,, "), std::pair(std::vector<std::string>{}, false)) << "no name: no interstitials";
    EXPECT_EQ(names(nullptr), std::pair(std::vector<std::string>{}, false));
}

TEST(AdConfig, OldNamesAreMappedAndHooksWithoutAnAdapterAreDropped) {
    Json legacy = hook("chartboost", 2);
    legacy["tid"] = "303";
    Json plain_legacy = hook("chartboost", 3);
    plain_legacy["tid"] = "";
    const ParsedSettings parsed =
        parse(document(Json::array({legacy, plain_legacy, hook("unityads", 1), hook("ironsource", 4)})));
    // Four hooks go in and two come out. The chartboost hook with tid "303" becomes a vemora hook
    // whose pid and sid are both "303", replacing the pid "1", and keeps its old name in p_orig.
    // The one with an empty tid and the unityads hook are dropped.
    const RoadMap& road = parsed.road_map.at(Waterfall::interstitial);
    ASSERT_EQ(road.hooks.size(), 2u);
    EXPECT_EQ(road.hooks[0].p, "vemora");
    EXPECT_EQ(road.hooks[0].pid, "303");
    EXPECT_EQ(road.hooks[0].sid, "303");
    EXPECT_EQ(road.hooks[0].adapter_hook.p_orig, "chartboost");
    EXPECT_EQ(road.hooks[1].p, "ironsource");
    EXPECT_TRUE(parsed.providers.contains("vemora"));
    EXPECT_FALSE(parsed.providers.contains("chartboost"));
}

TEST(AdConfig, HooksAreSortedAndTheirExtraFieldsNeverOverwriteTheirOwn) {
    Json video = hook("ironsource", 1, "rewarded_video");
    video["sid"] = "own";
    // The par text holds a sid of its own to provoke a clash: the hook's "own" must win, while
    // fields that the hook lacks are taken over.
    video["par"] = R"({"sid": "from_par", "yAlign": "bottom", "shop_video": {"shows_per_hour": 2}})";
    Json broken = hook("ironsource", 2, "rewarded_video");
    broken["par"] = "{not json";
    Json later = hook("vemora", 5);
    later["sid"] = "late";
    Json sooner = hook("vemora", 1);
    sooner["sid"] = "soon";
    // The hooks are handed over out of order, priority 5 before 1, and must come out with the
    // lower number first.
    const ParsedSettings parsed = parse(document(Json::array({later, video, broken, sooner})));
    EXPECT_THAT(providers_of(parsed.road_map.at(Waterfall::interstitial)), ElementsAre("vemora:soon", "vemora:late"));
    const Hook& merged = parsed.road_map.at(Waterfall::video).hooks.front();
    EXPECT_EQ(merged.sid, "own");
    EXPECT_EQ(merged.adapter_hook.y_align, "bottom");
    EXPECT_EQ(merged.field("shop_video")["shows_per_hour"], 2);
    EXPECT_EQ(parsed.road_map.at(Waterfall::video).hooks.size(), 2u) << "a broken par is ignored";
}

TEST(AdConfig, CapsAndShowGroupsAreReadLoosely) {
    const auto cap_of = [](Json cap) {
        Hook made;
        // Null stands for a record without any cap field, not for a field that holds null.
        if (!cap.is_null()) made.record["cap"] = std::move(cap);
        return made.cap();
    };
    EXPECT_EQ(cap_of("2"), 2);
    EXPECT_EQ(cap_of(nullptr), 1);
    EXPECT_EQ(cap_of("lots"), 1) << "a cap that is no number counts as 1";
    EXPECT_EQ(cap_of(Json::array()), 1);

    RoadMap road;
    // Hooks 0 and 1 share mid 7, so a show of hook 0 also raises hook 1. Hooks 2 and 3 both have
    // mid 0, and a show of hook 2 leaves hook 3 at 0.
    for (const int mid : {7, 7, 0, 0}) {
        Hook made;
        made.record["mid"] = mid;
        road.hooks.push_back(made);
    }
    road.count_show(road.hooks[0]);
    road.count_show(road.hooks[2]);
    EXPECT_EQ(road.hooks[1].displayed, 1) << "mid 7 shares its count";
    EXPECT_EQ(road.hooks[3].displayed, 0) << "mid 0 shares nothing";
}

TEST(AdConfig, TheBuiltInDocumentGivesEachStoreItsOwnWaterfalls) {
    const auto units = [](Target target) {
        Settings settings = build_settings({.target = target});
        Json made = parse_json(built_in_ad_settings()).value();
        // Windows is the one target here for which the document is not valid. It is parsed all the
        // same, and must then yield no road with hooks.
        EXPECT_EQ(is_settings_valid(made, settings), target != Target::kWindows);
        const ParsedSettings parsed = parse_settings(made, settings, {}, [](std::string_view) {});
        std::vector<std::string> found;
        // The expected lists rely on the map's own order, interstitial before video, and on the
        // order of hooks within a road.
        for (const auto& [unit, road] : parsed.road_map) {
            for (const Hook& each : road.hooks) found.push_back(std::string(waterfall_name(unit)) + ":" + each.p);
        }
        return found;
    };
    EXPECT_THAT(units(Target::kPlay), ElementsAre("interstitial:vemora"));
    EXPECT_THAT(units(Target::kAmazon), ElementsAre("interstitial:vemora", "interstitial:admob", "video:admob"));
    EXPECT_THAT(units(Target::kHuawei), ElementsAre("interstitial:huawei", "video:huawei"));
    EXPECT_TRUE(units(Target::kWindows).empty());
}

TEST(AdConfig, TheConsentRequestFollowsTheDocument) {
    EXPECT_TRUE(parse(document(Json::array(), {{"eu", 1}})).is_eu);
    EXPECT_TRUE(parse(document(Json::array(), {{"eu", "1"}})).is_eu);
    // The text "0" must be read as a number; being a text that is not empty does not make it true.
    EXPECT_FALSE(parse(document(Json::array(), {{"eu", "0"}})).is_eu);
}

}  // namespace
}  // namespace nuffo
