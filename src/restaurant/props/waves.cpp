#include "foundation/shaders/shaders.h"
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr double kStrength = 0.3;

void add_strip(Group& sea, std::string_view picture, double alpha) {
    Picture& strip = add_glow(sea, picture, {1344, 120}, {}, alpha);
    strip.set_effect(kWaterShader, {0.01, 0.001, 0.001, 0});
    strip.animate().to({.alpha = kStrength - alpha}, 2000ms).to({.alpha = alpha}, 2000ms).forever();
}

}  // namespace

// Two strips of wave crests that fade into each other without end.
Node& new_waves(const Site& site) {
    Group& sea = site.group.add_group(site.at);
    add_strip(sea, "images/main_scene/vip_waves/waves_1.png", kStrength);
    add_strip(sea, "images/main_scene/vip_waves/waves_2.png", 0);
    return sea;
}

}  // namespace nuffo
