/*
 * Moves timers and tween chains on by game time, once a tick. Each motion keeps the moment from
 * which its current interval or step counts, and moves it on by whole durations rather than to the
 * present, so rounding to ticks does not add up. Callbacks go through `call_at`, which notes how
 * late they run; a motion made inside one starts from the moment when the callback was due. The
 * scheduler can also play new chains ahead and put their values back.
 */
#include "engine/motion/scheduler.h"

#include "engine/engine.h"

namespace nuffo {
namespace {

class Timer : public Motion {
public:
    Timer(std::string_view name, Scheduler& scheduler, Millis interval, int times, Callback callback)
        : Motion(Kind::timer, name, scheduler), interval_(interval), times_(times), callback_(std::move(callback)) {
        // Without this the count would step from 0 to -1 and miss the test for the last call.
        if (times == 0) finish();
    }

    void advance(Millis now) override {
        if (interval_ <= 0ms) return fire(now);
        while (active() && start_ + interval_ <= now + kTimeTolerance) fire(start_ += interval_);
    }

private:
    void fire(Millis moment) {
        // Finished before the last call, so that the callback already finds the timer over.
        if (times_ != kForever && --times_ == 0) finish();
        scheduler_.call_at(moment, callback_);
    }

    Millis interval_;
    int times_;
    Callback callback_;
};

}  // namespace

Motion::Motion(Kind kind, std::string_view name, Scheduler& scheduler)
    : Binding(kind, std::string(name)),
      created(scheduler.engine_.now()),
      scheduler_(scheduler),
      start_(created - scheduler.lateness_) {}

Chain::Chain(std::string_view name, Scheduler& scheduler, Node* target)
    : Motion(Kind::tween, name, scheduler), target_(target), has_target_(target != nullptr) {}

void Chain::advance(Millis now) {
    std::optional<Millis> last_return;
    while (active()) {
        if (current_ == steps_.size() || (has_target_ && !target_)) return finish();
        Step& step = steps_[current_];
        // Starting values are read only when a step is reached, since the steps before it may move
        // the same values.
        if (!std::exchange(begun_, true)) begin(step);
        if (start_ + step.time > now + kTimeTolerance) return show(step, eased(step.ease, (now - start_) / step.time));

        for (const Track& track : step.tracks) *track.value = track.to;
        if (step.apply) step.apply(1);
        // Leaving first sets `start_` to the step's end, which is the moment when its call was
        // due.
        const bool returned = leave(step);
        scheduler_.call_at(start_, step.call);
        // A loop that takes no time gets one pass a tick.
        if (returned && std::exchange(last_return, start_) == start_) return;
    }
}

// Follows the course of `advance` without changing the chain: only the tracked values are written,
// and neither `apply` nor `call` runs. Steps not yet begun take their start from the values as the
// steps before left them. Repeats are not played.
void Chain::foresee(Millis moment) const {
    Millis start = start_;
    for (std::size_t i = current_; i < steps_.size() && (!has_target_ || target_); ++i) {
        const Step& step = steps_[i];
        const bool begun = i == current_ && begun_;
        const bool over = start + step.time <= moment + kTimeTolerance;
        const double share = over ? 1 : eased(step.ease, (moment - start) / step.time);
        for (const Track& track : step.tracks) {
            using Course = Track::Course;
            const double from = begun || track.course == Course::between ? track.from : *track.value;
            const double goal = begun ? track.to : track.course == Course::by ? from + track.given : track.given;
            *track.value = from + (goal - from) * share;
        }
        if (!over) return;
        start += step.time;
    }
}

Millis Chain::first_pass_end() const {
    Millis end = start_;
    for (std::size_t i = current_; i < steps_.size(); ++i) end += steps_[i].time;
    return end;
}

void Chain::add_values(std::vector<double*>& values) const {
    for (std::size_t i = current_; i < steps_.size(); ++i) {
        for (const Track& track : steps_[i].tracks) values.push_back(track.value);
    }
}

void Chain::begin(Step& step) {
    for (Track& track : step.tracks) {
        if (track.course != Track::Course::between) track.from = *track.value;
        // A `by` track of 5 that starts at 10 aims for 15, and for 20 on the next pass if nothing
        // else moves the value.
        track.to = track.course == Track::Course::by ? track.from + track.given : track.given;
    }
}

void Chain::show(const Step& step, double share) {
    for (const Track& track : step.tracks) *track.value = track.from + (track.to - track.from) * share;
    if (step.apply) step.apply(share);
}

bool Chain::leave(Step& step) {
    start_ += step.time;
    begun_ = false;
    // A repeat goes back to the chain's first step, not to this one. With `passes` at 3 it goes
    // back twice and moves on the third time.
    if (step.passes == kForever || ++step.passes_done < step.passes) {
        current_ = 0;
        return true;
    }
    // Counts afresh in case a later step sends the chain back through this one.
    step.passes_done = 0;
    if (++current_ == steps_.size()) finish();
    return false;
}

std::shared_ptr<Chain> Scheduler::add_chain(std::string_view name, Node* target) {
    auto chain = std::make_shared<Chain>(name, *this, target);
    motions_.add(chain);
    return chain;
}

std::shared_ptr<Motion> Scheduler::add_timer(std::string_view name, Millis interval, int times, Callback callback) {
    auto timer = std::make_shared<Timer>(name, *this, interval, times, std::move(callback));
    motions_.add(timer);
    return timer;
}

void Scheduler::tick() {
    const Millis now = engine_.now();
    motions_.walk([&](Motion& motion) {
        // A motion made on this tick waits for the next, even if the walk comes to it.
        if (motion.created == now) return;
        engine_.dispatch(motion.name, [&] { motion.advance(now); });
        // Reset even after an exception, which `dispatch` catches, or motions made later would be
        // dated back too.
        lateness_ = {};
    });
}

Millis Scheduler::foresee(Millis longest, const std::function<void()>& look) {
    const Millis now = engine_.now();
    std::vector<const Chain*> opening;
    std::vector<double*> values;
    Millis end = now;
    motions_.walk([&](const Motion& motion) {
        if (motion.kind != Binding::Kind::tween || motion.created != now) return;
        const auto& chain = static_cast<const Chain&>(motion);
        opening.push_back(&chain);
        chain.add_values(values);
        end = std::max(end, chain.first_pass_end());
    });
    std::vector<double> were;
    // All are read before any is written, so a value listed twice is put back correctly.
    for (const double* value : values) were.push_back(*value);
    end = std::min(end, now + longest);
    for (int tick = 0;; ++tick) {
        // If the end is 40 ms away, it looks at 0, 16.7, 33.3 and 40 ms; there is at least one
        // look.
        const Millis moment = std::min(end, now + kTick * tick);
        for (const Chain* chain : opening) chain->foresee(moment);
        look();
        for (std::size_t i = 0; i < values.size(); ++i) *values[i] = were[i];
        if (moment >= end) return end;
    }
}

void Scheduler::call_at(Millis moment, const Callback& callback) {
    if (!callback) return;
    lateness_ = std::clamp(engine_.now() - moment, Millis{}, kTick);
    callback();
}

int Scheduler::count(Binding::Kind kind) const {
    int count = 0;
    motions_.walk([&](const Motion& motion) { count += motion.kind == kind; });
    return count;
}

}  // namespace nuffo
