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
// For recipes: holds a vessel over the cup until the cup is full and its stars have come, and then lets go. The shots
// are taken after `flowing` and once it is full.
void pour_until_full(Game& game, std::string_view vessel, Vec2 over, Millis flowing, const std::string& pouring_shot,
                     const std::string& full_shot);
// For recipes: lifts what has cooked out of its pot to `to` in a second, with a shot just before it is let go.
void lift_out(Game& game, std::string_view cooked, Vec2 to, const std::string& lifted_shot);

}  // namespace nuffo
