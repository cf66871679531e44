// The ad library's own test panel: a column of buttons with which a developer drives the whole mediation by hand.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/widgets/alert.h"
#include "foundation/context.h"
#include "lib_ads/ad_library.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {
namespace {

constexpr auto kTestHook = "change_scene";
constexpr auto kVideoHook = "hookname_1";
// Counted in steps and not as a length, less the one step that separates neighbouring buttons
// anyway.
constexpr double kGroupGap = 35 / TestPanel::kStep - 1;  // groups stand 35 apart

// Gives one line for the pass and one for each hook. An unset value prints as "none", so a hook
// that has not answered can be told from one that failed.
std::string road_map_text(const RoadMap& road) {
    std::string text =
        fmt::format("counter {}, starting_id {}, listen_to {}", road.counter,
                    road.starting_id ? std::to_string(*road.starting_id) : "none", road.listen_to.value_or("none"));
    for (const Hook& hook : road.hooks) {
        text += fmt::format("\n  {}:{} {} pr {} displayed {} success {}", hook.p, hook.sid, hook.ty, hook.pr,
                            hook.displayed, hook.success ? (*hook.success ? "true" : "false") : "none");
    }
    return text;
}

}  // namespace

// The buttons call the library's own methods, so they meet the same caps, delays and hook names as
// the game does. Their actions hold `this`, so the library must outlive the panel.
Group& AdLibrary::test(Group& parent, Vec2 at) {
    log("Generate test buttons");
    TestPanel panel(parent, at, TestPanel::kStep / 2);  // the first button just below the top
    panel.button("Init", [this] { init(); });
    panel.gap(kGroupGap);
    panel.button("Preload interstitial", [this] { preload_interstitial(); });
    panel.button("Show interstitial", [this] { show_interstitial(kTestHook); });
    // Drives the refusal of an unknown hook name, which shows nothing.
    panel.button("Interstitial BAD HOOK", [this] { show_interstitial("i_am_a_bad_hook_name"); });
    panel.gap(kGroupGap);
    panel.button("Show banner", [this] { show_banner(); });
    panel.button("Hide banner", [this] { hide_banner(); });
    panel.button("Show NEXT banner", [this] { show_banner(true); });
    // The function returns the new label, so it has to flip the flag before it formats the text.
    panel.toggle(fmt::format("Keep banner hidden {}", keep_banner_hidden), [this] {
        keep_banner_hidden = !keep_banner_hidden;
        return fmt::format("Keep banner hidden {}", keep_banner_hidden);
    });
    panel.button("Vemora banner", [this] { show_in_house_banner(true); });
    panel.gap(kGroupGap);
    panel.button("Show Panel", [this] { show_panel(); });
    panel.button("Hide Panel", [this] { hide_panel(); });
    panel.gap(kGroupGap);
    panel.button("Load video", [this] { preload_video(); });
    Weak<StockButton> video_button = panel.button("Video not available", [this] {
        // show_video() gets no hook name here, so the view is not stored and does not use up the
        // hook's hourly or daily limit.
        if (check_is_video_ready(kVideoHook).first) show_video();
    });
    panel.button("Is video ready",
                 [this] { log(fmt::format("VIDEO READY: {}", is_video_ready(kVideoHook, true).first)); });
    panel.gap(kGroupGap);
    // Each press counts as one scene change, so an advert can come only once the count reaches its
    // limit.
    panel.button("Change scene", [this] { change_scene(kTestHook); });
    panel.button("Reset times", [this] {
        global_last_ad_shown = 0;
        // Only arrays and objects are removed, such as the view times that show_video() stores;
        // plain values such as "last_suspend" stay. erase() returns the next entry, which keeps
        // the loop valid while it deletes.
        for (auto entry = data_.begin(); entry != data_.end();) {
            entry = entry->is_structured() ? data_.erase(entry) : std::next(entry);
        }
    });
    panel.button("Print roadmap", [this] {
        for (const auto& [unit, road] : parsed_.road_map) {
            log(fmt::format("road map {}: {}", waterfall_name(unit), road_map_text(road)));
        }
    });
    panel.gap(kGroupGap);
    panel.button("Download settings", [this] { get_remote_settings(); });
    panel.gap(kGroupGap);
    panel.button("Loading screen", [this] { show_ad_loading_screen(true); });

    // Stays for the rest of the run, as the button may come and go.
    listen<RewardedVideoEvent>("lib_ads test panel", [this, video_button](const RewardedVideoEvent& event) {
        // For a preload, success means that a video is loaded. After playback it tells only
        // whether the viewer earned the prize, so readiness is asked for anew below.
        bool ready = event.success;
        if (event.action == AdAction::playback_ended) {
            if (event.success) {
                show_alert(*this, "Thanks", "Thanks for watching.", {"No Problem"});
            } else {
                show_alert(*this, "Huh", "No prize for you", {"Some other time"});
            }
            ready = is_video_ready(kVideoHook).first;
        }
        // The listener can outlive the button, so the weak reference is tested at each event.
        if (StockButton* button = video_button.get()) button->set_label(ready ? "Show video" : "Video not available");
    });
    return panel.group();
}

}  // namespace nuffo
