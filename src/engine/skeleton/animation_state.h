#pragma once

#include <functional>

#include "engine/skeleton/skeleton_data.h"

namespace nuffo {

class Skeleton;

// The one track on which a skeleton's animations play. Starting an animation replaces the current one at once,
// also from inside a callback; nothing more is then heard of the one replaced.
class AnimationState {
public:
    std::function<void(const Animation::Event&)> on_event;
    // Hears the end of each pass.
    std::function<void()> on_complete;

    void play(const Animation& animation, bool loop = false);
    // Null before the first `play`. One that has completed stays, resting on its last frame.
    const Animation* current() const { return animation_; }
    double time() const { return time_; }

    // Moves on, delivering the events that it passes. However long the step, at most one pass completes.
    void update(double step);
    void apply(Skeleton& skeleton) const;

private:
    const Animation* animation_ = nullptr;
    bool loops_ = false;
    bool finished_ = false;
    double time_ = 0;
    std::size_t next_event_ = 0;
    unsigned plays_ = 0;
};

}  // namespace nuffo
