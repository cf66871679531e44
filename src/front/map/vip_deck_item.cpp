/*
 * Tells a tap on the deck's picture from a drag, which it gives to the scroller.
 */
#include "front/map/vip_deck_item.h"

#include "front/map/map_figure.h"

namespace nuffo {
namespace {

constexpr double kDragStartsAt = 30;

}  // namespace

VipDeckItem::VipDeckItem(Group& parent, Vec2 at, Node& scroller) : GameObject(parent, at), scroller_(scroller) {
    add<MapFigure>("images/map/map_presents/locked_4_unlocked.png", Vec2{113, 103});
    add_picture("images/ui/tick_2.png", {30, 25}, {20, 30});
    on_touch([this](const Touch& event) { touch(event); });
}

void VipDeckItem::tap() {
    // The last present taps the deck from code, and goes through the same press and release as a
    // finger.
    for (const auto phase : {Touch::Phase::began, Touch::Phase::ended}) touch(Touch::synthetic(phase));
}

void VipDeckItem::touch(const Touch& touch) {
    if (touch.began()) {
        sounds().button_sound();
        pressed_ = true;
    } else if (pressed_ && touch.released()) {
        pressed_ = false;
        to_front();
    } else if (pressed_ && length(touch.travel()) > kDragStartsAt) {
        // Past 30 units the press is forgotten, so the release that ends the drag does not bring
        // the deck to the front.
        pressed_ = false;
        hand_over(touch, scroller_);
    }
}

}  // namespace nuffo
