#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {

class Fireplace;
class Sink;

inline constexpr Vec2 kPaintDeskAt{2686, 36.1};

// Builders of the parts of the service that stand among the props; each is called at its place in the order.
struct Fixtures {
    std::function<void()> counter;
    std::function<void(Vec2 at)> decorations_bowl;
    std::function<void()> stickerboard;
};

// The props that the rest of the restaurant talks to.
struct Furnishings {
    Fireplace& fireplace;
    Sink& sink;
};

// Puts every prop into the world, whose backdrops are there already.
Furnishings furnish(PropHost& world, const Fixtures& fixtures);

// Builds the piece of furniture that a slot (1 to 4) holds once it is unlocked.
Node& make_furniture_piece(int slot, Group& front);
Node& make_cashier(Group& group, Vec2 at);

}  // namespace nuffo
