#include "platform/sdk/ad_plugin.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

constexpr double kBannerPixels = 100;

class StandIn final : public AdPlugin {
public:
    StandIn(Journal& journal, const AdPluginScript& script, AdPluginProfile profile, AdPluginDesk::Later later,
            AdPluginDesk::Report report)
        : journal_(journal),
          script_(script),
          profile_(std::move(profile)),
          later_(std::move(later)),
          report_(std::move(report)),
          loaded_(profile_.units.size(), false) {}

    bool has(std::string_view function) const override { return !script_.missing.contains(std::string(function)); }

    // The order decides the answer. A scripted key returns before the units are looked at, so it
    // loads and shows nothing. A query stops at the first unit that lists it, while loads and
    // shows go on through the rest. A load only takes effect on a later tick, so a query in the
    // same call still sees the old state.
    Json call(std::string_view function, const Json& arguments) override {
        journal_.record("sdk", profile_.name + "." + std::string(function), {{"arguments", arguments}});
        const std::string key = call_key(function, arguments);
        if (profile_.answered_later.contains(key)) return nullptr;
        if (const auto known = scripted(key)) return *known;
        for (std::size_t index = 0; index < profile_.units.size(); ++index) {
            const AdPluginProfile::Unit& unit = profile_.units[index];
            if (listed(unit.loads, key)) load(index);
            if (listed(unit.queries, key)) return ready(index);
            if (listed(unit.shows, key) && ready(index)) show(index);
        }
        return nullptr;
    }

    // Handles queries only: a key listed under loads or shows starts nothing here. The answer is
    // worked out now and delivered later, so a load that finishes in between does not change it.
    void call(std::string_view function, const Json& arguments, Answer answer) override {
        journal_.record("sdk", profile_.name + "." + std::string(function),
                        {{"arguments", arguments}, {"callback", true}});
        const std::string key = call_key(function, arguments);
        Json known = scripted(key).value_or(nullptr);
        for (std::size_t index = 0; known.is_null() && index < profile_.units.size(); ++index) {
            if (listed(profile_.units[index].queries, key)) known = ready(index);
        }
        later_([answer = std::move(answer), known] { answer(known); });
    }

private:
    std::optional<Json> scripted(const std::string& key) const {
        if (const auto answer = script_.answers.find(key); answer != script_.answers.end()) return Json(answer->second);
        if (const auto text = script_.texts.find(key); text != script_.texts.end()) return Json(text->second);
        return std::nullopt;
    }

    static bool listed(const std::vector<std::string>& calls, const std::string& key) {
        return std::ranges::find(calls, key) != calls.end();
    }

    // With `commands` on, function "run" with arguments ["load", 5] gives "run.load"; without a
    // text in front it stays "run". The check for empty must come first, as `front` needs an
    // element.
    std::string call_key(std::string_view function, const Json& arguments) const {
        std::string key(function);
        if (profile_.commands && !arguments.empty() && arguments.front().is_string()) {
            key += "." + arguments.front().get<std::string>();
        }
        return key;
    }

    // A unit that is never loaded is kept loaded by the plugin itself.
    bool ready(std::size_t index) const {
        return script_.fills && (loaded_[index] || profile_.units[index].loads.empty());
    }

    void load(std::size_t index) {
        if (script_.silent) return;
        // `silent` is read when the load is asked for, but `fills` when the answer is due, so a
        // script changed in between decides the outcome.
        later_([this, index] {
            const AdPluginProfile::Unit& unit = profile_.units[index];
            SdkEvent news = event(unit.type, script_.fills ? profile_.fill : profile_.no_fill);
            if (script_.fills) {
                loaded_[index] = true;
                if (unit.type == "banner") news.pixel_height = kBannerPixels;
            } else {
                news.info = "no advert to show";
            }
            report_(news);
        });
    }

    void show(std::size_t index) {
        // Cleared before the first status goes out, so a listener that queries during the show
        // finds a loadable unit used up.
        loaded_[index] = false;
        tell(profile_.units[index].type, profile_.units[index].course, 0);
    }

    // One status a tick, as a screen would come and go.
    void tell(const std::string& type, const std::vector<std::string>& course, std::size_t step) {
        if (step == course.size()) return;
        // Each step queues the next after its own report. A course of two statuses takes two ticks
        // and ends at step 2; an empty course reports nothing.
        later_([this, type, course, step] {
            report_(event(type, course[step]));
            tell(type, course, step + 1);
        });
    }

    SdkEvent event(const std::string& type, const std::string& status) const {
        return {.name = profile_.event_name, .provider = profile_.provider, .type = type, .status = status};
    }

    Journal& journal_;
    const AdPluginScript& script_;
    AdPluginProfile profile_;
    AdPluginDesk::Later later_;
    AdPluginDesk::Report report_;
    // One flag for each unit, under the same index. It is sized from `profile_`, so it must stay
    // declared after it.
    std::vector<bool> loaded_;
};

}  // namespace

std::unique_ptr<AdPlugin> AdPluginDesk::open(AdPluginProfile profile, Later later, Report report) {
    const AdPluginScript& plugin_script = script(profile.name);
    return std::make_unique<StandIn>(journal_, plugin_script, std::move(profile), std::move(later), std::move(report));
}

}  // namespace nuffo
