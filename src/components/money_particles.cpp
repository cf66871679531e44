/*
 * Describes a burst of small stars and fires it at a point of a layer, together with its sound.
 */
#include "components/money_particles.h"

#include "foundation/context.h"

namespace nuffo {

// The pictures are 85 units wide but stay small, as `scale_max` is 0.1: 8.5 units at the most.
ParticlePreset money_burst_particles() {
    return {.emitter = "shoot_star_money_emitter",
            .type = "shoot_star_money_particle",
            .emission = {.rate = 20},
            .look = {.pictures = star_pictures(),
                     .size = {85, 85},
                     .life = 2000ms,
                     .speed = 30,
                     .speed_variation = 30,
                     .spread = 360,
                     .weight = 0.05,
                     .rotation_variation = 360,
                     .spin = 90,
                     .fade_in = 3,
                     .fade_out_delay = 1000ms,
                     .fade_out = 1,
                     .scale = 0.02,
                     .grow = 0.3,
                     .scale_max = 0.1,
                     .shrink_delay = 900ms,
                     .shrink = 0.5,
                     .shape = EmissionShape::disc,
                     .radius = 1,
                     .blend = Blend::add}};
}

std::vector<std::string> star_pictures() { return numbered("images/effects/star", 5); }

Emitter& shoot_money_particles(Group& layer, Vec2 at) {
    // Placing comes before the burst, so that the stars start at the new point. The emitter is
    // shared: moving it here also moves a burst that an earlier caller began.
    Emitter& emitter = layer.engine().particles().obtain(money_burst_particles()).place(layer, at);
    if (!emitter.active()) emitter.burst();
    context_of(layer).sounds.play_sound("money_stars");
    return emitter;
}

}  // namespace nuffo
