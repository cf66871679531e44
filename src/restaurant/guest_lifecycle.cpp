/*
 * Animates the characters in view on each tick and works out whether guests out of view may leave.
 * A departure frees the seat and starts a timer of two to four seconds, at whose end new guests
 * are seated, again at tables out of view. The view is judged afresh each time, so scrolling
 * decides who may come or go.
 */
#include "restaurant/guest_lifecycle.h"

#include <fmt/format.h>

#include "restaurant/hub.h"
#include "restaurant/service/chef.h"
#include "restaurant/service/guest_table.h"
#include "restaurant/service/main_counter.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/seat.h"
#include "restaurant/world.h"

namespace nuffo {
namespace {

constexpr double kCharacterReach = 70;
constexpr double kTableReach = 100;
constexpr int kHardlyAnyGuests = 3;
constexpr int kUsualGuests = 6;

}  // namespace

GuestLifecycle::GuestLifecycle(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) {
    each_tick("guest lifecycle", [this] { tick(); });
}

void GuestLifecycle::tick() {
    const double step = clock_.step(engine().now());
    for (Seat* seat : hub_.world().seats()) {
        // advance has to run first: besides animating the guest, it tells whether the seat may be
        // changed without the player noticing.
        if (seat->guest() && !advance(*seat->guest(), step)) look_after_unseen(*seat);
    }
    Chef& chef = hub_.world().counter().chef();
    if (is_on_screen(chef.body())) chef.update_hint();
    advance(chef.body(), step);
}

bool GuestLifecycle::is_on_screen(const Character& character) const {
    const double x = character.to_screen().x;
    return screen().left - kCharacterReach < x && x < screen().right + kCharacterReach;
}

// A hidden character counts as unseen even within the screen's bounds. Unseen ones get an update
// only while eating or starting to speak or listen, so those states go on without the player
// watching.
bool GuestLifecycle::advance(Character& character, double step) {
    character.is_on_screen = is_on_screen(character);
    const bool seen = character.is_on_screen && character.visible;
    character.show_bubble(seen);
    if (seen) {
        character.update(step);
    } else if (character.is_eating || character.start_speaking || character.start_listening) {
        character.update_without_transform(step);
    }
    return seen;
}

void GuestLifecycle::look_after_unseen(Seat& seat) {
    if (seat.guest()->is_done) {
        // Dirt is tested before money: a finished guest with dirt left is just hidden, one with
        // only money left stays, and the seat is freed once both are zero.
        if (seat.record()->dirt_alpha != 0) {
            seat.hide_guest();
        } else if (seat.record()->money_left == 0) {
            send_away(seat);
        }
        return;
    }
    const auto has_run_out = [&seat](const OrderRecord& order) {
        return order.character_id == seat.id() && order.remaining_time <= 0;
    };
    if (hub_.orders_menu().remove_orders(has_run_out)) send_away(seat);
}

void GuestLifecycle::send_away(Seat& seat) {
    seat.vacate();
    // The seat's number in the timer's name keeps departures from different seats apart.
    after(fmt::format("new_guest_timer{}", seat.id().number), Millis(random().integer(2000, 4000)),
          [this] { add_new_random_guests(); });
}

void GuestLifecycle::fill_empty_room() {
    if (count_guests(/*with_vips=*/true) <= kHardlyAnyGuests) add_dining_guests(random().integer(3, 5));
}

void GuestLifecycle::add_new_random_guests() {
    // With 4 guests outside the deck, 2 are missing, so 1 + 2 + (1 or 2) gives 4 or 5 attempts.
    // With 6 or more it is a single attempt.
    const int missing = kUsualGuests - count_guests(/*with_vips=*/false);
    add_dining_guests(1 + (missing > 0 ? missing + random().integer(1, 2) : 0));
    add_random_vip_guest();
}

void GuestLifecycle::add_dining_guests(int count) {
    for (int i = 0; i < count; ++i) {
        // Looked up again on each pass, because the seat just filled must drop out. A pass that
        // finds no free seat does nothing.
        const std::vector<Seat*> seats = free_unseen_seats(1, kDiningTableCount);
        if (!seats.empty()) seats.front()->seat_new_guest();
    }
}

void GuestLifecycle::add_random_vip_guest() {
    for (Seat* seat : free_unseen_seats(kDiningTableCount + 1, kTableCount)) seat->seat_new_guest();
}

std::vector<Seat*> GuestLifecycle::free_unseen_seats(int first_table, int last_table) {
    std::vector<GuestTable*> tables;
    for (int number = first_table; number <= last_table; ++number) {
        GuestTable& table = hub_.world().table(number);
        const double x = table.to_screen().x;
        if (x <= -kTableReach || x >= screen().width() + kTableReach) tables.push_back(&table);
    }
    // Tables are shuffled, not seats, so the front of the result is the first free seat of a
    // random table that has one.
    random().shuffle(tables);

    std::vector<Seat*> seats;
    for (const GuestTable* table : tables) {
        std::ranges::copy_if(table->seats(), std::back_inserter(seats),
                             [](const Seat* seat) { return !seat->guest(); });
    }
    return seats;
}

int GuestLifecycle::count_guests(bool with_vips) const {
    return static_cast<int>(std::ranges::count_if(hub_.world().seats(), [with_vips](const Seat* seat) {
        return seat->guest() && (with_vips || !seat->id().is_vip());
    }));
}

}  // namespace nuffo
