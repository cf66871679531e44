#pragma once

#include <string_view>
#include <vector>

#include "engine/liquid/liquid.h"

namespace nuffo {

// What poured liquid runs along: the outline of a cup ("fg1" to "fg5"), of the smoothie's glass ("mg2_glass") or of
// a plant ("plant_1", "plant_2"), around the centre of its picture. Throws for any other name.
std::vector<Polygon> cup_bounds(std::string_view name, double scale = 1);

}  // namespace nuffo
