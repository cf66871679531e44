#pragma once

#include "support/cook.h"

// The moves that cook each food, from the tap on a variant to the last touch that the game needs.

namespace nuffo {

void cook_tea(Game& game);
void cook_smoothie(Game& game);
void cook_wrap(Game& game);  // tacos and sushi
void cook_spaghetti(Game& game);
void cook_fries(Game& game);
void cook_bbq(Game& game);
void cook_coffee(Game& game);
void cook_burgers(Game& game);
void cook_pizza(Game& game);
void cook_icecream(Game& game);
void cook_muffins(Game& game);
void cook_pancakes(Game& game);
void cook_seafood(Game& game);
void cook_cakes(Game& game);

}  // namespace nuffo
