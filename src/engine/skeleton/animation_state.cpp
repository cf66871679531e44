/*
 * Keeps the clock of the playing animation, reports the events and ends that it passes, and poses
 * a skeleton at that time.
 */
#include "engine/skeleton/animation_state.h"

#include "engine/skeleton/skeleton.h"

namespace nuffo {

void AnimationState::play(const Animation& animation, bool loop) {
    animation_ = &animation;
    loops_ = loop;
    finished_ = false;
    time_ = 0;
    next_event_ = 0;
    ++plays_;
}

void AnimationState::update(double step) {
    if (!animation_ || finished_) return;
    time_ += step;

    // A callback may call `play`, which changes the count; the rest of this step is then dropped.
    const unsigned play = plays_;
    const auto& events = animation_->events;
    while (next_event_ < events.size() && events[next_event_].time <= time_) {
        const Animation::Event& event = events[next_event_++];
        if (on_event) on_event(event);
        if (plays_ != play) return;
    }

    const double beyond = time_ - animation_->length;
    if (beyond < 0) return;
    if (loops_) {
        // With a length of 1, 0.75 and a step of 0.5 give 0.25; from 0, a step of 3 gives 0.
        time_ = beyond < animation_->length ? beyond : 0;
        next_event_ = 0;
    } else {
        time_ = animation_->length;
        finished_ = true;
    }
    if (on_complete) on_complete();
}

void AnimationState::apply(Skeleton& skeleton) const {
    if (animation_) skeleton.apply(*animation_, time_);
}

}  // namespace nuffo
