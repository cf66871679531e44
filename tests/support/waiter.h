#pragma once

#include "support/game.h"

namespace nuffo {

// A player in the restaurant, who has only eyes and a finger. Each step throws when what it waits for never comes.

// Goes straight to the restaurant, and gets past the tutorial or the opening pan.
void open_restaurant(Game& game);
// The same for a restaurant that is being entered.
void skip_intro(Game& game);

// The world x in the middle of the screen.
double view_centre(Game& game);
// Where a point of the world, or of a guest's table, is on the screen.
Vec2 world_point(Game& game, Vec2 in_world);
Vec2 table_point(Game& game, CharacterId guest, Vec2 on_table);
// The picture of that name that shows on a guest's side of the table, or in the air above it.
std::optional<Shown> seen_at(Game& game, CharacterId guest, std::string_view name);

// Drags the world, without a glide, until this is in the middle of the screen or the world ends.
void scroll_to(Game& game, double world_x);
void scroll_to_table(Game& game, int table);

// The guests who have not ordered yet, by the save file.
std::vector<CharacterId> waiting_guests(Game& game);

// Each of these goes to the guest's table first.
// Returns what was ordered.
OrderId take_order(Game& game, CharacterId guest);
// Taps the bubble that says the dish is ready, and waits for the tray to come to rest.
void fetch_tray(Game& game, CharacterId guest);
// Fetches the tray and lets go of the dish; returns when the guest has begun to eat.
void serve(Game& game, CharacterId guest);
// Waits for the meal to end and taps the payment; returns at once.
void tap_payment(Game& game, CharacterId guest);
// The same, but returns when the payment has landed, perhaps on the level map.
void collect(Game& game, CharacterId guest);
void wipe(Game& game, CharacterId guest);

// Opens the to-do list and taps the paper of that dish; returns in its kitchen.
void open_paper(Game& game, OrderId dish);

}  // namespace nuffo
