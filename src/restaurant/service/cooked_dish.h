#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/display/picture.h"
#include "foundation/ids.h"

namespace nuffo {

// A cooked dish: the picture that the player decorated or, when that file is gone or cannot be drawn, the plain one
// of the food.
class CookedDish : public Picture {
public:
    // The scale at which a dish lands on a table.
    static constexpr double kServedScale = 0.28;

    // It starts at the size it has on a table or on the counter.
    CookedDish(Group& parent, CharacterId guest, OrderId order, Vec2 at);

    bool is_decorated() const;
    // Takes four of its colours, as it is drawn, for the crumbs. They arrive on a later tick.
    void take_colors();
    // Empty until they have arrived.
    std::span<const Color> colors() const { return colors_; }

private:
    struct Look {
        std::shared_ptr<Texture> picture;
        bool decorated;
    };
    static Look look_of(Engine& engine, CharacterId guest, OrderId order);
    CookedDish(Group& parent, Look look, Vec2 at);

    std::shared_ptr<Texture> picture_;
    std::vector<Color> colors_;
};

}  // namespace nuffo
