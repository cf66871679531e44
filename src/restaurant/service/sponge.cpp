/*
 * Lets the player drag a sponge over a table's dirt and guests. A touch picks it up, moves rub
 * with it, and letting go puts it back beside the remaining dirt or hides it. The seats hold the
 * dirt; the sponge only passes them its position.
 */
#include "restaurant/service/sponge.h"

#include "components/characters/character.h"
#include "foundation/layout.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/service/guest_table.h"
#include "restaurant/service/seat.h"

namespace nuffo {
namespace {

constexpr std::string_view kReturn = "return";
constexpr Millis kFallTime = 1600ms / 3.0;

}  // namespace

Sponge::Sponge(Group& parent, GuestTable& table) : GameObject(parent), table_(table) {
    add_picture("images/main_scene/sponge.png", {50, 40});
    visible = false;
    on_touch([this](const Touch& event) { return touch(event); });
}

void Sponge::lay_at(Vec2 at) {
    position = at;
    visible = true;
    to_front();
}

bool Sponge::touch(const Touch& touch) {
    // It cannot be taken while it returns, since the running transition would pull it away from
    // the finger.
    if (has_transition(kReturn)) return false;
    const Vec2 finger = parent()->from_screen(touch.position);
    if (touch.began()) {
        pick_up(finger);
    } else if (has_focus()) {
        touch.moved() ? rub(finger) : put_back();
    }
    return true;
}

void Sponge::pick_up(Vec2 finger) {
    take_focus();
    to_front();
    table_.to_front();
    // Keeps the sponge from jumping to the finger: gripped 10 off its centre, it stays 10 off.
    grip_ = finger - position;
    taken_from_left_ = position.x < 0;
    blow_foam(*parent(), position + Vec2{0, 20});
    animate("grow").to({.scale = 1.05}, 100ms);
    table_.watch(*this, /*in_turn=*/false);
}

void Sponge::rub(Vec2 finger) {
    position = finger - grip_;
    check_object_position(*this);
    to_front();
    for (Seat* seat : table_.seats()) seat->wipe(position);
    for (Character* guest : table_.idle_guests()) {
        if (!point_in_polygon(position_in(*guest), Character::kSittingPolyPoints)) continue;
        if (!std::exchange(guest->force_excited, true)) guest->play("sitting_tickle");
        blow_foam(*parent(), position);
    }
}

void Sponge::put_back() {
    release_focus();
    cancel_transition("grow");
    set_scale(1);
    table_.stop_watching();

    auto seats = table_.seats();
    // Reversing the list starts the search from its other end, which decides where the sponge goes
    // when both halves are dirty.
    if (taken_from_left_) std::ranges::reverse(seats);
    const auto dirty = std::ranges::find_if(seats, &Seat::is_dirty);
    visible = dirty != seats.end();
    if (!visible) return;

    const Vec2 home = (*dirty)->sponge_place();
    animate().to({.x = home.x}, kFallTime / 2, Ease::out_sine);
    // Only the y move carries the name that blocks touches. It lasts twice as long as the x move,
    // so it covers both.
    animate(kReturn).to({.y = home.y}, kFallTime, home.y < position.y ? Ease::out_sine : Ease::out_bounce);
}

}  // namespace nuffo
