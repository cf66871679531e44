// The banner and panel units. They keep nothing preloaded and count no caps: the current hook's provider loads and
// shows a banner whenever one is to show, and a hook that does not fill hands over to the next at once.

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/ad_library.h"

namespace nuffo {
namespace {

constexpr Vec2 kFrameSize{570, 60};
constexpr double kFrameOverhang = 8;  // past the screen's edge, in landscape

}  // namespace

// True means the request was accepted, not that a banner is up: it also comes back when the unit
// cannot serve, or when the chosen hook is no banner hook or its provider does not offer
// load_banner. `next` passes over the current hook.
bool AdLibrary::show_banner(bool next, bool internal) {
    if (!ad_unit_enabled(Waterfall::banner) || banners_disabled_) return false;
    if (!first_open_delay_passed(first_open_checked_banner_, context_.settings.fo_delay_banner)) return false;
    // An outside call lifts the hold set by hide_banner(), and has to do so before the test below.
    // An internal one leaves it, so a retry after a failed load cannot bring back a banner hidden
    // in the meantime.
    if (!internal) keep_banner_hidden = false;
    if (keep_banner_hidden) return false;
    show_banner_frame(true);
    if (!can_serve(Waterfall::banner)) return true;
    Hook* hook = hook_to_ask(*road(Waterfall::banner), next);
    if (!hook) {
        set_preload_timer(Waterfall::banner, pass_retry_time_);
        return false;
    }
    ProviderAdapter& provider = *adapter(hook->p);
    if (hook->ty == "banner" && provider.offers(AdOperation::load_banner)) {
        // The adapter gets a field of this local copy, which stays valid even if the road's hooks
        // change before load_banner() returns.
        const Hook asked = *hook;
        provider.load_banner(asked.adapter_hook);
    }
    return true;
}

// With `next` false the current hook is tried first, without a move. With three hooks, counter 2,
// no pass begun and `next` true, it tries 3, 1 and 2; if none will do, the following step meets 3
// again and null comes back.
Hook* AdLibrary::hook_to_ask(RoadMap& road, bool next) {
    // Each round moves on by one hook, and a round that comes back to where the pass began ends it.
    for (;;) {
        if ((next || road.counter == 0) && !road.step()) return nullptr;
        Hook& hook = *road.current();
        if (!hook.is_blocked(now(), no_fill_block_time_) && is_provider_ready(hook.p)) return &hook;
        next = true;
    }
}

void AdLibrary::on_banner_event(const BannerEvent& event) {
    if (event.action != "show") return;
    RoadMap* found = road(Waterfall::banner);
    if (!found) return;
    // Noted before the hand-over below, so that is_blocked() already knows of a failure when the
    // pass looks for another hook.
    if (Hook* hook = found->current()) hook->note_answer(event.success, now());
    set_preload_timer(Waterfall::banner);
    if (!event.success) {
        show_banner(true, true);
        return;
    }
    found->starting_id.reset();
    preload_after_time_[Waterfall::banner] = 5;
}

// Goes through the providers of all hooks, not just the current one. With `destroy` set, a
// provider that offers no destroy_banner is asked to hide instead, if it offers that.
void AdLibrary::hide_banner(bool destroy, bool internal) {
    if (!internal) keep_banner_hidden = true;
    if (RoadMap* found = road(Waterfall::banner)) {
        for (const Hook& hook : found->hooks) {
            ProviderAdapter* provider = adapter(hook.p);
            if (!provider) continue;
            if (destroy && provider->offers(AdOperation::destroy_banner)) {
                provider->destroy_banner(hook.adapter_hook);
            } else if (provider->offers(AdOperation::hide_banner)) {
                provider->hide_banner(hook.adapter_hook);
            }
        }
    }
    show_banner_frame(false, destroy);
}

void AdLibrary::show_banner_frame(bool show, bool destroy) {
    if (!context_.settings.banner_border || banners_disabled_) return;
    if (!show) {
        if (Group* frame = banner_frame_.get()) destroy ? frame->destroy() : void(frame->visible = false);
        return;
    }
    if (!ad_unit_enabled(Waterfall::banner) || keep_banner_hidden) return;
    if (!banner_frame_) {
        const RoadMap* found = road_map(Waterfall::banner);
        // Read only when the frame is made, and from the first hook alone, so a frame that exists
        // keeps its side whichever hook serves.
        const bool at_bottom = found && !found->hooks.empty() && found->hooks.front().field("yAlign") == "bottom";
        const Rect whole = engine().screen().whole;
        const double overhang = context_.settings.orientation == "landscape" ? kFrameOverhang : 0;
        Group& frame =
            engine().stage().add_group({whole.centre().x, at_bottom ? whole.bottom + overhang : whole.top - overhang});
        Picture& picture = frame.add_picture("images/lib_ads/lib_ads_banner.png", kFrameSize, {}, kTopCentre);
        on_touch(picture, [](const Touch&) {});
        // The picture hangs down from the group's origin; the half turn about that point makes it
        // rise from the bottom edge instead. In landscape 8 of its 60 units lie past the edge and
        // 52 show.
        if (at_bottom) frame.rotation = 180;
        banner_frame_ = frame;
    }
    banner_frame_->visible = true;
}

void AdLibrary::preload_panel(bool next) {
    if (!can_serve(Waterfall::panel)) return;
    RoadMap* found = road(Waterfall::panel);
    if (!found) return log("preload_panel(): no road map");
    // A pass that comes back to where it began waits for the next show, without a timer.
    Hook* hook = hook_to_ask(*found, next);
    if (!hook) return;
    ProviderAdapter& provider = *adapter(hook->p);
    if (hook->ty == "panel" && provider.offers(AdOperation::load_panel)) {
        const Hook asked = *hook;
        provider.load_panel(asked.adapter_hook);
    }
}

bool AdLibrary::show_panel(bool keep_hidden, bool internal) {
    if (keep_hidden) {
        keep_panel_hidden = true;
        return false;
    }
    if (!internal) keep_panel_hidden = false;
    if (keep_panel_hidden) return false;
    // Skips one show: the flag is cleared as it is read, while a call that returned above leaves
    // it set.
    if (std::exchange(panel_disabled_on_next_show_, false)) return false;
    RoadMap* found = road(Waterfall::panel);
    if (!found || !can_serve(Waterfall::panel)) return true;
    const Hook* hook = found->current();
    ProviderAdapter* provider = hook ? adapter(hook->p) : nullptr;
    // A hook is shown only if its last answer was a success. Otherwise a preload starts, and its
    // success comes back to this method through on_panel_event().
    if (hook && hook->success == true && is_provider_ready(hook->p) && hook->ty == "panel" &&
        provider->offers(AdOperation::show_panel)) {
        const Hook shown = *hook;
        provider->show_panel(shown.adapter_hook);
    } else {
        preload_panel(true);
    }
    return true;
}

void AdLibrary::hide_panel(bool internal) {
    // The flag also holds back a panel that is still loading: when it arrives, the internal
    // show_panel() call returns early.
    if (!internal) keep_panel_hidden = true;
    RoadMap* found = road(Waterfall::panel);
    if (!found) return;
    for (const Hook& hook : found->hooks) {
        ProviderAdapter* provider = adapter(hook.p);
        if (provider && provider->offers(AdOperation::hide_panel)) provider->hide_panel(hook.adapter_hook);
    }
}

void AdLibrary::on_panel_event(const AdEvent& event) {
    if (event.action != AdAction::preload) return;
    RoadMap* found = road(Waterfall::panel);
    Hook* hook = found ? found->current() : nullptr;
    if (!hook) return;
    hook->note_answer(event.success, now());
    if (!event.success) return preload_panel(true);
    found->starting_id.reset();
    show_panel(false, true);
}

bool AdLibrary::show_in_house_banner(bool) {
    log("show_in_house_banner(): the in-house banner is switched off");
    return false;
}

}  // namespace nuffo
