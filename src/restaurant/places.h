#pragma once

#include <array>

#include "foundation/ids.h"

namespace nuffo {

// World x runs from 0 to this; world y 0 is the middle of the screen.
inline constexpr double kWorldWidth = 5135;
// The world x that is centred to show the counter.
inline constexpr double kCounterViewX = 3050;

inline constexpr int kVipTableType = 6;

struct TablePlace {
    double x;
    int type;  // its look, 1 to 6
};

// Three tables in the dining room, two on the terrace and two on the deck.
constexpr TablePlace table_place(int table) {
    constexpr std::array<TablePlace, kTableCount> kPlaces{
        {{3700, 2}, {2490, 3}, {1985, 1}, {951, 5}, {358, 4}, {4345, kVipTableType}, {4809, kVipTableType}}};
    return kPlaces.at(table - 1);
}

}  // namespace nuffo
