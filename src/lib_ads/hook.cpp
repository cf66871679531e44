/*
 * Works out which hook of a waterfall is asked next and how often each may be shown. A hook
 * answers from its JSON record and its last preload answer, while the road map walks its hooks as
 * a ring. A pass begins when step() finds no start mark, moves on by one hook a call, and ends
 * when the next position would be the mark again.
 */
#include "lib_ads/hook.h"

#include <nlohmann/json.hpp>

namespace nuffo {

std::string_view waterfall_name(Waterfall unit) {
    switch (unit) {
        case Waterfall::interstitial: return "interstitial";
        case Waterfall::video: return "video";
        case Waterfall::banner: return "banner";
        case Waterfall::panel: return "panel";
    }
    return "";
}

double Hook::cap(double default_cap) const {
    const Json& value = field("cap");
    if (value.is_null()) return default_cap;
    return loose_number(value).value_or(1);
}

bool Hook::has_show_group() const {
    const Json& mid = field("mid");
    return !mid.is_null() && mid != 0;
}

bool Hook::same_show_group(const Hook& other) const { return has_show_group() && field("mid") == other.field("mid"); }

bool Hook::may_show_first() const { return loose_number(field("s")) == 1; }

bool Hook::avoids_repeats() const {
    const Json& fpe = field("fpe");
    return fpe.is_number() && fpe == 1;
}

bool Hook::is_blocked(std::int64_t now, std::int64_t block) const {
    // A hook that was never tried is not blocked. With a block of 30, a failure at 100 blocks up
    // to 129, and 130 is free again.
    return success != true && last_try && now - *last_try < block;
}

void RoadMap::reset() {
    for (Hook& hook : hooks) hook.displayed = 0;
    counter = 0;
    listen_to.reset();
    last_provider_shown.reset();
    skipped.clear();
    retrying_skipped = false;
}

// With three hooks, counter 0 and no mark, the calls give 1, 2, 3 and then nothing. The counter
// stays at 3 and the mark is cleared, so the call after that begins a new pass at 1.
std::optional<int> RoadMap::step() {
    const int position = next_position();
    if (starting_id == position) {
        starting_id.reset();
        return std::nullopt;
    }
    counter = position;
    if (!starting_id) starting_id = position;
    return position;
}

Hook* RoadMap::take_answer(const std::string& provider) {
    if (counter == 0 || listen_to != provider) return nullptr;
    listen_to.reset();
    return current();
}

void RoadMap::count_show(Hook& hook) {
    hook.displayed += 1;
    if (!hook.has_show_group()) return;
    for (Hook& other : hooks) {
        if (&other != &hook && other.same_show_group(hook)) other.displayed = hook.displayed;
    }
}

bool RoadMap::some_hook_at_cap(double default_cap) const {
    return std::ranges::any_of(hooks,
                               [default_cap](const Hook& hook) { return hook.displayed >= hook.cap(default_cap); });
}

}  // namespace nuffo
