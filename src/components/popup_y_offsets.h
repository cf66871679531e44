#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "foundation/ids.h"
#include "platform/files.h"

namespace nuffo {

// Where the visible part of a food's plain picture lies, in the picture's own units.
struct FoodTrim {
    Rect visible;
    Vec2 source_size;

    // From the top of the food to the picture's bottom edge.
    double height_from_bottom() const { return source_size.y - visible.top; }
};

// Looks a dish up in the trim table that the build measures. Nothing for a dish that is not on the menu.
std::optional<FoodTrim> popup_y_offsets(const Folders& folders, OrderId dish);

}  // namespace nuffo
