#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// The picture of the VIP deck at the end of the path. A tap only clicks.
class VipDeckItem : public GameObject {
public:
    // A drag from it is handed to `scroller`.
    VipDeckItem(Group& parent, Vec2 at, Node& scroller);

    void tap();

private:
    void touch(const Touch& touch);

    Node& scroller_;
    bool pressed_ = false;
};

}  // namespace nuffo
