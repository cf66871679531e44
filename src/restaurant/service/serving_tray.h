#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Character;
class CookedDish;
class HubGame;
class Seat;

// Brings a cooked dish to its guest. Wherever the player lets go of the dish, it is served; a touch beside it puts
// the tray away.
class ServingTray : public GameObject {
public:
    ServingTray(Group& parent, HubGame& hub, Seat& seat);

private:
    void arrange_dish();
    // How far the dish has to move down the screen to clear an advert banner; `margin` keeps it further off.
    double banner_push(double margin) const;
    void touch_dish(const Touch& touch);
    void drag(const Touch& touch);
    void serve();
    void on_destroy() override;

    HubGame& hub_;
    Seat& seat_;
    Weak<Character> guest_;
    Shape& touch_catcher_ = add_touch_area({600, 600});
    Picture& tray_ = add_picture("images/ui/tray.png", {275, 145});
    CookedDish& dish_;
    Vec2 dish_home_;
    double dish_scale_ = 1;
    bool small_ = false;  // the dish is over the table
};

}  // namespace nuffo
