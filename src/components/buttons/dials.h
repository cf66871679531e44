#pragma once

#include "components/buttons/round_button.h"

namespace nuffo {

// A round button with a number, whose base fills from the bottom as points come in.
class Dial : public RoundButton {
public:
    // Runs inside `add_points`, whenever that leaves the dial full.
    Callback progress_full_callback;

    double progress() const { return progress_; }

protected:
    struct Kind {
        TouchBehaviour behaviour;
        double rise_per_point;
        double full_at;
    };

    Dial(Group& parent, const Params& params, const Kind& kind, int number);

    // A hundred points or more fill it exactly; fewer may take it beyond.
    double progress_after(double points) const;
    bool is_full(double progress) const { return progress >= kind_.full_at; }
    void fill_to(double progress, bool instant, Callback on_filled = {});
    void report_if_full();

private:
    Kind kind_;
    double progress_ = 0;
    Group& fill_group_ = front_.add_group();
    Picture& fill_;
};

// The restaurant's dial: the way to the next level, kept in the save state's `current_progress`.
class PresentButton : public Dial {
public:
    // Less than 100, because equal shares of 100 may add up to a hair less.
    static constexpr double kFullAt = 99;

    PresentButton(Group& parent, const Params& params);

    // Stores the progress, which the caller then saves.
    void add_points(double points);
    // Whether these points would fill the dial.
    bool add_speculation_points(double points) const { return is_full(progress_after(points)); }
    void bounce_hint() { wobble(); }

private:
    bool at_last_level() const { return game_data().unlocked_levels >= kLastLevel; }

    Group& shine_;
};

// The dial on a node of the level map. A drag that leaves it goes to `moved_off_callback`.
class MapLevelIndicator : public Dial {
public:
    MapLevelIndicator(Group& parent, Vec2 at, int id);

    void add_points(double points, bool instant = false);
};

}  // namespace nuffo
