#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class CookedDish;
class HubGame;

// The finished dishes, waiting on the counter. One that has just been cooked drops in from above; touching one
// brings its guest's tray.
class DishShelf : public GameObject {
public:
    DishShelf(Group& parent, HubGame& hub);

    // Shows the dish of every finished order.
    void compare_with_orders_array();

private:
    CookedDish& add_dish(const OrderRecord& order, std::size_t slot);
    void drop_in(CookedDish& dish);
    void on_dish_touch(CookedDish& dish, double size, const OrderRecord& order);

    HubGame& hub_;
};

}  // namespace nuffo
