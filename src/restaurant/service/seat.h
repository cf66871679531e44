#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Character;
class CookedDish;
class GuestTable;
class HubGame;
class MoneyPile;

// One half of a table, and the course of a guest's visit there: ordering, eating, paying, and the dirt that is
// left. It keeps the seat's record in the save state up to date; what it shows lies in the table's layers.
class Seat : public GameObject {
public:
    Seat(Group& parent, HubGame& hub, GuestTable& table, CharacterId id);

    CharacterId id() const { return id_; }
    GuestTable& table() const { return table_; }
    // 1 for the right half, -1 for the left.
    double side() const { return id_.seat() == 1 ? 1 : -1; }
    // Both are null while the seat is free.
    Character* guest() const;
    SeatRecord* record() const { return game_data().guest(id_); }

    // Shows what the record says, and carries on from there.
    void restore();
    void seat_new_guest();
    void hide_guest();
    void vacate();

    // Takes the guest's order, or brings the tray if the dish is ready.
    void on_bubble_touch();
    Vec2 dish_place() const { return {45 * side(), -55}; }
    void start_meal();
    // Notes how much of the meal is left, ahead of a save.
    void record_meal();

    bool is_dirty() const { return dirt_.alpha > 0; }
    Vec2 sponge_place() const { return dirt_.position + Vec2{10 * side(), 0}; }
    // One stroke of the sponge, at a point of the table.
    void wipe(Vec2 at);

private:
    std::optional<SeatRecord>& slot() const;
    void add_guest(const SeatRecord& record);
    void take_order();
    void open_tray();
    void put_dish_down();
    void resume_meal();
    void set_dish_scale(double size);
    void bite();
    void scatter_crumbs();
    void finish_meal();
    void set_money(int value);
    void collect_money();
    void show_dirt(double amount);
    void set_dirt_and_sponge(double amount);

    HubGame& hub_;
    GuestTable& table_;
    const CharacterId id_;
    Picture& dirt_;
    Weak<Character> guest_;
    Weak<CookedDish> dish_;
    Weak<MoneyPile> money_;
    bool crumbs_due_ = false;  // a bite waits for the dish's colours
};

}  // namespace nuffo
