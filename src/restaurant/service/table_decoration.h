#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// What stands in the middle of a table. A touch turns it into the next thing, in a puff of smoke.
class TableDecoration : public GameObject {
public:
    TableDecoration(Group& parent, int table);

private:
    void change_animation();
    // Shows this one, or else the next, and records it.
    void set_decoration(std::optional<int> number);
    void light_candle();
    void flicker(Node& flame);
    std::optional<int>& recorded() const { return game_data().tables_array.at(table_ - 1).table_decoration; }

    const int table_;
};

}  // namespace nuffo
