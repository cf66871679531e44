#pragma once

#include <optional>
#include <string>

#include "foundation/game_object.h"

namespace nuffo {

// The wobbles that show what to take next: a long rest, then a short shiver around `scale`.
BounceSteps grab_hint(double scale = 1);
BounceSteps gentle_hint(double scale = 1);

// How a piece comes down. From above it bounces and makes its sound; from below it slides up in silence.
struct Landing {
    std::string_view sound{};
    Ease from_below = Ease::out_sine;
    bool always_bounces = false;
    // A scale that it reaches along with its sideways move, or with its fall.
    std::optional<double> scale_with_x{};
    std::optional<double> scale_with_y{};
};

// Something that the player drags: a group of pictures that stays under the finger where it was grabbed, while the
// chef's eyes follow it. A release disables it, and `on_release` decides where it goes.
class Piece : public GameObject {
public:
    struct Params {
        std::string picture{};  // more can be added, as to any group
        Vec2 size{};
        Vec2 at{};
        Group* held_in = nullptr;  // the layer that it moves to when it is grabbed
    };

    // How a hop-back begins: this far above its home, up to `sway` to either side, with a sound at the top.
    struct Leap {
        double height = 60;
        int sway = 15;
        std::string_view sound{};
    };

    static constexpr Millis kFlyBackTime = 800ms / 3.0;

    Piece(Group& parent, const Params& params);

    // The one that its `Params` named.
    Picture& picture() const { return *picture_; }

    Callback on_grab;
    Callback on_move;
    Callback on_release;

    double held_scale = 1;  // what a grab sets its scale to
    bool watched = true;    // by the chef
    // The focus and the chef's eyes stay with it after the release, until `let_go`.
    bool lingers = false;
    // Where it flies back to, if not to where it was last grabbed.
    std::optional<Vec2> fixed_home;
    Leap leap;

    void enable();
    // Wobbles until it is grabbed.
    void hint(const BounceSteps& steps = grab_hint());
    // Both: the next step is to drag this piece.
    void offer(const BounceSteps& steps = grab_hint());
    // Starts a drag with a finger that came down elsewhere.
    void grab(const Touch& touch);
    void let_go();

    Vec2 home() const { return fixed_home.value_or(grabbed_at_); }
    // Whether its centre is strictly inside a zone, which is given in its parent's coordinates.
    bool is_in(const Rect& zone) const { return point_in_rect(position, zone); }
    // To be called on every move: springs to one scale on entering the zone and to the other on leaving it.
    void scale_over(const Rect& zone, double inside, double outside);
    // Tells `scale_over` that the drag begins inside the zone, so that even the first move can leave it.
    void start_in_zone() { over_zone_ = true; }
    // Puts its double on a dish that shares the station's origin where the piece lies now, over those before it.
    void mirror_in(Node& copy) const;

    // Settles on the place that accepts it.
    void glide_to(Vec2 seat, const Landing& landing, Callback on_arrival = {});
    // Returns home after a wrong drop, and takes touches again.
    void fly_back(const Landing& landing, Callback on_arrival = {});
    // The same by way of a hop above its home, at whose top it moves into `layer`: over a pan's rim.
    void hop_back(Group& layer, Landing landing, Callback on_arrival = {});
    // Sideways in `time` and up or down in twice that: the move that the three above are made of.
    void settle(Vec2 target, Millis time, const Landing& landing, Callback on_arrival = {});

private:
    void touch(const Touch& touch);
    void release();

    Weak<Picture> picture_;
    Group* held_in_;
    Vec2 grab_offset_;
    Vec2 grabbed_at_;
    bool held_ = false;
    bool over_zone_ = false;
};

}  // namespace nuffo
