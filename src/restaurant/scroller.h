#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;

// Moves the restaurant's world sideways, under the player's finger or when asked to.
class Scroller : public GameObject {
public:
    Scroller(Group& parent, HubGame& hub);

    // While false, drags are left to whatever lies beneath.
    bool enabled = true;

    // The layer that moves, and that takes the drags.
    Group& strip() const { return strip_; }
    // The strip's x: 0 shows the world's left end, and it falls as the view moves right.
    double offset() const { return strip_.position.x; }
    void set_offset(double offset) { strip_.position.x = offset; }
    // The world x in the middle of the screen.
    double centre() const { return screen().width() / 2 - offset(); }

    // Each brings a world x to the middle of the screen, or as near as the world's ends allow.
    void jump_to(double world_x) { set_offset(offset_for(world_x)); }
    Tween slide_to(double world_x, Millis time = 500ms, Ease ease = Ease::in_sine);
    // A short way quickly; a long way with a swing past the table and back.
    void show_table(int table);
    void cancel_set_position();

    // The slow pan between black bars with which the game reopens; the buttons stay hidden until it is over.
    void play_enter_cinematics(double world_x);
    void cancel_enter_cinematics();

private:
    struct Grab {
        double offset = 0;  // of the finger from the strip
        double finger_x = 0;
        Millis time{};
        double travel = 0;  // positive to the left
    };

    bool touch(const Touch& touch);
    void fling(Millis duration);
    Tween glide(std::string_view name, double offset, Millis time, Ease ease);
    void end_cinematics();
    double clamped(double offset) const;
    double offset_for(double world_x) const { return clamped(screen().width() / 2 - world_x); }

    HubGame& hub_;
    Group& strip_ = add_group();
    Weak<Group> black_bars_;
    Grab grab_;
};

}  // namespace nuffo
