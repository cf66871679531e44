#pragma once

#include "engine/display/group.h"

namespace nuffo {

// A bud or a green fruit that watering opens or ripens. It grows about its origin, where it meets its plant.
class Bud : public Group {
public:
    struct Params {
        int look = 1;  // the number in its pictures' names
        Vec2 at{};
        Vec2 stalk = kBottomCentre;  // the point of the pictures that lies on the origin
        bool grown = false;
    };

    Bud(Group& parent, const Params& params);

    // Swells and bursts open; `slowness` stretches the time.
    void grow(double slowness);

private:
    Picture& closed_;
    Picture& opened_;
};

}  // namespace nuffo
