/*
 * Extends the pouring tool with tickling: each carried step tests the spout against a zone around
 * each guest at the nearer table, and letting go ends the guests' excitement and forgets the
 * zones.
 */
#include "restaurant/props/watering_can.h"

#include "components/characters/character.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {
namespace {

constexpr Vec2 kTickleZone{100, 230};

}  // namespace

WateringCan::WateringCan(Group& garden, const Params& params)
    : PouringTool(garden, params.home, {.banner_offset = params.banner_offset}, params.pour), params_(params) {}

void WateringCan::picked_up() {
    parent()->to_front();
    PouringTool::picked_up();
    sounds().button_sound();
}

void WateringCan::carried() {
    PouringTool::carried();
    // With 3 as the left table, a can right of its home tries table 2, otherwise table 3.
    const int table = position.x > home_.x ? params_.left_table - 1 : params_.left_table;
    for (int seat = 1; seat <= kSeatsPerTable; ++seat) tickle(CharacterId::at(table, seat));
}

void WateringCan::let_go() {
    PouringTool::let_go();
    for (const auto& [seat, zone] : std::exchange(tickle_zones_, {})) {
        if (Character* guest = host_of(*this).guest({seat})) guest->force_excited = false;
    }
}

void WateringCan::tickle(CharacterId seat) {
    Character* guest = host_of(*this).guest(seat);
    if (!guest) return;
    const Vec2 centre = guest->position_in(*parent()) + Vec2{10, -params_.tickle_height};
    // The zone is fixed when the guest is first met in a carry; tickling can start from the next
    // step.
    const auto [zone, is_new] = tickle_zones_.try_emplace(seat.number, Rect::around(centre, kTickleZone));
    if (is_new || !point_in_rect(spout(), zone->second) || guest->force_excited || guest->is_eating) return;
    guest->force_excited = true;
    guest->play("sitting_tickle");
}

}  // namespace nuffo
