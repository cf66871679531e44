#pragma once

#include "restaurant/props/kit/prop.h"

namespace nuffo {

// The props that nothing needs to talk to once they are built. Each lives in the file of its name, and layout.cpp
// says where it stands. Those marked "scenery" take no touches when their site says `no_touch`.

// The garden and the terrace.
Node& new_entrance_tree(const Site& site);  // scenery
Node& new_lantern(const Site& site);
Node& new_decorative_lights(const Site& site);
Node& new_flower_garden(const Site& site);  // its tree is scenery
Node& new_pub_board(const Site& site);
Node& new_booktable(const Site& site);
Node& new_flag(const Site& site);

// The dining room.
enum class BushKind { orange_tree, flowers };
enum class PaintingKind { fruit, landscape, ice_cream };
enum class ShelfKind { wine, peppers, condiments, radio };
Node& new_doormat(const Site& site);
Node& new_potted_bush(const Site& site, BushKind kind);
Node& new_wall_light(const Site& site);
Node& new_wall_shelf(const Site& site, ShelfKind kind);
Node& new_radio(const Site& site);
Node& new_vegetable_garden(const Site& site);  // its plants are scenery
Node& new_aquarium(const Site& site);
Node& new_painting(const Site& site, PaintingKind kind);  // scenery
Node& new_paint_desk(const Site& site);
Node& new_round_table(const Site& site);
Node& new_cupboard(const Site& site);
Node& new_color_pencil_desk(const Site& site);
Node& new_lamp_desk(const Site& site);

// The kitchen.
Node& new_glassbar(const Site& site);  // scenery
Node& new_cutlery(const Site& site);   // scenery
Node& new_barbooks(const Site& site);  // scenery
Node& new_floursack(const Site& site);
Node& new_cashier(const Site& site);

// The beach and the VIP deck.
enum class ShellKind { scallop, starfish, snail, whelk, cockle };
Node& new_shell(const Site& site, ShellKind kind);
Node& new_rock_plant(const Site& site);  // scenery
Node& new_deck_decorative_lights(const Site& site);
Node& new_deck_lamp(const Site& site);  // scenery
Node& new_deck_flowers(const Site& site);
Node& new_chocolate_fondue(const Site& site);
Node& new_candle_table(const Site& site);
Node& new_candle_plate(const Site& site);
Node& new_palm_tree(const Site& site);
Node& new_outside_counter(const Site& site);
Node& new_waves(const Site& site);
Node& new_yacht(const Site& site);

// Furniture that is won by reaching a level.
Node& new_balloons_group(const Site& site);
Node& new_paint_items(const Site& site);
Node& new_mole(const Site& site);
Node& new_scent(const Site& site);

}  // namespace nuffo
