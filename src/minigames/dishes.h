#pragma once

#include "minigames/frame/frame_settings.h"

// The fifteen games, each in the file of its name.

namespace nuffo {

NewGame new_tea;
NewGame new_smoothie;
NewGame new_tacos;
NewGame new_spaghetti;
NewGame new_fries;
NewGame new_bbq;
NewGame new_coffee;
NewGame new_burgers;
NewGame new_pizza;
NewGame new_sushi;
NewGame new_icecream;
NewGame new_muffins;
NewGame new_pancakes;
NewGame new_seafood;
NewGame new_cakes;

}  // namespace nuffo
