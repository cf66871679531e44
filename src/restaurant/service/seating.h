#pragma once

#include "foundation/context.h"

namespace nuffo {

// Makes up guests and tables, as records of the save state.
class Seating {
public:
    // `order_time` is how long the guests will wait for their orders.
    Seating(Context& context, int order_time);

    // Sees that the save state has all seven tables: those of a new game, or an older save's with the deck added.
    // After a food has been unlocked, some of the waiting guests wish for it.
    void prepare_tables();
    SeatRecord new_guest(bool vip);

private:
    void add_dining_tables();
    void add_vip_tables();
    void seat_first_guests(TableRecord& table, int count, bool vip);
    void wish_for_newest_food();
    std::vector<TableRecord*> shuffled_dining_tables();
    OrderId any_variant_of(Food food) { return {food, random_.integer(1, kVariantCount)}; }

    Context& context_;
    GameData& game_;
    Random& random_;
    int order_time_;
};

// A random version-4 UUID in lower case.
std::string generate_uuid(Random& random);

}  // namespace nuffo
