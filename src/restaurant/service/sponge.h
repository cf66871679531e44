#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class GuestTable;
class Seat;

// Lies beside a table's dirt for as long as there is any. Dragging it wipes the table, and tickles the guests.
class Sponge : public GameObject {
public:
    Sponge(Group& parent, GuestTable& table);

    void lay_at(Vec2 at);

private:
    bool touch(const Touch& touch);
    void pick_up(Vec2 finger);
    void rub(Vec2 finger);
    void put_back();

    GuestTable& table_;
    Vec2 grip_;
    bool taken_from_left_ = false;
};

}  // namespace nuffo
