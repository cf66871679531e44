#include "components/splash_drops.h"
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

// The drops are those of the pancakes that come with chocolate sauce.
constexpr int kChocolatePancakes = 3;

}  // namespace

// A chocolate fountain that flows without end, and splashes when it is tapped.
Node& new_chocolate_fondue(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.back.add_picture("images/main_scene/chocolate_sprite/chocolate_base.png", {85, 75}, {0, 12});
    prop.front
        .add<Sprite>(Sheet::grid("images/main_scene/chocolate_sprite/chocolate_UntitledSheet.png", {65, 78}, 4, 12),
                     Vec2{0, -45})
        .play({.time = 840ms});
    prop.front.add_picture("images/main_scene/chocolate_sprite/chocolate_stawberries.png", {78, 20}, {0, -6});
    on_tap(prop, [&prop] {
        prop.play_sound("VIP_cake_chocolate");
        splash_drops(prop.front, {0, -15}, kChocolatePancakes, {13, 13});
    });
    return prop;
}

}  // namespace nuffo
