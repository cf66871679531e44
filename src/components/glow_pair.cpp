/*
 * Lays a shine and a ring over each other as additive lights that turn in opposite directions
 * without end.
 */
#include "components/glow_pair.h"

namespace nuffo {
namespace {

constexpr std::string_view kShine = "images/effects/shine.png";
constexpr std::string_view kRing = "images/effects/ring.png";

}  // namespace

GlowPair::GlowPair(Group& parent, const Params& params) : Group(parent, params.at) {
    add_light(kShine, {params.shine_size, params.shine_size}, -360, params);
    // With a divisor of 2 the ring measures 62.5 by 61.25; the divisor must not be 0.
    add_light(kRing, Vec2{125, 122.5} / params.ring_divisor, 360, params);
}

std::vector<std::string> GlowPair::pictures() { return {std::string(kShine), std::string(kRing)}; }

void GlowPair::add_light(std::string_view file, Vec2 size, double start_rotation, const Params& params) {
    Picture& light = add_picture(file, size);
    light.alpha = params.opacity;
    light.blend = Blend::add;
    // The start is a full turn away from 0, so the picture looks the same at both ends and the
    // repeat shows no jump.
    light.animate("spin").set({.rotation = start_rotation}).to({.rotation = 0}, 10s).forever();
    if (params.grows_in) light.animate("grow").from({.scale = 0.0001}, 500ms, Ease::out_sine);
}

}  // namespace nuffo
