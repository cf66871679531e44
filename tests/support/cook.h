#pragma once

#include "support/game.h"

// A player in the kitchen, who has only eyes and a finger. Each step throws when what it waits for never comes.

namespace nuffo {

// A saved game in which one guest waits for this dish, as order 1.
Session session_with_order(OrderId dish, CharacterId guest = {3});
// Goes straight to the kitchen for order 1, as a tap on its paper would.
void enter_kitchen(Game& game, Food food);

// Waits for the options shelf, taps the variant, and returns at once.
void pick_variant(Game& game, OrderId dish);
// Makes the game's moves, from the pick until the bell listens.
void follow_recipe(Game& game, Food food);
// Waits until the finished dish can be decorated and rung for.
void wait_for_bell(Game& game);
// The centre of the dish picture, on the screen.
Vec2 dish_centre(Game& game);
// Drags a decoration that is in sight on the shelf to a place measured from `dish_centre`.
void decorate(Game& game, int decoration, Vec2 from_centre);
// Rings, and waits for the popup.
void ring_bell(Game& game);
// Takes the popup's way back to the restaurant.
void leave_kitchen(Game& game);
// Closes the maker's own advert, if one covers the screen, with its cross.
void close_advert(Game& game);

// All of it, in a kitchen that has just opened: the dish gets a spoon and is handed over.
void cook(Game& game, OrderId dish);

// For recipes: waits until a sound has been heard that often.
void wait_for_sound(Game& game, std::string_view sound, int times = 1, Millis patience = 30s);
// For recipes: taps a blinking button the next time that its unlit picture shows.
void press_button(Game& game, std::string_view unlit_picture);
// For recipes: drags the foremost picture of that name by its centre.
void carry(Game& game, std::string_view picture, Vec2 to);

}  // namespace nuffo
