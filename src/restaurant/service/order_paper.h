#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;

// An order on the to-do list: the food, and the clock that counts its time down. The paper vanishes when that is up.
class OrderPaper : public GameObject {
public:
    OrderPaper(Group& parent, HubGame& hub, const OrderRecord& order);
};

}  // namespace nuffo
