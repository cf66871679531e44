#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib_ads/adapters/provider_adapter.h"
#include "platform/json.h"

namespace nuffo {

// The four ad units, each with a waterfall of its own: interstitials (with their skippable videos), rewarded
// videos, banners and panels.
enum class Waterfall { interstitial, video, banner, panel };
inline constexpr Waterfall kWaterfalls[] = {Waterfall::interstitial, Waterfall::video, Waterfall::banner,
                                            Waterfall::panel};
std::string_view waterfall_name(Waterfall unit);

// One entry of a waterfall: the provider that serves it, its ids, and what the ad configuration says of it. The
// record stays as the server wrote it, with the extra fields of its `par` merged in, since providers and the
// per-name limits read fields that the library does not know.
struct Hook {
    Json record = Json::object();

    // Filled from the record by the parse.
    std::string p;              // the provider
    std::string pid, sid, tid;  // ids, whose meaning is the provider's
    std::string ty;             // "interstitial", "interstitial_video", "rewarded_video", "banner" or "panel"
    double pr = 0;              // lower first
    AdHook adapter_hook;        // what its provider is handed

    // What happens to it in this run; never saved.
    int displayed = 0;
    std::optional<bool> success;           // of its last preload answer
    std::optional<std::int64_t> last_try;  // when that came, in seconds

    // Shows allowed in one cycle. A cap that is no number counts as 1.
    double cap(double default_cap = 1) const;
    // Hooks that share a non-zero `mid` share their show count.
    bool has_show_group() const;
    bool same_show_group(const Hook& other) const;
    // May deliver the run's first interstitial.
    bool may_show_first() const;
    // Not right after an advert of its own provider.
    bool avoids_repeats() const;
    // Failed its last preload less than `block` seconds ago.
    bool is_blocked(std::int64_t now, std::int64_t block) const;
    void note_answer(bool succeeded, std::int64_t now) {
        success = succeeded;
        last_try = now;
    }
    const Json& field(std::string_view key) const { return member(record, key); }
};

// One unit's waterfall and where it stands. Positions count from 1; 0 is none.
struct RoadMap {
    std::vector<Hook> hooks;
    int counter = 0;
    std::optional<int> starting_id;
    std::optional<std::string> listen_to;
    std::optional<std::string> last_provider_shown;
    std::vector<int> skipped;
    bool retrying_skipped = false;

    Hook* at(int position) {
        return position >= 1 && position <= static_cast<int>(hooks.size()) ? &hooks[position - 1] : nullptr;
    }
    Hook* current() { return at(counter); }
    int size() const { return static_cast<int>(hooks.size()); }
    // The position after the current one, back to 1 past the last.
    int next_position() const { return counter + 1 > size() ? 1 : counter + 1; }
    // Moves on to the next position and returns it; nothing when that is where the pass began, which ends the pass.
    std::optional<int> step();
    // The hook whose preload answer `provider` has given, which stops waiting for it; null for an answer that is
    // not awaited, such as one that comes late or after a show.
    Hook* take_answer(const std::string& provider);
    // Back to the start of a cycle; `starting_id` stays.
    void reset();
    // Counts a show of `hook` for every hook of its show group too.
    void count_show(Hook& hook);
    bool some_hook_at_cap(double default_cap) const;
};

}  // namespace nuffo
