/*
 * Plays squashes, hops and dips as tweens on a node. The named ones can be cancelled or asked
 * about later, which restart and is_hopping rely on.
 */
#include "restaurant/props/kit/moves.h"

#include "foundation/ui_effects.h"

namespace nuffo {
namespace {

constexpr Millis kHopSquashTime = 200ms;
constexpr Millis kRiseTime = 200ms;

Tween restart(Node& piece, std::string_view name) {
    // Without this, a second press could leave two tweens driving the same scale.
    piece.cancel_transition(name);
    return piece.animate(name);
}

void spring_back(Tween squash) { squash.to({.scale = 1}, 800ms, Ease::out_elastic); }

}  // namespace

Tween hop(Node& piece, Node* shadow, const PropHop& style) {
    restart(piece, "stretch")
        .to({.scale_x = style.squash.x, .scale_y = style.squash.y}, kHopSquashTime, Ease::in_sine)
        .to({.scale = 1}, 500ms, Ease::out_elastic);
    if (shadow) {
        shadow->animate()
            .wait(kHopSquashTime)
            .to({.scale = 0.6}, kRiseTime, Ease::out_sine)
            .to({.scale = 1}, style.fall, style.landing);
    }
    // With the usual style, 200 ms of squash, 200 ms of rise, no hang and 500 ms of fall make 900
    // ms. The two steps are relative and opposite, so the piece ends at the height it started
    // from.
    return piece.animate("hop")
        .wait(kHopSquashTime)
        .by({.y = -style.rise}, kRiseTime, Ease::out_sine)
        .wait(style.hang)
        .by({.y = style.rise}, style.fall, style.landing);
}

bool is_hopping(const Node& piece) { return piece.has_transition("hop"); }

void press_squash(Node& piece, Millis time) {
    spring_back(restart(piece, "squash").to({.scale_x = 1.1, .scale_y = 0.9}, time, Ease::out_sine));
}

void release_squash(Node& piece) { spring_back(restart(piece, "squash")); }

void nudge(Node& piece, Millis step) { bounce(piece, {{step, 0.98}, {step, 1}}); }

}  // namespace nuffo
