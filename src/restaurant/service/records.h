#pragma once

#include <algorithm>

#include "foundation/session.h"

namespace nuffo {

// Still to be cooked, with time on its clock.
inline bool is_live(const OrderRecord& order) { return order.remaining_time > 0 && !order.finished; }

inline bool any_guest_at(const GameData& game, int table, bool (*test)(const SeatRecord&)) {
    return std::ranges::any_of(game.tables_array.at(table - 1).characters,
                               [test](const std::optional<SeatRecord>& guest) { return guest && test(*guest); });
}

}  // namespace nuffo
