/*
 * Joins a basin, whose tap turns running water on or off, with a plant that hops. The water's
 * visibility is the on/off state: a tap passes its opposite on, and sprite and sound follow.
 */
#include "restaurant/props/sink.h"

#include "restaurant/props/kit/prop_host.h"

namespace nuffo {
namespace {

constexpr PropPiece::Look kPlant{
    "images/main_scene_bar/plant.png", {68, 93}, {-62, 44}, "images/main_scene_bar/plant_shadow.png", {55, 25}};

}  // namespace

Sink::Sink(Group& parent, Vec2 at) : Prop(parent, at) {
    back.add_picture("images/main_scene_bar/footstool.png", {48, 63}, {60, 14});
    PropPiece& plant = back.add<PropPiece>(kPlant, back);
    water_.rotation = -90;
    water_.visible = false;
    on_tap(basin_, [this] { play_water_sprite(!water_.visible); });
    on_tap(plant, [this, &plant] { hop_plant(plant); });
}

void Sink::play_water_sprite(bool on) {
    water_.visible = on;
    // The old loop ends before another can start, so two calls with true leave one sound running.
    running_.stop();
    if (!on) return water_.pause();
    if (!water_.playing()) water_.play({.time = 270ms});
    running_ = play_sound("tap_water_loop", {.loops = kForever, .channel = channel::kSink});
}

void Sink::hop_plant(PropPiece& plant) {
    // It hops in front of its neighbours, but behind the counter.
    to_front();
    // Has to follow to_front(), which lifts the whole sink.
    host_of(*this).raise_counter();
    if (plant.hopping()) return;
    play_sound("bottle_jump");
    plant.hop();
}

}  // namespace nuffo
