#pragma once

#include <functional>

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;
class ScrollView;

// The to-do list: a paper for each order that is still to be cooked, the newest on top. It waits beyond the right
// edge of the screen, where its clocks run on. Orders are added and removed through it, so that it stays true.
class OrdersMenu : public GameObject {
public:
    static constexpr Millis kSlideOutTime = 250ms;
    static constexpr Millis kSlideAwayTime = 300ms;

    OrdersMenu(Group& parent, HubGame& hub);

    void add_order(OrderRecord order);
    // Returns whether there were any.
    bool remove_orders(const std::function<bool(const OrderRecord&)>& which);

    bool is_out() const { return position.x < parked_x(); }
    bool is_closing() const { return has_transition("slide_away"); }
    void slide_out();
    void slide_away();

private:
    double parked_x() const { return screen().right + 50; }
    void stop_sliding();
    void update_orders();
    void touch_paper(Group& paper, int number, const Touch& touch);
    const OrderRecord& order(int number) const { return game_data().taken_orders_array.at(number - 1); }

    HubGame& hub_;
    Weak<ScrollView> list_;
};

}  // namespace nuffo
