#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Hud;
class OrdersMenu;
class Restaurant;
class Scroller;
class Takings;

// One visit to the restaurant: the scrolling world, what lies over it, and the way from each part to the others.
// The tables and the orders are not here; every part works on those of the save state.
class HubGame : public GameObject {
public:
    explicit HubGame(Group& parent);

    // The time that every guest seated during this visit allows for an order, in order-clock units.
    const int order_time = random().integer(60, 120);
    // A dish has come in from a cooking scene.
    bool dish_dropped_in = false;

    // The layers, back to front, all in screen coordinates.
    Group& back = add_group();
    Group& middle = add_group();  // icons and coins in flight
    Group& front = add_group();   // serving trays
    Group& quick_icons = add_group();
    Group& ui = add_group();
    Group& above_ui = add_group();

    Scroller& scroller() const { return scroller_; }
    Restaurant& world() const { return world_; }
    OrdersMenu& orders_menu() const { return orders_menu_; }
    Hud& hud() const { return hud_; }
    Takings& takings() const { return takings_; }

    // Saves the game with the meals and the scroll position as they are now.
    void save_data();

private:
    void on_destroy() override;

    bool built_ = false;
    bool save_owed_ = false;
    Scroller& scroller_;
    Restaurant& world_;
    OrdersMenu& orders_menu_;
    Hud& hud_;
    Takings& takings_;
};

}  // namespace nuffo
