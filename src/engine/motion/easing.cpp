/*
 * Turns the share of a move's time that has passed into the share of its way, with one formula for
 * each curve. `out_back` and `out_elastic` go past 1 before they settle, so callers can't count on
 * a result between 0 and 1.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace nuffo {
namespace {

constexpr double kPi = std::numbers::pi;

// One fall and three ever smaller hops, all on the same parabola.
double bounce(double t) {
    // 7.5625 is 2.75 squared, so neighbouring hops meet at 1: at t = 1 / 2.75 the second gives
    // 0.25 + 0.75.
    const auto hop = [t](double peak_time, double peak) { return 7.5625 * std::pow(t - peak_time / 2.75, 2) + peak; };
    if (t < 1 / 2.75) return hop(0, 0);
    if (t < 2 / 2.75) return hop(1.5, 0.75);
    if (t < 2.5 / 2.75) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    // Makes the end exact: the formula of `out_elastic` would give about 1.0005 here.
    if (t >= 1) return 1;
    constexpr double kOvershoot = 1.70158;
    constexpr double kElasticPeriod = 0.3;
    const double left = 1 - t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::in_sine: return 1 - std::cos(t * kPi / 2);
        case Ease::out_sine: return std::sin(t * kPi / 2);
        case Ease::in_out_sine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::in_quad: return t * t;
        case Ease::out_quad: return 1 - left * left;
        case Ease::out_quart: return 1 - left * left * left * left;
        case Ease::out_circ: return std::sqrt(1 - left * left);
        case Ease::out_back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::out_bounce: return bounce(t);
        case Ease::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod);
    }
    return t;
}

}  // namespace nuffo
