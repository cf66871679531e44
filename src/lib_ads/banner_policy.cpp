/*
 * Decides when the banner is on screen and logs how long it was shown or hidden. Scene changes,
 * closed interstitials and outside callers all go through check_show_banner, which picks show,
 * hide or nothing from the kind of event, the current scene and the state of the game. Show and
 * hide pass the decision to the ad library and then swap two timestamps, from which the logged
 * duration is taken.
 */
#include "lib_ads/banner_policy.h"

#include <cmath>

#include "engine/scenes/scenes.h"
#include "foundation/context.h"
#include "lib_ads/ad_library.h"

namespace nuffo {
namespace {

constexpr auto kRestaurant = "scene_main";

// The order must stay descending, since the first lower bound that is not above the time wins.
// Bounds are inclusive: 90 gives "90-120", and 120 gives ">120".
constexpr std::pair<std::int64_t, std::string_view> kBuckets[] = {
    {120, ">120"}, {90, "90-120"}, {60, "60-90"}, {50, "50-60"}, {40, "40-50"}, {30, "30-40"},
    {20, "20-30"}, {15, "15-20"},  {10, "10-15"}, {5, "5-10"},   {0, "<5"},
};

std::int64_t whole_seconds(Millis time) { return static_cast<std::int64_t>(std::floor(time.count() / 1000 + 0.5)); }

}  // namespace

std::string_view banner_time_bucket(std::int64_t seconds) {
    for (const auto& [lower, label] : kBuckets) {
        if (lower <= seconds) return label;
    }
    // Reached for negative times alone, as the last bound is 0.
    return "<5";
}

// The shown time counts from construction, so a first hide logs a duration even if no show came
// before it.
BannerPolicy::BannerPolicy(Context& context, std::function<AdLibrary*()> library)
    : Owner(context.engine), context_(context), library_(std::move(library)), shown_since_(engine().system_clock()) {
    listen<SceneEvent>("banner policy", [this](const SceneEvent& event) {
        if (event.phase == SceneEvent::Phase::will_show) check_show_banner("show", "will");
        if (event.phase == SceneEvent::Phase::did_show) check_show_banner("show", "did");
    });
    listen<InterstitialCloseEvent>("banner policy", [this](const auto&) { check_show_banner("show", "did"); });
}

BannerPolicy::~BannerPolicy() { end(); }

void BannerPolicy::log(std::string_view message) const {
    context_.log_line(std::string("LIB BANNERS LOGIC: ").append(message));
}

void BannerPolicy::check_show_banner(std::string_view kind, std::string_view action, std::string_view overlay_name) {
    AdLibrary* library = library_();
    if (!library) return;
    // The scene manager of this game has no overlay scenes, so an overlay is known only when the caller names it.
    const std::string overlay(overlay_name);
    const std::string scene = engine().scenes().current_name();
    const bool on_restaurant = scene == kRestaurant;
    const bool free = on_restaurant && overlay.empty();

    // Settled ahead of the tutorial and full-screen tests, which therefore do not apply to this
    // kind.
    if (kind == "crosspromo") {
        if (action == "open") return hide("Open crosspromo");
        if (action == "close" && free) return show("Close crosspromo");
        return;
    }
    // From here on these two states outrank the event: whatever its kind or action, the banner is
    // hidden.
    if (context_.flags.tutorial_mode) return hide("Tutorial popup");
    if (library->fullscreen_mode()) return hide("Fullscreen ad displayed");
    if (kind == "special_popup") {
        if (action == "open") return hide("Open special popup");
        if (action == "close" && free) return show("Close special popup");
        return;
    }
    if (kind == "overlay" && !overlay.empty()) {
        if (action == "show") return hide("Show overlay " + overlay);
        // `free` would not do here, because it requires an empty overlay name and this branch has
        // a name.
        if (action == "hide" && on_restaurant) return show("Hide overlay " + overlay);
        return;
    }
    // The banner goes before another scene appears but comes back only once the restaurant is up.
    // "will" for the restaurant and "did" for another scene change nothing.
    if (kind == "show" && overlay.empty()) {
        if (action == "will" && !on_restaurant) return hide("Show scene " + scene);
        if (action == "did" && on_restaurant) return show("Show scene " + scene);
    }
}

void BannerPolicy::show(const std::string& reason) {
    log("show: " + reason);
    // Relies on check_show_banner having found the library present before calling.
    AdLibrary& library = *library_();
    library.show_banner();
    library.is_banner_shown = true;
    record_change("banner_show", hidden_since_, shown_since_, reason);
}

void BannerPolicy::hide(const std::string& reason) {
    log("hide: " + reason);
    AdLibrary& library = *library_();
    library.hide_banner(true);
    library.is_banner_shown = false;
    record_change("banner_hide", shown_since_, hidden_since_, reason);
}

// `ended` is the start of the state being left, `begun` that of the one entered. Hidden at 100 s
// and shown at 112 s, the banner logs "banner_show" with 12 and "10-15". A second show in a row
// finds `ended` empty, so it logs nothing and keeps the earlier start.
void BannerPolicy::record_change(std::string_view event, std::optional<Millis>& ended, std::optional<Millis>& begun,
                                 const std::string& reason) {
    if (!ended) return;
    const std::int64_t lasted = whole_seconds(engine().system_clock() - *ended);
    // The system clock can be set back, which makes the duration negative; the event is then left
    // out, but the timestamps still change over.
    if (lasted >= 0) {
        context_.analytics.log_event(
            std::string(event),
            {{"time", lasted}, {"time_string", std::string(banner_time_bucket(lasted))}, {"reason", reason}});
    }
    ended.reset();
    begun = engine().system_clock();
}

}  // namespace nuffo
