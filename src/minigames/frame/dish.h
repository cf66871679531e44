#pragma once

#include <optional>
#include <vector>

#include "foundation/game_object.h"

namespace nuffo {

// A place where cooking happens: three layers on one origin, so that food can lie between the back and the front
// of whatever holds it.
class Station : public GameObject {
public:
    explicit Station(Group& parent, Vec2 at = {}) : GameObject(parent, at) {}

    Group& back = add_group();
    Group& middle = add_group();
    Group& front = add_group();
};

// What is served. It alone goes into the dish picture, which reaches 125 to either side of its origin, 155 above
// and 95 below.
class Dish : public Station {
public:
    using Station::Station;

    // Lets an item, shown or not, count for the dish's top edge, less the empty margin at the top of its picture.
    template <class Item>
    Item& counts_for_top(Item& item, double min_y_offset = 0) {
        counted_.push_back({&item, min_y_offset});
        return item;
    }
    // In the dish's own coordinates; nothing when no item counts.
    std::optional<double> top_edge() const;

private:
    struct Counted {
        const Node* item;
        double min_y_offset;
    };

    std::vector<Counted> counted_;
};

// The top of a node in its parent, were it no smaller than its own size.
double nominal_top(const Node& node);

}  // namespace nuffo
