#pragma once

#include "engine/display/node.h"

namespace nuffo {

// Squashes a node flat, lets `change` turn it into something else, and springs it back.
inline void unveil(Node& node, Callback change) {
    node.animate("unveil")
        .to({.scale_x = 1.5, .scale_y = 0.5}, 200ms, Ease::in_sine)
        .then(std::move(change))
        .to({.scale = 1}, 500ms, Ease::out_elastic);
}

inline bool is_unveiling(const Node& node) { return node.has_transition("unveil"); }

}  // namespace nuffo
