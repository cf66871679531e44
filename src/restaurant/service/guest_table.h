#pragma once

#include <array>

#include "foundation/game_object.h"

namespace nuffo {

class Character;
class HubGame;
class Seat;
class Sponge;
class TableDecoration;

// A table for two: its furniture, its seats, and what the two guests share. Seat 1 is the right half, and seat 2
// its mirror image.
class GuestTable : public GameObject {
public:
    GuestTable(Group& parent, HubGame& hub, int number);

    Group& back = add_group();
    Group& middle = add_group();  // the table top, and over it the guests
    Group& front = add_group();   // whatever is on the table

    const std::array<Seat*, kSeatsPerTable>& seats() const { return seats_; }
    // The guests who are there and not eating.
    std::vector<Character*> idle_guests() const;
    Sponge& sponge() const { return *sponge_; }
    TableDecoration& decoration() const { return *decoration_; }

    // Two guests who are both past ordering, and not eating, take turns to talk.
    void check_table_for_conversation();
    // The guests look at what the player is holding, and keep still until `stop_watching`.
    void watch(Node& target, bool in_turn);
    void stop_watching();

private:
    void add_furniture(int type);

    std::array<Seat*, kSeatsPerTable> seats_{};
    Sponge* sponge_ = nullptr;
    TableDecoration* decoration_ = nullptr;
};

}  // namespace nuffo
