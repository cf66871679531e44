#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;

// Counts an order's time down, tick by tick, in the order's record and on a dial, and warns when little is left.
class OrderClock : public GameObject {
public:
    OrderClock(Group& parent, HubGame& hub, const OrderRecord& order, Vec2 at, Callback on_time_up);

private:
    Picture& add_half(std::string_view picture, Vec2 anchor, bool mirrored);
    void tick();
    void warn();
    void draw_dial();
    void on_destroy() override { warning_.stop(); }

    HubGame& hub_;
    const CharacterId guest_;
    double current_time_;
    Callback on_time_up_;
    Handle ticker_;
    bool hinted_ = false;
    bool warned_ = false;
    Sound warning_;

    Group& discs_ = add_group();
    Picture& left_face_;
    Picture& right_time_;
    Picture& left_time_;
    Picture& hand_;
};

}  // namespace nuffo
