#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/binding.h"
#include "engine/core/time.h"
#include "engine/core/weak.h"
#include "engine/motion/easing.h"

namespace nuffo {

class Engine;
class Node;
class Scheduler;

// A tween or timer. It first moves on the tick after the one that made it.
class Motion : public Binding {
public:
    Motion(Kind kind, std::string_view name, Scheduler& scheduler);

    virtual void advance(Millis now) = 0;

    const Millis created;

protected:
    Scheduler& scheduler_;
    Millis start_;  // of the running step or interval
};

// What a Tween handle builds and the scheduler runs.
class Chain : public Motion {
public:
    // One number on its way.
    struct Track {
        enum class Course { to, by, between };

        double* value;
        Course course;
        double given;  // the goal; for `by`, the change
        double from = 0;
        double to = 0;
    };
    struct Step {
        Millis time{};
        Ease ease = Ease::linear;
        std::vector<Track> tracks{};
        std::function<void(double)> apply{};
        Callback call{};
        int passes = 1;  // other than 1: go back to the first step until this many are done
        int passes_done = 0;
    };

    Chain(std::string_view name, Scheduler& scheduler, Node* target);

    // Null for a chain without one.
    Node* target() const { return target_.get(); }
    void add(Step step) { steps_.push_back(std::move(step)); }
    void advance(Millis now) override;
    // Puts the numbers that it moves where its first pass has them at `moment`, and calls nothing.
    void foresee(Millis moment) const;
    // When its first pass is over.
    Millis first_pass_end() const;
    // Every number that it moves.
    void add_values(std::vector<double*>& values) const;

private:
    void begin(Step& step);
    static void show(const Step& step, double share);
    // Returns whether the chain went back to its first step.
    bool leave(Step& step);

    Weak<Node> target_;
    bool has_target_;
    std::deque<Step> steps_;  // a callback may add to it while a step is in use
    std::size_t current_ = 0;
    bool begun_ = false;
};

// Runs every tween and timer, in the order of their creation.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    std::shared_ptr<Chain> add_chain(std::string_view name, Node* target);
    std::shared_ptr<Motion> add_timer(std::string_view name, Millis interval, int times, Callback callback);

    void tick();
    void sweep() { motions_.sweep(); }
    // Calls `look` with what the tweens started at this moment move where they will have it at each tick from now on,
    // for no longer than `longest`, and puts it back after each. Says when the last of them ends its first pass.
    Millis foresee(Millis longest, const std::function<void()>& look);
    int count(Binding::Kind kind) const;

    // Runs a callback that was due at `moment`; what it starts counts its time from then.
    void call_at(Millis moment, const Callback& callback);

private:
    friend class Motion;

    Engine& engine_;
    BindingList<Motion> motions_;
    Millis lateness_{};  // of the running callback
};

}  // namespace nuffo
