#include "components/glow_pair.h"

namespace nuffo {

GlowPair::GlowPair(Group& parent, const Params& params) : Group(parent, params.at) {
    add_light("images/effects/shine.png", {params.shine_size, params.shine_size}, -360, params);
    add_light("images/effects/ring.png", Vec2{125, 122.5} / params.ring_divisor, 360, params);
}

void GlowPair::add_light(std::string_view file, Vec2 size, double start_rotation, const Params& params) {
    Picture& light = add_picture(file, size);
    light.alpha = params.opacity;
    light.blend = Blend::add;
    light.animate("spin").set({.rotation = start_rotation}).to({.rotation = 0}, 10s).forever();
    if (params.grows_in) light.animate("grow").from({.scale = 0.0001}, 500ms, Ease::out_sine);
}

}  // namespace nuffo
