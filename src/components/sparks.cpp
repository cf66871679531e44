/*
 * Builds the settings for one burst of small white pictures and hands them back as plain data;
 * placing and firing the emitter is left to the caller.
 */
#include "components/sparks.h"

namespace nuffo {

ParticlePreset white_sparks(const std::string& name, double count, Millis delay, double fade_out, double shrink) {
    // `count` goes in as the rate and the duration is zero, so it stands for the size of one
    // burst; `delay` feeds both the fade and the shrink, which therefore start together.
    return {.emitter = "E_" + name,
            .type = "P_" + name,
            .emission = {.rate = count, .duration = 0ms},
            .look = {.pictures = {"images/effects/white_pixel.png"},
                     .size = {1, 5},
                     .speed = 50,
                     .speed_change = -1,
                     .spread = 360,
                     .weight = 0.1,
                     .alpha = 0.75,
                     .fade_out_delay = delay,
                     .fade_out = fade_out,
                     .scale = 0.5,
                     .scale_variation = 0.5,
                     .shrink_delay = delay,
                     .shrink = shrink,
                     .shape = EmissionShape::disc,
                     .radius = 5,
                     .turns_along_flight = true,
                     .ends_off_screen = true}};
}

}  // namespace nuffo
