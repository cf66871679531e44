#pragma once

#include <optional>

#include "foundation/game_object.h"

// How things arrive in a kitchen, and leave it.

namespace nuffo {

// A squash and a little jump. It ends after three steps.
struct Hop {
    Millis step = 200ms;
    double rise = 3;
    Millis scale_return = 500ms;
};

// The hop of a loose ingredient on the cutting board.
inline constexpr Hop kSmallHop{.step = 140ms, .rise = 1, .scale_return = 490ms};

// A picture hops on its bottom edge. In a group every picture hops, while the group itself keeps still.
void landing_hop(Node& node, const Hop& hop = {}, Callback on_rest = {});

// Ingredients that fall in turn start this far apart.
inline constexpr Millis kDropInGap = 300ms;

struct DropIn {
    double above = 300;  // it starts at y = the screen's top - this, in its parent's coordinates
    Millis delay{};
    Millis time = 200ms;
    Ease ease = Ease::out_sine;
    std::string_view sound{};
    std::optional<Hop> hop = Hop{};
    Callback on_land{};
    Callback on_rest{};  // after the hop
};

// Lets a node fall from above the screen to where it is now. The fall is filed on the node under `kDropIn`.
void drop_in(Node& node, const DropIn& drop = {});
inline constexpr std::string_view kDropIn = "drop_in";

// Lets a sauce or a topping swell out of nothing while it bounces down from `height` above its place.
Tween top_with(Node& topping, double height);

// Takes a station that has done its work out to the right.
Tween slide_out(Node& station, Millis delay = {});

}  // namespace nuffo
