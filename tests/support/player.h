#pragma once

#include "support/game.h"

namespace nuffo {

// The waiter and the cook in one, who can take up the game wherever it stands. Each step throws at a dead end.

// Closes whatever is open, plays any ceremony, and returns in the restaurant with nothing in the way.
void return_to_restaurant(Game& game);

// Takes one guest the rest of the way from the order to the wiped table, and returns what was eaten.
OrderId serve_a_meal(Game& game);

// Every seat taken by a guest who has yet to order.
Session full_house(int unlocked_levels);

}  // namespace nuffo
