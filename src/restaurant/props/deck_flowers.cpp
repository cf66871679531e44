#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

const ParticlePreset kPetals = falling_leaves(
    "vip_flower",
    {"images/main_scene/vip_flowers/flowers_leaf_1.png", "images/main_scene/vip_flowers/flowers_leaf_2.png"}, {13, 14});

}  // namespace

// A trough of flowers on the VIP deck that shed petals when pressed.
Node& new_deck_flowers(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.back.add_picture("images/main_scene/flowers_pod.png", {90, 55});
    prop.front.add_picture("images/main_scene/vip_flowers/flowers.png", {108, 45}, {0, -6}, kBottomCentre);
    rustle_on_press(prop, prop.front, [&prop] { shake_out(kPetals, prop, {-7, -30}); });
    return prop;
}

}  // namespace nuffo
