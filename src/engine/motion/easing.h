#pragma once

namespace nuffo {

enum class Ease {
    linear,
    in_sine,
    out_sine,
    in_out_sine,
    in_quad,
    out_quad,
    out_quart,
    out_circ,
    out_back,
    out_bounce,
    out_elastic,
};

// How far along a move is when the share `t` (0 to 1) of its time has passed.
double eased(Ease ease, double t);

}  // namespace nuffo
