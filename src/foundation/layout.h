#pragma once

#include "engine/display/node.h"

namespace nuffo {

// How far notches reach into the screen from its left or right side.
double get_safe_offset(const Engine& engine);
// The same for its top or bottom.
double get_safe_offset_portrait(const Engine& engine);
double get_safe_width(Engine& engine);

// Where a cooking scene has its exit and next buttons.
Vec2 next_button_pos(Engine& engine);

// Each scales a node down evenly, if it is larger than the limit.
void set_max_width(Node& node, double limit);
void set_max_height(Node& node, double limit);

// How far a node would have to move down to clear the advert banner, when its top counts as `offset_y` lower than
// it is. 0 while no banner is up.
double banner_overlap(const Node& node, double offset_y = 0);
// Moves a dragged or jumping node down by that much.
void check_object_position(Node& node, double offset_y = 0);

}  // namespace nuffo
