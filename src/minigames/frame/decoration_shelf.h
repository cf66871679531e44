#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class ScrollView;

// A scrolling row of plates with a decoration on each. Pulling one up or down lifts a copy, which sticks to the
// dish picture if it is let go over the dish and falls away otherwise; the plate fills again either way.
class DecorationShelf : public GameObject {
public:
    DecorationShelf(Group& parent, Vec2 at);

    // The plates and the decorations that it would offer now, for reading them ahead.
    static std::vector<std::string> pictures(int unlocked_levels);

private:
    // What a finger on a plate may lead to, besides scrolling.
    struct Gestures {
        std::function<void(const Touch&)> on_pull{};
        Callback on_tap{};
    };

    void spawn_items();
    Group& add_plate();
    void add_decoration(int id);
    void add_present(int number);
    void sweep_to_start();
    void listen_to(Group& plate, Gestures gestures);

    void lift(Picture& original, Touch touch);
    void drop(Picture& copy);
    void stick(Picture& copy, Vec2 from_centre);
    void fall_away(Picture& copy);

    Group& front_ = add_group({0, 1});
    ScrollView& orders_menu_;
    std::vector<Group*> plates_;
    Weak<Picture> falling_;
};

}  // namespace nuffo
