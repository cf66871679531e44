/*
 * Turns presets into particle bursts of money and stars. The star rings come from the kRings table
 * through ring_preset, and place obtains the emitter for a preset and sets it in a layer, after
 * which the caller fires it. shader_stars stands apart, as it animates a noise picture with a
 * shader and removes it afterwards.
 */
#include "minigames/frame/bursts.h"

#include <fmt/format.h>

#include "components/money_particles.h"

namespace nuffo {
namespace {

struct Ring {
    int number;
    Millis delay;
    double stars;
    double speed;
    double grow;
    Millis shrink_delay;
    double shrink;
};

// The number becomes part of the emitter and particle type names, so it has to be unique per row.
constexpr Ring kRings[] = {
    {.number = 1, .delay = 0ms, .stars = 6, .speed = 100, .grow = 2.5, .shrink_delay = 100ms, .shrink = 0.3},
    {.number = 2, .delay = 200ms, .stars = 8, .speed = 250, .grow = 4, .shrink_delay = 100ms, .shrink = 0.5},
    {.number = 3, .delay = 500ms, .stars = 20, .speed = 500, .grow = 2.5, .shrink_delay = 350ms, .shrink = 0.3},
};

// The step between stars is 360 / stars + 1 degrees: 61 for 6 stars, 46 for 8 and 19 for 20.
ParticlePreset ring_preset(const Ring& ring) {
    return {.emitter = fmt::format("shoot_star_emitter{}", ring.number),
            .type = fmt::format("shoot_star_particle{}", ring.number),
            .emission = {.rate = ring.stars},
            .look = {.pictures = star_pictures(),
                     .size = {85, 85},
                     .life = 5000ms,
                     .speed = ring.speed,
                     .speed_change = -2,
                     .spin = 180,
                     .alpha = 0.6,
                     .fade_out_delay = 1000ms,
                     .fade_out = 1,
                     .scale = 0.02,
                     .grow = ring.grow,
                     .scale_max = 0.4,
                     .shrink_delay = ring.shrink_delay,
                     .shrink = ring.shrink,
                     .shape = EmissionShape::ring,
                     .radius = 5,
                     .ring_step = 360 / ring.stars + 1,
                     .wobble_interval = 100ms,
                     .wobble = 10,
                     .blend = Blend::add}};
}

ParticlePreset money_preset() {
    // preset is a copy and star refers into it, so these changes stay out of other uses of
    // money_burst_particles.
    ParticlePreset preset = money_burst_particles();
    ParticleType& star = preset.look;
    star.speed = star.speed_variation = 60;
    star.fade_out_delay = 800ms;
    star.grow = star.shrink = 0.8;
    star.scale_max = 0.2;
    star.radius = 25;
    return preset;
}

Emitter& place(const ParticlePreset& preset, Group& layer, Vec2 at) {
    return layer.engine().particles().obtain(preset).place(layer, at);
}

}  // namespace

void shoot_money_stars(Group& layer, Vec2 at) { place(money_preset(), layer, at).burst(); }

bool star_rings_exist(const Engine& engine) {
    // Looks the first ring's emitter up by name, so one left by start_small_star_particles counts
    // as well.
    return engine.particles().emitter(ring_preset(kRings[0]).emitter) != nullptr;
}

void shoot_star_rings(Group& layer, Vec2 at) {
    for (const Ring& ring : kRings) {
        Emitter& emitter = place(ring_preset(ring), layer, at);
        if (ring.delay == 0ms) {
            emitter.burst();
        } else {
            emitter.after(ring.delay, [&emitter] { emitter.burst(); });
        }
    }
}

void start_small_star_particles(Group& layer, Vec2 at) { place(ring_preset(kRings[0]), layer, at).burst(); }

void shader_stars(Group& layer, Vec2 at, const FrameSettings::Sparkle& sparkle) {
    constexpr double kTimeStep = 0.04;
    constexpr double kEndTime = 1.3;

    Picture& noise = layer.add_picture("images/effects/noise.png", {1000, 1000}, at - Vec2{0, sparkle.lift});
    noise.scale.y = -1;
    noise.set_effect(sparkle.shader).parameter("type") =
        layer.engine().random().integer(sparkle.lowest_type, 10) / 100.0;
    // time refers to the effect's own parameter, so the timer below drives the shader simply by
    // adding to it.
    double& time = noise.effect.parameter("time") = 0;
    noise.every("shader_stars_timer", 10ms, [&noise, &time] {
        time += kTimeStep;
        // Reached on the 33rd tick, when 33 * 0.04 = 1.32 passes 1.3, after about 330 ms. It has
        // to stay the last step, since time belongs to noise.
        if (time > kEndTime) noise.destroy();
    });
}

}  // namespace nuffo
