#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// A bowl of the newest food decoration. It hops when touched, and glows on the visit after the level-up.
class DecorationsBowl : public GameObject {
public:
    DecorationsBowl(Group& parent, Vec2 at);
};

}  // namespace nuffo
