#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

const ParticlePreset kSplashDrops{.emitter = "E_WATERSPLASH_JUMP",
                                  .type = "P_WATERSPLASH_JUMP",
                                  .emission = {.rate = 20},
                                  .look = {.pictures = {"images/mini_games/mg_13/preparation/food_3/drop.png"},
                                           .size = {13, 13},
                                           .life = 1150ms,
                                           .speed = 250,
                                           .speed_variation = 200,
                                           .spread = 45,
                                           .weight = 1,
                                           .scale = 0.5,
                                           .scale_variation = 0.3,
                                           .grow = 0.4,
                                           .shrink_delay = 300ms,
                                           .shrink = -4,
                                           .turns_along_flight = true,
                                           .ends_off_screen = true}};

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
        prop.engine().particles().obtain(kSplashDrops).place(prop.front, {0, -15}).burst();
    });
    return prop;
}

}  // namespace nuffo
