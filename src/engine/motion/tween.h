#pragma once

#include <optional>

#include "engine/core/binding.h"
#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "engine/motion/easing.h"

namespace nuffo {

inline constexpr int kForever = -1;
inline constexpr Millis kDefaultTweenTime = 500ms;

// The properties of a node that a step moves; those left out are not touched. Name them in this order.
struct Pose {
    std::optional<Vec2> position{};
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{};  // both axes
    std::optional<double> scale_x{};
    std::optional<double> scale_y{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
};

// A chain of steps that run one after another, built right where it is started:
//
//     animate(cup_, "hop").by({.y = -30}, 200ms, Ease::out_sine).by({.y = 30}, 500ms, Ease::out_bounce)
//         .then([this] { play_sound("cup_on_table"); });
//
// Each step lands exactly on its target and passes the rest of the tick to the next, as it does to any
// tween or timer that a `then` starts. Cancelling leaves the values where they are and skips what remains.
class Tween : public Handle {
public:
    using Handle::Handle;

    // Moves to the pose from wherever the node is when the step begins.
    Tween to(const Pose& pose, Millis time = kDefaultTweenTime, Ease ease = Ease::linear) const;
    // Moves by these amounts from wherever the node is when the step begins.
    Tween by(const Pose& change, Millis time = kDefaultTweenTime, Ease ease = Ease::linear) const;
    // Puts the node into the pose now, even behind a `wait`, and moves back to where it was.
    Tween from(const Pose& pose, Millis time = kDefaultTweenTime, Ease ease = Ease::linear) const;
    // Jumps to the pose.
    Tween set(const Pose& pose) const { return to(pose, 0ms); }
    // Moves any number that the owner or the target holds, such as an effect's parameter.
    Tween value(double& number, double to, Millis time, Ease ease = Ease::linear) const;
    // Calls `apply` on every tick with the eased share of the way, from 0 to 1.
    Tween over(Millis time, Ease ease, std::function<void(double)> apply) const;
    Tween wait(Millis time) const;
    // An empty callback is skipped.
    Tween then(Callback callback) const;
    // Runs the steps so far `times` times in all, and then any that follow.
    Tween repeat(int times) const;
    Tween forever() const { return repeat(kForever); }
};

}  // namespace nuffo
