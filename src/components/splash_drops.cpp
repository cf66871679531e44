/*
 * Describes a spray of drops, gets the emitter for it from the engine's particle system, places it
 * in the caller's layer at `at` and fires it there.
 */
#include "components/splash_drops.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace nuffo {

void splash_drops(Group& layer, Vec2 at, int pancake_variant, Vec2 drop_size) {
    // The names carry neither the variant nor the size, which is why a later call in the same
    // scene with other values keeps the look of the first.
    const ParticlePreset preset{
        .emitter = "E_WATERSPLASH_JUMP",
        .type = "P_WATERSPLASH_JUMP",
        .emission = {.rate = 20},
        .look = {.pictures = {fmt::format("images/mini_games/mg_13/preparation/food_{}/drop.png", pancake_variant)},
                 .size = drop_size,
                 .life = 1150ms,
                 .speed = 250,
                 .speed_variation = 200,
                 .spread = 45,
                 .weight = 1,
                 .scale = 0.5,
                 .scale_variation = 0.3,
                 .grow = 0.4,
                 .shrink_delay = 300ms,
                 .shrink = 4,
                 .turns_along_flight = true,
                 .ends_off_screen = true}};
    layer.engine().particles().obtain(preset).place(layer, at).burst();
}

}  // namespace nuffo
