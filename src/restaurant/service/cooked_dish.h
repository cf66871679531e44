#pragma once

#include <vector>

#include "engine/display/picture.h"
#include "foundation/ids.h"

namespace nuffo {

// A cooked dish: the picture that the player decorated or, when that file is gone, the plain one of the food.
class CookedDish : public Picture {
public:
    // The scale at which a dish lands on a table.
    static constexpr double kServedScale = 0.28;

    // It starts at the size it has on a table or on the counter.
    CookedDish(Group& parent, CharacterId guest, OrderId order, Vec2 at);

    bool is_decorated() const;
    // Four of its colours, for the crumbs.
    std::vector<Color> sample_colors() const;
};

}  // namespace nuffo
