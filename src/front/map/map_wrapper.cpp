/*
 * Moves the back group sideways, by finger or by a named slide, and keeps each new offset within
 * the map's ends.
 */
#include "front/map/map_wrapper.h"

namespace nuffo {
namespace {

constexpr Millis kLongestFling = 250ms;

}  // namespace

MapWrapper::MapWrapper(Group& parent) : GameObject(parent) { position = {screen().left, kContentCentre.y}; }

void MapWrapper::open_on(double x) {
    set_position(x, 100ms).then([this] { on_touch(back_, [this](const Touch& event) { touch(event); }); });
}

// On a screen 600 wide, x 1000 gives an offset of -700, while x 100 gives 200, which is held to 0.
Tween MapWrapper::set_position(double x, Millis time) { return slide(screen().width() / 2 - x, time, Ease::in_sine); }

Tween MapWrapper::slide(double offset, Millis time, Ease ease) {
    cancel_transition("slide_out");
    return animate(back_, "slide_out").to({.x = within_limits(offset)}, time, ease);
}

void MapWrapper::touch(const Touch& touch) {
    const double finger = from_screen(touch.position).x;
    if (touch.began()) {
        back_.take_focus();
        // A finger put down during a slide stops the map where it is, before the grab offset is
        // measured.
        cancel_transition("slide_out");
        grab_offset_ = finger - back_.position.x;
        grab_time_ = touch.time;
    }
    if (!back_.has_focus()) return;
    if (touch.moved()) back_.position.x = within_limits(finger - grab_offset_);
    if (!touch.released()) return;
    back_.release_focus();
    if (touch.time - grab_time_ + kTimeTolerance < kLongestFling) {
        // A quick flick of 40 to the left carries the map another 80.
        slide(back_.position.x + 2 * touch.travel().x, 1500ms, Ease::out_circ);
    }
}

}  // namespace nuffo
