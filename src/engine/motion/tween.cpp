/*
 * Turns each call on a tween handle into one step at the end of the chain behind it, and returns a
 * handle to that same chain so that calls can be strung together. Node poses become tracks, which
 * point straight at the node's numbers. Every step goes through one helper, so a call on a chain
 * that is gone or no longer active adds nothing and still returns a usable handle.
 */
#include "engine/motion/tween.h"

#include "engine/display/node.h"
#include "engine/motion/scheduler.h"

namespace nuffo {
namespace {

using Course = Chain::Track::Course;

std::shared_ptr<Chain> chain_of(const std::weak_ptr<Binding>& binding) {
    auto chain = std::static_pointer_cast<Chain>(binding.lock());
    return chain && chain->active() ? chain : nullptr;
}

// Without a target node the list is empty, but the step is still added and takes its time.
std::vector<Chain::Track> tracks_for(const std::weak_ptr<Binding>& binding, const Pose& pose, Course course) {
    const auto chain = chain_of(binding);
    Node* node = chain ? chain->target() : nullptr;
    std::vector<Chain::Track> tracks;
    if (!node) return tracks;
    const auto track = [&](double& value, std::optional<double> given) {
        if (given) tracks.push_back({&value, course, *given});
    };
    // A whole position wins over single axes: with position {5, 6} and x 9, x goes to 5.
    track(node->position.x, pose.position ? pose.position->x : pose.x);
    track(node->position.y, pose.position ? pose.position->y : pose.y);
    track(node->scale.x, pose.scale_x ? pose.scale_x : pose.scale);
    track(node->scale.y, pose.scale_y ? pose.scale_y : pose.scale);
    track(node->rotation, pose.rotation);
    track(node->alpha, pose.alpha);
    return tracks;
}

Tween extended(const std::weak_ptr<Binding>& binding, Chain::Step step) {
    step.time = std::max(Millis{}, step.time);
    if (const auto chain = chain_of(binding)) chain->add(std::move(step));
    return Tween(binding);
}

}  // namespace

Tween Tween::to(const Pose& pose, Millis time, Ease ease) const {
    return extended(binding_, {time, ease, tracks_for(binding_, pose, Course::to)});
}

Tween Tween::by(const Pose& change, Millis time, Ease ease) const {
    return extended(binding_, {time, ease, tracks_for(binding_, change, Course::by)});
}

Tween Tween::from(const Pose& pose, Millis time, Ease ease) const {
    auto tracks = tracks_for(binding_, pose, Course::between);
    for (Chain::Track& track : tracks) {
        track.from = track.given;
        // Swaps the ends: with alpha at 1 and a pose of 0, alpha becomes 0 here and the track runs
        // from 0 back to 1.
        track.given = std::exchange(*track.value, track.from);
    }
    return extended(binding_, {time, ease, std::move(tracks)});
}

Tween Tween::value(double& number, double to, Millis time, Ease ease) const {
    // Only the address is kept, so the number must live for as long as the chain may move it.
    return extended(binding_, {time, ease, {{&number, Course::to, to}}});
}

Tween Tween::over(Millis time, Ease ease, std::function<void(double)> apply) const {
    return extended(binding_, {.time = time, .ease = ease, .apply = std::move(apply)});
}

Tween Tween::wait(Millis time) const { return extended(binding_, {.time = time}); }

Tween Tween::then(Callback callback) const { return extended(binding_, {.call = std::move(callback)}); }

Tween Tween::repeat(int times) const { return extended(binding_, {.passes = times}); }

}  // namespace nuffo
