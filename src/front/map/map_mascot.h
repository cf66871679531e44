#pragma once

#include "front/map/map_figure.h"

namespace nuffo {

// Nuffo, who stands on the player's level and hops when he is tapped.
class MapMascot : public GameObject {
public:
    // While he hops, a touch on him goes to `scroller`.
    MapMascot(Group& parent, Node& scroller);

    // His happy jump to another place, which takes a second.
    void jump_to(Vec2 place, Callback on_landed);

private:
    void touch(const Touch& touch);
    void set_happy(bool happy);

    Node& scroller_;
    MapFigure& normal_;
    Picture& happy_;
    bool hopping_ = false;
};

}  // namespace nuffo
