// The interstitial unit: a waterfall that keeps one interstitial preloaded, with a counted place for the maker's own
// adverts in each cycle, caps per hook and a backfill pass, and the frequency rules that decide when one shows.

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_library.h"

namespace nuffo {
namespace {

constexpr double kDefaultCap = 1;
constexpr int kDefaultChangeSceneMaxCounter = 7;

bool is_in_house(const std::string& provider) { return provider == kInHouseProvider; }

}  // namespace

// Moving the count on is what keeps preload_interstitial() from choosing the same in-house place
// again on its next round. Clearing counter and starting_id makes the networks' pass begin afresh
// from there.
void AdLibrary::give_up_in_house_place(RoadMap& road) {
    xp_position_counter_ += 1;
    road.counter = 0;
    road.starting_id.reset();
}

// A cycle that ended on a cap waits the ordinary preload delay, while one in which no hook was at
// its cap is tried again after pass_retry_time_.
void AdLibrary::end_cycle(RoadMap& road, bool cap_hit) {
    road.reset();
    xp_position_counter_ = 0;
    xp_backfill_mode_ = false;
    set_preload_timer(Waterfall::interstitial, cap_hit ? preload_delay_interstitial_ : pass_retry_time_);
}

// Walks the road map until one provider has been asked, then returns. The answer comes back
// through on_interstitial_event(), which calls this again on a failure, so the hooks are tried one
// after another. starting_id outlives these calls and marks where the pass began.
void AdLibrary::preload_interstitial() {
    if (parsed_.interstitials_disabled || !can_serve(Waterfall::interstitial)) return;
    RoadMap* found = road(Waterfall::interstitial);
    if (!found) return log("preload_interstitial(): no road map");
    RoadMap& road = *found;
    // Each round moves the position on, or gives up an in-house place, so the loop ends.
    for (;;) {
        int position = road.next_position();
        bool at_in_house_place = false;
        // The in-house place goes ahead of the ordinary order. With xp_position_counter_ at 2 and
        // an in-house hook at position 3, position 3 is taken whatever next_position() gave. In
        // backfill there is no such place.
        if (const Hook* place = road.at(xp_position_counter_ + 1);
            !xp_backfill_mode_ && place && is_in_house(place->p)) {
            position = xp_position_counter_ + 1;
            at_in_house_place = true;
        }
        // Back at the start means that the whole pass found nothing. If no hook was at its cap, a
        // second pass runs in backfill mode, where in-house hooks take their turn like the others.
        // A cap, or a backfill pass that also came round, ends the cycle.
        if (road.starting_id == position) {
            road.starting_id.reset();
            const bool cap_hit = road.some_hook_at_cap(kDefaultCap);
            if (!cap_hit && !xp_backfill_mode_) {
                xp_backfill_mode_ = true;
                road.counter = 0;
                continue;
            }
            return end_cycle(road, cap_hit);
        }
        road.counter = position;
        if (!road.starting_id) road.starting_id = position;

        Hook& hook = *road.at(position);
        const bool in_house = is_in_house(hook.p);
        // Outside backfill an in-house hook is served only at its counted place, so one met in the
        // ordinary order is passed over.
        if (!xp_backfill_mode_ && in_house && !at_in_house_place) continue;
        if (hook.displayed >= hook.cap(kDefaultCap)) {
            // Without this the next round would pick the same capped hook again, because the place
            // depends only on xp_position_counter_.
            if (!xp_backfill_mode_ && in_house) give_up_in_house_place(road);
            continue;
        }
        if (hook.is_blocked(now(), no_fill_block_time_) || !is_provider_ready(hook.p)) continue;

        ProviderAdapter& provider = *adapter(hook.p);
        const bool video = hook.ty == "interstitial_video";
        if (!provider.offers(video ? AdOperation::load_video : AdOperation::load_interstitial)) return;
        // Set before the call, since the provider's answer may arrive before the call returns.
        road.listen_to = hook.p;
        const Hook asked = hook;  // the provider may answer from inside the call, and the road map may change
        video ? provider.load_video(asked.adapter_hook) : provider.load_interstitial(asked.adapter_hook);
        return;
    }
}

void AdLibrary::on_interstitial_event(const AdEvent& event) {
    RoadMap* found = road(Waterfall::interstitial);
    if (!found) return;
    RoadMap& road = *found;
    switch (event.action) {
        case AdAction::preload: {
            Hook* hook = road.take_answer(event.provider);
            // An answer that take_answer() matches to no hook is dropped before it changes
            // anything here.
            if (!hook) return;
            hook->note_answer(event.success, now());
            set_preload_timer(Waterfall::interstitial);
            if (!event.success) {
                // A failed in-house advert loses its place, so the preload that follows at once
                // goes on to the hooks after it.
                if (!xp_backfill_mode_ && is_in_house(event.provider)) give_up_in_house_place(road);
                return preload_interstitial();
            }
            // A network that fills during backfill opens a new cycle: the caps are free again and
            // the in-house place is counted from the start. An in-house fill leaves backfill mode
            // on.
            if (xp_backfill_mode_ && !is_in_house(event.provider)) {
                for (Hook& each : road.hooks) each.displayed = 0;
                xp_position_counter_ = 0;
                xp_backfill_mode_ = false;
            }
            road.starting_id.reset();
            return;
        }
        case AdAction::displayed:
            // Network displays move the count towards the in-house place: two of them bring it to
            // 2, which makes position 3 next. An in-house display adds nothing here; its place is
            // given up when a preload finds the hook at its cap.
            if (!xp_backfill_mode_ && !is_in_house(event.provider)) xp_position_counter_ += 1;
            log_ads_displayed(event);
            if (!is_in_house(event.provider)) on_ios_ads_event(false);
            return;
        case AdAction::closed:
            fullscreen_mode_ = false;
            // Stamped again at closing, so that the time between adverts runs from the end of this
            // one and not from its start.
            global_last_ad_shown = now();
            set_preload_timer(Waterfall::banner, 1);
            set_preload_timer(Waterfall::interstitial, preload_delay_interstitial_);
            engine().events().emit(InterstitialCloseEvent{});
            on_ios_ads_event(true);
            return;
        default: return;
    }
}

// Once passed, the delay is never measured again, as `checked` stays true. With a first run at
// 1000 and a delay of 300, the answer is false at 1299 and true from 1300. A missing delay counts
// as 0.
bool AdLibrary::first_open_delay_passed(bool& checked, const std::optional<double>& delay) const {
    if (checked) return true;
    const double since_first_run = static_cast<double>(now() - context_.session.first_run.value_or(0));
    if (since_first_run < delay.value_or(0)) return false;
    checked = true;
    return true;
}

bool AdLibrary::should_show_interstitial(const Hook& hook, bool check_only) {
    if (!first_open_delay_passed(first_open_checked_interstitial_, context_.settings.fo_delay_interstitial)) {
        return false;
    }
    bool answer = true;
    if (!was_tried_before_) {
        answer = hook.may_show_first();
        // A mere check uses up the first attempt, unless the hook may show first.
        if (!answer || !check_only) was_tried_before_ = true;
    } else if (std::abs(static_cast<double>(now() - global_last_ad_shown)) < min_time_between_ads_) {
        // The distance is absolute, so a clock set far back does not block adverts until it
        // catches up. With a minimum of 60 and the last advert at 1000, a time of 1030 is refused
        // but 500 passes.
        answer = false;
    }
    if (answer && !check_only) {
        global_last_ad_shown = now();
        data_["last_suspend"] = now();
        save_data_file();
    }
    return answer;
}

// `force` leaves out the frequency rules altogether, but not the test of the hook name or of the
// provider. With check_only nothing is hidden, loaded or shown.
bool AdLibrary::show_interstitial(std::string_view hook_name, bool force, bool disable_panel_next, bool check_only) {
    if (parsed_.interstitials_disabled) return false;
    if (!parsed_.hook_names.contains(hook_name)) {
        log(fmt::format("show_interstitial() - bad hook name: {}", hook_name));
        return false;
    }
    RoadMap* found = road(Waterfall::interstitial);
    if (!can_serve(Waterfall::interstitial) || !found) return false;
    RoadMap& road = *found;
    Hook* current = road.current();
    // `success` has three states, and both an unanswered and a failed hook count as nothing to
    // show. A real attempt then starts a preload for a later one.
    if (!current || current->success != true) {
        if (!check_only) preload_interstitial();
        return false;
    }
    if (!force && !should_show_interstitial(*current, check_only)) return false;
    if (!is_provider_ready(current->p)) return false;
    if (!check_only) {
        hide_banner(false, true);
        hide_panel(true);
        panel_disabled_on_next_show_ = disable_panel_next;
    }
    ProviderAdapter& provider = *adapter(current->p);
    const bool video = current->ty == "interstitial_video";
    const bool can_show = (video && provider.offers(AdOperation::show_video)) ||
                          (current->ty == "interstitial" && provider.offers(AdOperation::show_interstitial));
    if (!can_show || check_only) return can_show;

    // The road map moves on before the provider is called, so that it starts afresh even if the provider answers
    // from inside the call. The next preload begins a new pass: a pass begun before the show might never come back
    // to its start while an in-house place holds the waterfall at a blocked hook.
    road.starting_id.reset();
    const Hook shown = start_fullscreen(road, *current);
    video ? provider.show_video(shown.adapter_hook) : provider.show_interstitial(shown.adapter_hook);
    return true;
}

bool AdLibrary::change_scene(std::string_view hook_name) {
    if (parsed_.interstitials_disabled || !can_serve(Waterfall::interstitial)) return false;
    const int limit = context_.settings.change_scene_max_counter.value_or(kDefaultChangeSceneMaxCounter);
    // The count rises before the name is tested, so a call with an unknown hook counts too. With
    // the default limit of 7, six calls return false and the seventh may show. If no advert is
    // ready the count stays, and each later call tries again.
    if (++change_scene_counter_ < limit || !parsed_.hook_names.contains(hook_name)) return false;
    RoadMap* found = road(Waterfall::interstitial);
    Hook* current = found ? found->current() : nullptr;
    if (!current || current->success != true || !should_show_interstitial(*current, true)) return false;
    change_scene_counter_ = 0;
    // Forced, because the frequency rules were already asked on the line before the reset.
    return show_interstitial(hook_name, true);
}

}  // namespace nuffo
