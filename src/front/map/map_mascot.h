#pragma once

#include "front/map/map_figure.h"

namespace nuffo {

// Nuffo, who stands on the player's level and hops when he is tapped.
class MapMascot : public GameObject {
public:
    explicit MapMascot(Group& parent);

    // His happy jump to another place, which takes a second.
    void jump_to(Vec2 place, Callback on_landed);

private:
    void listen();
    void set_happy(bool happy);

    MapFigure& normal_;
    Picture& happy_;
};

}  // namespace nuffo
