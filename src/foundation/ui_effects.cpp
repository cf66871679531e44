/*
 * Animates a node's scale and rotation as named transitions on that node. A bounce queues all its
 * steps on one tween at once, while a shake builds a single cycle and starts the next when that
 * one ends. What changes from cycle to cycle, the angle and the loops left, travels in a copy of
 * the options, so the node keeps no shake state of its own.
 */
#include "foundation/ui_effects.h"

#include "engine/engine.h"

namespace nuffo {
namespace {

Pose pose_of(const BounceStep& step, const BounceOptions& options) {
    Pose pose;
    if (!options.x_fixed) pose.scale_x = step.scale * options.flipped;
    if (!options.y_fixed) pose.scale_y = step.scale_y.value_or(step.scale);
    return pose;
}

void shift_pivot(Node& node, Vec2 offset) {
    // The offset is in the node's units and the anchor in fractions of its size: -20 on a height
    // of 80 moves the anchor by -0.25.
    if (offset != Vec2{}) node.set_anchor_in_place(node.anchor + offset / Vec2{node.width(), node.height()});
}

Millis cycle_time(const Node& node, const ShakeOptions& options) {
    if (!options.time_max || *options.time_max <= options.time) return options.time;
    const auto whole = [](Millis time) { return static_cast<int>(time.count()); };
    return Millis(node.engine().random().integer(whole(options.time), whole(*options.time_max)));
}

// Runs one cycle; `options` carries the angle and the loops that are left into the next.
void run_shake_cycle(Node& node, double rest, ShakeOptions options) {
    // A negative count never gets here, as the code below lowers positive counts alone.
    if (options.loops == 0) {
        node.rotation = 0;
        shift_pivot(node, -options.pivot_offset);
        if (options.callback) options.callback();
        return;
    }
    if (options.loops > 0) --options.loops;
    const Millis time = cycle_time(node, options);
    // A 500 ms cycle swings out in 125 ms, across in 250 and back in 125; a half shake takes 250
    // out and 250 back.
    const Millis from_rest = time / (options.half_shake ? 2 : 4);
    const Tween cycle = node.animate(options.name);
    const auto swing = [&](double side, Millis swing_time, Ease ease) {
        cycle.to({.rotation = side * options.angle}, swing_time, ease).then(options.turn_callback);
        // With a factor of 0.1, an angle of 10 gives swings of 10 and -9, and the next cycle
        // begins at 8.1.
        options.angle *= 1 - options.angle_decrease_factor;
    };
    swing(1, from_rest, options.easings[0]);
    if (!options.half_shake) swing(-1, time / 2, options.easings[1]);
    cycle.to({.rotation = rest}, from_rest, options.easings[2]).then([&node, rest, options] {
        run_shake_cycle(node, rest, options);
    });
}

}  // namespace

void bounce(Node& node, const BounceSteps& steps, const BounceOptions& options) {
    // Returning before the cancel leaves a running bounce alone.
    if (steps.empty()) return;
    node.cancel_transition(options.name);
    node.scale = options.start_scale.value_or(node.scale);
    node.visible = true;
    const Tween chain = node.animate(options.name);
    for (int number = 1; const auto& step : steps) {
        chain.to(pose_of(step, options), step.time, step.ease);
        if (options.on_step && number < std::ssize(steps)) chain.then(std::bind_front(options.on_step, number));
        ++number;
    }
    if (options.loop) {
        chain.forever();
    } else if (options.callback) {
        // The callback is copied because `options` may be a temporary that is gone by then.
        chain.then([&node, callback = options.callback] { node.next_tick(callback); });
    }
}

void stop_bounce(Node& node, Vec2 end_scale, std::string_view name, Callback callback) {
    node.cancel_transition(name);
    node.scale = end_scale;
    if (callback) node.next_tick(std::move(callback));
}

void shake(Node& node, const ShakeOptions& options) {
    node.cancel_transition(options.name);
    shift_pivot(node, options.pivot_offset);
    run_shake_cycle(node, node.rotation, options);
}

void stop_shake(Node& node, const ShakeOptions& options) {
    node.cancel_transition(options.name);
    node.rotation = 0;
    shift_pivot(node, -options.pivot_offset);
    if (options.callback) node.next_tick(options.callback);
}

}  // namespace nuffo
