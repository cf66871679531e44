// The rewarded-video unit: a waterfall like the interstitials', without the in-house place and backfill but with a
// second chance for hooks passed over so as not to repeat a provider, and limits per purpose on how many videos
// may show in an hour and in a day.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_library.h"

namespace nuffo {
namespace {

constexpr double kDefaultCap = 1;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

}  // namespace

// With automatic loading off, the timer is left as it is.
void AdLibrary::rearm_video_preload(double delay) {
    if (auto_load_video_) set_preload_timer(Waterfall::video, delay);
}

// Asks at most one provider and returns; the answer arrives in on_video_event(). Hooks passed over
// to avoid a repeat are remembered by position and get their turn when the pass has come round.
void AdLibrary::preload_video() {
    if (!can_serve(Waterfall::video)) return;
    RoadMap* found = road(Waterfall::video);
    if (!found) return log("preload_video(): no road map");
    RoadMap& road = *found;
    for (;;) {
        int position = road.next_position();
        // Once the second chance has begun, the ordinary position is ignored and the skipped hooks
        // are taken in order until none is left. Suppose A was shown last and hook 1 is A's,
        // avoiding repeats, and hook 2 is B's. Hook 1 is skipped, B is not ready, and the pass is
        // back at 1: hook 1 is now taken from the list and A is asked.
        if (road.starting_id == position || road.retrying_skipped) {
            road.starting_id.reset();
            if (road.skipped.empty()) {
                const bool cap_hit = road.some_hook_at_cap(kDefaultCap);
                road.reset();
                return set_preload_timer(Waterfall::video, cap_hit ? preload_delay_video_ : pass_retry_time_);
            }
            road.retrying_skipped = true;
            // Forgetting the last provider is what lets a skipped hook through the repeat test
            // below.
            road.last_provider_shown.reset();
            position = road.skipped.front();
            road.skipped.erase(road.skipped.begin());
        }
        road.counter = position;
        if (!road.starting_id) road.starting_id = position;

        Hook& hook = *road.at(position);
        if (hook.displayed >= hook.cap(kDefaultCap) || hook.is_blocked(now(), no_fill_block_time_)) continue;
        if (hook.avoids_repeats() && road.last_provider_shown == hook.p) {
            road.skipped.push_back(position);
            continue;
        }
        if (!is_provider_ready(hook.p)) continue;
        ProviderAdapter& provider = *adapter(hook.p);
        if (hook.ty != "rewarded_video" || !provider.offers(AdOperation::load_rewarded_video)) return;
        road.listen_to = hook.p;
        const Hook asked = hook;
        provider.load_rewarded_video(asked.adapter_hook);
        return;
    }
}

void AdLibrary::on_video_event(const AdEvent& event) {
    RoadMap* found = road(Waterfall::video);
    if (!found) return;
    RoadMap& road = *found;
    // Shared by a finished playback and by a closing without a reward, so both tell the listeners,
    // plan the next video and bring the banner timer forward in the same order.
    const auto ended = [this](bool success) {
        engine().events().emit(RewardedVideoEvent{.action = AdAction::playback_ended, .success = success});
        rearm_video_preload(preload_delay_video_);
        set_preload_timer(Waterfall::banner, 1);
    };
    switch (event.action) {
        case AdAction::preload: {
            Hook* hook = road.take_answer(event.provider);
            if (!hook) return;
            hook->note_answer(event.success, now());
            engine().events().emit(RewardedVideoEvent{.action = AdAction::preload, .success = event.success});
            set_preload_timer(Waterfall::video);
            if (event.success) {
                // A success ends the pass, so the next preload starts a new one. A failure keeps
                // starting_id, and the pass goes on after the delay and not at once as with
                // interstitials.
                road.starting_id.reset();
            } else {
                rearm_video_preload(preload_delay_video_);
            }
            return;
        }
        case AdAction::displayed:
            // Cleared at the start, so that a video closed before its end counts as unrewarded.
            rewarded_video_success_ = false;
            log_ads_displayed(event);
            on_ios_ads_event(false);
            return;
        case AdAction::playback_ended:
            fullscreen_mode_ = false;
            global_last_ad_shown = now();
            // A finished video uses up the first attempt, so the next interstitial has to keep the
            // minimum time from it.
            was_tried_before_ = true;
            rewarded_video_success_ = event.success;
            ended(event.success);
            on_ios_ads_event(true);
            return;
        case AdAction::closed:
            fullscreen_mode_ = false;
            global_last_ad_shown = now();
            // After a rewarded playback the flag is true and closing sends no second
            // playback_ended. A video that was only closed is reported here as a failure.
            if (!rewarded_video_success_) ended(false);
            rewarded_video_success_ = false;
            on_ios_ads_event(true);
            return;
        default: return;
    }
}

// Returns silently when no loaded video can be shown, so callers learn about readiness from
// is_video_ready().
void AdLibrary::show_video(const std::optional<std::string>& hook_name) {
    if (video_stand_in) return video_stand_in->show();
    RoadMap* found = road(Waterfall::video);
    if (!can_serve(Waterfall::video) || !found) return;
    RoadMap& road = *found;
    Hook* current = road.current();
    if (!current || current->success != true || !is_provider_ready(current->p) || current->ty != "rewarded_video") {
        return;
    }
    ProviderAdapter& provider = *adapter(current->p);
    if (!provider.offers(AdOperation::show_rewarded_video)) return;
    hide_banner(false, true);
    hide_panel(true);
    if (hook_name) {
        // The view is stored under the hook's name before the video starts, in the list that
        // video_limit_reason() counts. Anything there that is not an array is replaced by an empty
        // one.
        Json& views = data_[*hook_name];
        if (!views.is_array()) views = Json::array();
        views.push_back(now());
        save_data_file();
    }
    // During the second chance the list still holds hooks waiting for their turn, so it is kept;
    // otherwise a show makes it out of date.
    if (!road.retrying_skipped) road.skipped.clear();
    const Hook shown = start_fullscreen(road, *current);
    provider.show_rewarded_video(shown.adapter_hook);
}

// Counts the stored views against the limits that the loaded hook carries under this name, and
// returns nothing when the video may show. Old views are dropped and the list saved on the way,
// even for a mere check.
std::optional<std::string> AdLibrary::video_limit_reason(const std::string& hook_name, const Hook& hook) {
    const Json& limits = hook.field(hook_name);
    if (!limits.is_object()) return std::nullopt;
    const auto day = loose_number(member(limits, "shows_per_day"));
    const auto hour = loose_number(member(limits, "shows_per_hour"));
    if (!day && !hour) return std::nullopt;
    // A limit of zero or less switches the hook name off whatever was seen before.
    if ((day && *day <= 0) || (hour && *hour <= 0)) return "hookname_disabled";
    Json& views = data_[hook_name];
    if (!views.is_array()) {
        // Looking the name up has created an empty entry if there was none, and this removes it.
        // `views` refers to the erased entry and must not be used afterwards.
        data_.erase(hook_name);
        return std::nullopt;
    }
    Json kept = Json::array();
    double hour_count = 0;
    for (const Json& time : views) {
        const auto seconds = loose_number(time);
        // A view exactly a day old is still kept, but one exactly an hour old no longer counts for
        // the hour. At 100000, a view at 13600 stays in the list, and one at 96400 counts for the
        // day only.
        if (!seconds || *seconds < static_cast<double>(now() - kDay)) continue;
        kept.push_back(time);
        if (*seconds > static_cast<double>(now() - kHour)) hour_count += 1;
    }
    const double day_count = static_cast<double>(kept.size());
    views = std::move(kept);
    save_data_file();
    std::optional<std::string> reason;
    if (day && *day <= day_count) reason = "day_cap_reached";
    // The hour's reason wins when both limits are met: with 5 per day and 2 per hour, five views
    // of which two are recent give "hour_cap_reached".
    if (hour && *hour <= hour_count) reason = "hour_cap_reached";
    return reason;
}

// The tests run from the library's state down to the limits of the hook name, and the first that
// fails gives the reason. The limits come last, so they are read only when a video is really
// there.
std::pair<bool, std::string> AdLibrary::is_video_ready(const std::optional<std::string>& hook_name, bool check_only) {
    if (video_stand_in) return {video_stand_in->ready(), ""};
    if (!can_serve(Waterfall::video)) return {false, "not_initialized"};
    RoadMap* found = road(Waterfall::video);
    if (!found) return {false, "bad_video_roadmap"};
    Hook* current = found->current();
    if (!current) return {false, fmt::format("bad_hook_settings_{}", found->counter)};
    if (!is_provider_ready(current->p)) return {false, "bad_provider"};
    if (current->ty != "rewarded_video") return {false, "bad_type"};
    ProviderAdapter& provider = *adapter(current->p);
    if (!provider.offers(AdOperation::is_rewarded_video_ready)) return {false, "missing_check_function"};
    if (!provider.is_rewarded_video_ready(current->adapter_hook)) {
        // A timer that is already set is left alone, so frequent questions cannot keep putting the
        // preload off.
        if (!check_only && auto_load_video_ && !preload_timers_.contains(Waterfall::video)) {
            set_preload_timer(Waterfall::video, 1);
        }
        return {false, "no_fill"};
    }
    if (hook_name) {
        const Hook checked = *current;
        if (const auto reason = video_limit_reason(*hook_name, checked)) return {false, *reason};
    }
    return {true, ""};
}

}  // namespace nuffo
