#pragma once

#include "engine/display/node.h"

namespace nuffo {

// The measures of a hop; the usual one lands 900 ms after it starts.
struct PropHop {
    Vec2 squash{1.2, 0.8};
    double rise = 30;
    Millis hang{};  // at the top
    Millis fall = 500ms;
    Ease landing = Ease::out_bounce;
};

// Squashes the piece about its anchor, throws it up and lets it fall, while its shadow shrinks and grows again.
// The chain that is returned ends with the landing.
Tween hop(Node& piece, Node* shadow = nullptr, const PropHop& style = {});
bool is_hopping(const Node& piece);

// The squeeze of a piece under the finger: it gives way about its anchor, and springs back by itself.
void press_squash(Node& piece, Millis time = 200ms);
// Cuts the squeeze short.
void release_squash(Node& piece);

// A brief dip in size that acknowledges a touch.
void nudge(Node& piece, Millis step);

}  // namespace nuffo
