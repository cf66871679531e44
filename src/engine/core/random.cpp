/*
 * Turns one 64-bit state, which moves on with each draw, into whole numbers and fractions; the
 * same seed and order of calls repeat the same results.
 */
#include "engine/core/random.h"

namespace nuffo {

// The SplitMix64 generator.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::integer(int lowest, int highest) {
    // Uses up no draw, so later numbers are unaffected.
    if (highest <= lowest) return lowest;
    // Widened first, since the full int range has 2^32 choices. For 1 to 6 there are 6, and a
    // remainder of 0 to 5 is added to 1.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % choices));
}

// The top 53 bits fit a double exactly and scale to a share from 0 to just below 1.
double Random::real(double from, double to) { return from + (to - from) * static_cast<double>(next() >> 11) * 0x1p-53; }

}  // namespace nuffo
