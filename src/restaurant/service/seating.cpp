/*
 * Fills the save state with guests and tables as plain records. prepare_tables sees to the dining
 * tables first and the VIP tables last, so that a new game and an older save both end with
 * kTableCount tables. new_guest supplies these first guests, and also Seat when it takes in a new
 * one.
 */
#include "restaurant/service/seating.h"

#include "restaurant/places.h"

namespace nuffo {
namespace {

constexpr int kChristmasHatPercent = 65;
constexpr int kWishesForNewFood = 3;
constexpr double kUnservedFoodScale = 0.072;

struct Outfit {
    int ring;
    int hat;
    int necklace;
};

// Each row is worn as a set. Its hats and necklaces lie outside the ranges of everyday_outfit, so
// they are seen on VIP guests only.
constexpr Outfit kVipOutfits[] = {{1, 17, 9}, {2, 13, 10}, {3, 16, 11}, {0, 15, 7}, {0, 14, 8}};
constexpr Food kVipFoods[] = {Food::kSeafood, Food::kCakes};

Outfit everyday_outfit(Random& random, bool christmas) {
    const bool festive = christmas && random.integer(1, 100) <= kChristmasHatPercent;
    return {
        .ring = 0, .hat = festive ? random.integer(18, 19) : random.integer(1, 11), .necklace = random.integer(1, 6)};
}

}  // namespace

Seating::Seating(Context& context, int order_time)
    : context_(context), game_(context.session.game_data), random_(context.engine.random()), order_time_(order_time) {}

void Seating::prepare_tables() {
    if (game_.tables_array.empty()) {
        // Orders that are left over would refer to guests that the new tables do not hold.
        game_.taken_orders_array.clear();
        add_dining_tables();
    } else if (context_.flags.new_food_sticker) {
        wish_for_newest_food();
    }
    if (std::ssize(game_.tables_array) < kTableCount) add_vip_tables();
}

SeatRecord Seating::new_guest(bool vip) {
    const Outfit outfit = vip ? random_.pick(kVipOutfits) : everyday_outfit(random_, context_.settings.christmas);
    return {
        .animal_id = random_.integer(1, kAnimalCount),
        .hat_id = outfit.hat,
        .ring_id = outfit.ring,
        .necklace_id = outfit.necklace,
        .minigame_id = vip ? any_variant_of(random_.pick(kVipFoods))
                           : get_random_unlocked_minigame_id(game_.unlocked_levels, random_),
        .time_to_finish = static_cast<double>(order_time_),
        .uuid = generate_uuid(random_),
    };
}

void Seating::add_dining_tables() {
    for (int table = 1; table <= kDiningTableCount; ++table) {
        game_.tables_array.push_back(
            {.table_decoration = random_.integer(1, 4), .table_type = table_place(table).type});
    }
    // The dining tables are all in the array before pointers to them are taken, as growing it
    // could move them.
    const std::vector<TableRecord*> tables = shuffled_dining_tables();
    const int occupied = random_.integer(3, 4);
    for (int i = 0; i < occupied; ++i) {
        // Tables at even places are filled: of three, the first and third are full, and the second
        // gets at least one guest.
        seat_first_guests(*tables[i], i % 2 == 0 ? kSeatsPerTable : random_.integer(1, kSeatsPerTable), /*vip=*/false);
    }
}

void Seating::add_vip_tables() {
    // An incomplete set of VIP tables is dropped and built anew; the last resize fills whatever is
    // missing with default records.
    game_.tables_array.resize(kDiningTableCount);
    if (context_.settings.vip_room_full_from_start) {
        game_.tables_array.push_back({.table_decoration = random_.integer(5, 6), .table_type = kVipTableType});
        seat_first_guests(game_.tables_array.back(), kSeatsPerTable, /*vip=*/true);
        game_.tables_array.push_back({.table_decoration = random_.integer(5, 6)});
        seat_first_guests(game_.tables_array.back(), random_.integer(1, kSeatsPerTable), /*vip=*/true);
    }
    game_.tables_array.resize(kTableCount);
}

void Seating::seat_first_guests(TableRecord& table, int count, bool vip) {
    for (int seat = 0; seat < count; ++seat) {
        // Seats fill from index 0, which is seat 1 on the right, so a lone guest sits there.
        SeatRecord& guest = table.characters.at(seat).emplace(new_guest(vip));
        guest.nr_bites = 0;
        guest.food_scale = kUnservedFoodScale;
        guest.eating_animations.emplace();
    }
}

void Seating::wish_for_newest_food() {
    const Food food = get_progress_food_id_array(game_.unlocked_levels).back();
    int wishes = 0;
    for (TableRecord* table : shuffled_dining_tables()) {
        for (std::optional<SeatRecord>& guest : table->characters) {
            // Guests who have ordered are passed over, since their taken order already names a
            // dish. The count rises only after those tests: with five still to order, the first
            // three in shuffled order change.
            if (guest && !guest->has_ordered && ++wishes <= kWishesForNewFood)
                guest->minigame_id = any_variant_of(food);
        }
    }
}

std::vector<TableRecord*> Seating::shuffled_dining_tables() {
    std::vector<TableRecord*> tables;
    for (int i = 0; i < kDiningTableCount; ++i) tables.push_back(&game_.tables_array.at(i));
    random_.shuffle(tables);
    return tables;
}

std::string generate_uuid(Random& random) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        // The dashes and the version digit 4 stay; x becomes a hex digit, and y one of 8, 9, a or
        // b, which marks the standard variant.
        if (digit == 'x' || digit == 'y') digit = random.pick(digit == 'x' ? kDigits : kVariantDigits);
    }
    return uuid;
}

}  // namespace nuffo
