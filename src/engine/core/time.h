#pragma once

#include <chrono>

namespace nuffo {

using namespace std::chrono_literals;

// A span of game time; `200ms` and `1.5s` convert to it.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int kTicksPerSecond = 60;
inline constexpr Millis kTick{1000.0 / kTicksPerSecond};
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// Sums of ticks are inexact; a moment this close counts as reached.
inline constexpr Millis kTimeTolerance{1e-4};

}  // namespace nuffo
