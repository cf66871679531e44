#pragma once

#include "components/buttons/dials.h"
#include "components/buttons/icon_buttons.h"
#include "components/buttons/todo_button.h"

namespace nuffo {

class HubGame;

// The buttons over the restaurant, and what they do.
class Hud : public GameObject {
    // A button's place: a row on one side in the vertical layout, a column counted from the right in the other.
    struct Slot {
        bool on_right;
        int row;
        std::optional<int> column;  // none: the left corner
    };

    RoundButton::Params button(const Slot& slot, Callback action) const;
    Vec2 place(const Slot& slot) const;

    HubGame& hub_;
    Group& crosspromo_ = add_group();

public:
    Hud(Group& parent, HubGame& hub);

    HomeButton& home_btn;
    PresentButton& present_btn;
    TodoButton& todo_btn;
    ChefButton& chef_btn;
    OrdersCloud& cloud_btn;

    // Slides the to-do list away, unless it is away or on its way.
    void put_todo_away();

private:
    void toggle_todo();
    void close_todo();
    void show_right_corner(bool shown);
    std::vector<int> waiting_tables() const;
    void scroll_to_new_order();

    std::size_t hint_index_ = 0;
    int ticks_ = 0;
};

}  // namespace nuffo
