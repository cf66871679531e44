/*
 * Rebuilds the counter's dishes from the taken orders, at the start and whenever
 * compare_with_orders_array is called. Finished orders fill the slots in array order, except that
 * the newly cooked one comes last and may drop in. A touched dish is passed on to the guest's seat
 * if that still holds the same order; otherwise the order is removed and the dish falls off.
 */
#include "restaurant/service/dish_shelf.h"

#include "restaurant/hub.h"
#include "restaurant/service/cooked_dish.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/seat.h"
#include "restaurant/world.h"

namespace nuffo {
namespace {

// One for each seat.
constexpr Vec2 kSlots[] = {{-175, -91.9},  {-134.6, -76.2}, {-167.1, -52.3}, {-105.1, -45}, {-137.3, -24.6},
                           {-55.7, -26.9}, {-93.1, -3.6},   {-1.1, -19.8},   {-36.7, 9.4},  {51.5, -21.9},
                           {24.5, 12.2},   {93.9, -33.2},   {78.9, 6.2},     {123.6, -6.3}};

// Takes the present scale as the size at rest, so it must be set before this is called.
void wobble(Node& dish, Millis step) {
    const double size = dish.scale.x;
    bounce(dish,
           {{step, size - 0.015, size},
            {step, size, size - 0.015},
            {step, size - 0.015, size + 0.005},
            {step, size, size - 0.02}},
           {.loop = true});
}

// Touch goes first, so that a second tap cannot start another fall, and the looping bounce must
// stop because it drives the same scale.
void fall_off(Node& dish, double size) {
    dish.remove_touch();
    stop_bounce(dish, {size, size});
    const double y = dish.position.y - 20;
    dish.animate()
        .to({.scale_x = 1.1 * size, .scale_y = 0.9 * size}, 125ms, Ease::out_sine)
        .to({.y = y, .scale_x = 0.9 * size, .scale_y = 1.1 * size}, 150ms, Ease::in_out_sine)
        .to({.y = y + 300, .scale = size}, 300ms, Ease::in_sine)
        .then([&dish] { dish.destroy(); });
}

}  // namespace

DishShelf::DishShelf(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) { compare_with_orders_array(); }

void DishShelf::compare_with_orders_array() {
    clear();
    // Read and cleared on each rebuild, even when there is no new dish, so that an old failure
    // cannot spoil a later drop.
    const bool cooking_failed = std::exchange(flags().cooking_failed, false);
    const OrderRecord* newest = nullptr;
    std::size_t slot = 0;
    int number = 0;
    for (const OrderRecord& order : game_data().taken_orders_array) {
        // The id is a place in the whole array, counted from 1, so unfinished orders must be
        // counted before they are skipped. With orders 1, 3 and 4 finished and 3 the new one,
        // slots 0, 1 and 2 hold 1, 4 and 3.
        const bool is_newest = ++number == flags().new_finished_order_id;
        if (!order.finished) continue;
        if (is_newest) {
            newest = &order;
        } else {
            add_dish(order, slot++);
        }
    }
    if (!newest) return;
    flags().new_finished_order_id.reset();
    CookedDish& dish = add_dish(*newest, slot);
    if (!cooking_failed && engine().scenes().previous_name().starts_with("scene_cook")) drop_in(dish);
}

CookedDish& DishShelf::add_dish(const OrderRecord& order, std::size_t slot) {
    CookedDish& dish = add<CookedDish>(order.character_id, order.minigame_id, kSlots[slot % std::size(kSlots)]);
    const double size = dish.scale.x;
    dish.anchor = kBottomCentre;
    // Moving the anchor to the bottom would lift the picture by half its drawn height; this makes
    // up for it, by 250 / 2 * 0.28 = 35 for a decorated dish. The wobble then leaves its foot in
    // place.
    dish.position.y += dish.size.y / 2 * size;
    wobble(dish, Millis(1000 + random().integer(1, 200)));
    // The order is copied into the handler, because the touch may erase the record it came from.
    on_touch(dish, [this, &dish, size, order](const Touch& touch) {
        if (touch.began()) on_dish_touch(dish, size, order);
    });
    return dish;
}

void DishShelf::drop_in(CookedDish& dish) {
    hub_.dish_dropped_in = true;
    // The fall lasts from 1500 to 2700 ms, so the sound comes 700 ms into it.
    after(2200ms, [this] { play_sound("all_on_shelf"); });
    dish.animate().wait(1500ms).from({.y = screen().top - 500, .scale_y = 0.2}, 1200ms, Ease::out_bounce);
}

void DishShelf::on_dish_touch(CookedDish& dish, double size, const OrderRecord& order) {
    sounds().button_sound();
    dish.set_scale(size);
    Seat& seat = hub_.world().seat(order.character_id);
    // The uuid tells this order from a later one by the same guest.
    if (seat.record() && seat.record()->uuid == order.uuid) {
        seat.on_bubble_touch();
        return;
    }
    hub_.orders_menu().remove_orders([&order](const OrderRecord& other) {
        return other.character_id == order.character_id && other.uuid == order.uuid;
    });
    fall_off(dish, size);
}

}  // namespace nuffo
