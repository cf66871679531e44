#pragma once

#include "foundation/context.h"

// What a kitchen leaves behind for the restaurant. Order ids count from 1, and may name no order at all.

namespace nuffo {

class DishPicture;

// Marks the order as finished and its guest as having something to be served. Returns that guest's seat id, or
// nothing when there is no such order. It does not write the save file.
std::optional<CharacterId> finish_order(GameData& game, int order_id);

// Writes the dish picture, finishes the order and saves the game. Without an order there is only the picture,
// under the first seat's name.
void save_success(DishPicture& picture, int order_id);

}  // namespace nuffo
