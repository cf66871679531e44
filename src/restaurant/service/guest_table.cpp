/*
 * Builds a table in three layers, with the two seats, and steers what the guests do together:
 * talking by turns, or watching something the player holds. Both start from idle_guests, which
 * looks at the seats afresh on each call, so nothing here has to be told when a guest comes, goes
 * or starts to eat. The conversation then keeps itself going through the callbacks of the two
 * characters.
 */
#include "restaurant/service/guest_table.h"

#include <fmt/format.h>

#include "components/characters/character.h"
#include "restaurant/places.h"
#include "restaurant/service/seat.h"
#include "restaurant/service/sponge.h"
#include "restaurant/service/table_decoration.h"

namespace nuffo {
namespace {

constexpr double kTableY = 135;
constexpr double kTopScale = 0.7;
constexpr int kLastIndoorType = 3;

std::string file_of(std::string_view picture) { return fmt::format("images/main_scene/tables/{}.png", picture); }

// Each finished speech calls this again with the roles swapped, so the two alternate without end.
// The listener is held weakly, and the talk stops if it is gone; the speaker may be held by
// reference, because the callback is its own.
void give_the_word(Character& speaker, Character& listener) {
    speaker.start_speaking = listener.start_listening = true;
    speaker.start_listening = listener.start_speaking = false;
    speaker.done_speaking_callback = [next = Weak(listener), &speaker] {
        if (next) give_the_word(*next, speaker);
    };
}

}  // namespace

GuestTable::GuestTable(Group& parent, HubGame& hub, int number) : GameObject(parent, {table_place(number).x, kTableY}) {
    add_furniture(table_place(number).type);
    for (int seat = 1; seat <= kSeatsPerTable; ++seat) {
        seats_.at(seat - 1) = &add<Seat>(hub, *this, CharacterId::at(number, seat));
    }
    sponge_ = &front.add<Sponge>(*this);
    decoration_ = &front.add<TableDecoration>(number);
    // Restored last, when both seats, the sponge and the decoration exist and can be reached
    // through the table.
    for (Seat* seat : seats_) seat->restore();
}

void GuestTable::add_furniture(int type) {
    const auto own = [type](std::string_view piece) { return file_of(fmt::format("{}/{}", type, piece)); };
    const std::string shadow = file_of(type <= kLastIndoorType ? "shadow_1_2_3" : "shadow_4_5");
    back.add_picture(shadow, {290, 140}, {0, 10}).blend = Blend::multiply;
    for (const double side : {1, -1}) {
        back.add_picture(own("chair"), {115, 140}, {77.5 * side, -34.8}).scale.x = side;
        // The halves overlap a little, so that no seam shows.
        const Vec2 at{side > 0 ? -0.5 : 0, -20};
        // Hung by its inner edge, so the mirrored half grows to the left. Each is 115 * 0.7 = 80.5
        // wide: the right one spans -0.5 to 80, the left one -80.5 to 0.
        middle.add_picture(file_of("characters_table_top"), {115, 130}, at, kCentreLeft).scale =
            Vec2{side, 1} * kTopScale;
    }
    back.add_picture(own("table_legs"), {265, 220}).set_scale(kTopScale);
    if (type != kVipTableType) front.add_picture(own("cloth"), {80, 40}, {0, -30});
}

// The list has no gaps, so a place in it is not a seat number: with seat 1 empty, the guest of
// seat 2 comes first.
std::vector<Character*> GuestTable::idle_guests() const {
    std::vector<Character*> guests;
    for (const Seat* seat : seats_) {
        Character* guest = seat->guest();
        if (guest && guest->visible && !guest->is_eating) guests.push_back(guest);
    }
    return guests;
}

void GuestTable::check_table_for_conversation() {
    const std::vector<Character*> guests = idle_guests();
    // Reaching the full count proves that both guests are in the list, which makes the two indexes
    // below valid. Seat 2 speaks first.
    if (std::ranges::count(guests, true, &Character::has_ordered) == kSeatsPerTable) {
        give_the_word(*guests[1], *guests[0]);
        return;
    }
    for (const Seat* seat : seats_) {
        if (Character* guest = seat->guest()) guest->start_speaking = guest->start_listening = false;
    }
}

void GuestTable::watch(Node& target, bool in_turn) {
    int turn = 0;
    for (Character* guest : idle_guests()) {
        guest->force_idle = true;
        // In turn, the first guest plays sitting_idle1 and the second sitting_idle2; otherwise
        // each draws one of the two, and they may match.
        guest->play(fmt::format("sitting_idle{}", in_turn ? ++turn : random().integer(1, 2)));
        guest->eyes_target = target;
        guest->set_follow_eyes(true);
    }
}

void GuestTable::stop_watching() {
    // Goes over the seats and not idle_guests, so that a guest who began to eat or was hidden
    // since watch is released too.
    for (const Seat* seat : seats_) {
        if (Character* guest = seat->guest()) {
            guest->force_idle = guest->force_excited = false;
            guest->set_follow_eyes(false);
        }
    }
}

}  // namespace nuffo
