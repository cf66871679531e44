#pragma once

#include "front/map/map_mascot.h"
#include "front/map/map_wrapper.h"
#include "front/map/vip_deck_item.h"

namespace nuffo {

// Where node `id` rests. Node 0 is the unseen start of the path, at the restaurant's door.
Vec2 map_node_position(int id);

// The landscape from the restaurant to the VIP deck, with the path of levels through it.
class MapContent : public GameObject {
public:
    MapContent(Group& parent, MapWrapper& wrapper, Callback leave);

    MapWrapper& wrapper;
    const Callback leave;

    MapMascot& mascot() const { return mascot_; }
    VipDeckItem& vip_deck() const { return *vip_deck_; }
    void start_money_particles(Vec2 at);

private:
    void add_landscape();
    void add_restaurant();
    void add_path();

    Group& back_ = add_group();
    Group& front_ = add_group();
    MapMascot& mascot_ = front_.add<MapMascot>(wrapper.back());
    VipDeckItem* vip_deck_ = nullptr;
};

}  // namespace nuffo
