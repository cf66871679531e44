#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Chef;
class DishShelf;
class HubGame;

// The bar, with the chef behind it and the till and the finished dishes on it.
class MainCounter : public GameObject {
public:
    MainCounter(Group& parent, HubGame& hub, Vec2 at);

    Chef& chef() const { return *chef_; }
    DishShelf& shelf() const { return *shelf_; }

private:
    void add_pencil();

    Chef* chef_ = nullptr;
    DishShelf* shelf_ = nullptr;
};

}  // namespace nuffo
