#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/node.h"

// The two small animations that the whole game shares. Each belongs to the node that it moves and is filed there
// under a name: starting it again replaces the running one, whose callback is then lost.

namespace nuffo {

inline constexpr std::string_view kBounce = "bounce";
inline constexpr std::string_view kShake = "shake";

struct BounceStep {
    Millis time;
    double scale;
    std::optional<double> scale_y{};  // where it differs from the x scale
    Ease ease = Ease::linear;
};

using BounceSteps = std::vector<BounceStep>;

struct BounceOptions {
    std::optional<Vec2> start_scale{};
    double flipped = 1;  // -1 keeps a mirrored node mirrored
    bool x_fixed = false;
    bool y_fixed = false;
    bool loop = false;
    std::function<void(int)> on_step{};  // after each step but the last, counted from 1
    Callback callback{};                 // on the tick after the last step
    std::string_view name = kBounce;
};

// Shows the node and takes its scale through the steps: bounce(bell, {{100ms, 1.1}, {50ms, 1}}).
void bounce(Node& node, const BounceSteps& steps, const BounceOptions& options = {});
// Sets the scale whether or not a bounce was running, and calls `callback` on the next tick.
void stop_bounce(Node& node, Vec2 end_scale = {1, 1}, std::string_view name = kBounce, Callback callback = {});

struct ShakeOptions {
    double angle = 10;
    Millis time = 500ms;               // of one cycle
    std::optional<Millis> time_max{};  // each cycle draws its time from `time` to this
    int loops = kForever;
    bool half_shake = false;  // swings to one side only
    double angle_decrease_factor = 0;
    Vec2 pivot_offset{};  // from the node's anchor
    // By swing: out to the first side, across to the other, back to rest. A half shake's way back is the third.
    std::array<Ease, 3> easings{Ease::linear, Ease::linear, Ease::linear};
    Callback turn_callback{};  // at the start of each swing of a cycle but the first
    Callback callback{};       // when the last cycle ends
    std::string name{kShake};
};

// Rocks the node about its present rotation, and leaves it upright after the last cycle.
void shake(Node& node, const ShakeOptions& options = {});
// Leaves the node upright on its own anchor again, undoing `pivot_offset`, and calls `callback` on the next tick.
// Only the offset, the callback and the name are read.
void stop_shake(Node& node, const ShakeOptions& options = {});

}  // namespace nuffo
