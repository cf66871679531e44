/*
 * Puts emitters together from small helpers that each fill in part of a particle's look.
 * `tumbling`, `smoke` and `brisk` set the turning, the pictures and the pace, and `speck` comes
 * last and wraps the result in a looping preset. The public functions register that preset with
 * the engine and return its emitter, which the caller places and starts.
 */
#include "minigames/kit/particle_presets.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace nuffo {
namespace {

// All of these are born as a speck, fan out a little, grow, and then fade and shrink away.
ParticlePreset speck(std::string_view name, double rate, ParticleType look) {
    // These values replace whatever the look held before, so a caller cannot set its own spread,
    // starting scale or shape.
    look.spread = 45;
    look.scale = 0.001;
    look.scale_variation = 0.1;
    look.shape = EmissionShape::disc;
    // The name serves both ids: "steam" gives "steam_emitter" and "steam_particle".
    return {.emitter = fmt::format("{}_emitter", name),
            .type = fmt::format("{}_particle", name),
            .loops = true,
            .emission = {.rate = rate},
            .look = std::move(look)};
}

ParticleType tumbling(ParticleType look) {
    look.rotation = 180;
    look.rotation_variation = 180;
    return look;
}

ParticleType smoke(ParticleType look) {
    // Pace, weight and fading are left alone, so they can come from `brisk` or directly from the
    // caller.
    look.pictures = {"images/effects/smoke.png", "images/effects/smoke_2.png"};
    look.size = {45, 40};
    look.life = 3000ms;
    look.blend = Blend::add;
    return tumbling(std::move(look));
}

// A brisk particle that lasts `prime` before it starts to go.
ParticleType brisk(double speed, Millis prime, ParticleType look) {
    look.speed = speed;
    look.speed_variation = 25;
    look.grow = 0.8;
    // With a prime of 700ms the particle starts to fade at 700ms and to shrink at 800ms.
    look.fade_out_delay = prime;
    look.fade_out = 1;
    look.shrink_delay = prime + 100ms;
    look.shrink = 2;
    return look;
}

Emitter& drops(Group& layer, double rate, Millis prime, ParticleType look) {
    look.life = 3000ms;
    look.weight = 0.5;
    look.draw_group = layer;
    // `water_drops` and `frying_splashes` both come through here, so they share the name "water"
    // and differ in rate, prime, picture and radius.
    return layer.engine().particles().obtain(speck("water", rate, brisk(100, prime, std::move(look))));
}

}  // namespace

Emitter& steam(Engine& engine, double radius, Group* layer) {
    // The name is the same as in `slow_steam`, so stopping the steam emitter by its name serves
    // either of them.
    return engine.particles().obtain(
        speck("steam", 5, smoke(brisk(80, 700ms, {.radius = radius, .draw_group = layer}))));
}

Emitter& pour_steam(Group& layer) {
    // It has a name of its own, so it can run beside `steam` and be stopped separately.
    const ParticleType look = smoke(brisk(100, 1000ms, {.radius = 5, .draw_group = layer}));
    return layer.engine().particles().obtain(speck("pour_steam", 10, look));
}

Emitter& slow_steam(Group& layer) {
    // Slow steam does without `brisk`: it drifts at 20 instead of 80 or 100, and starts to shrink
    // at 1500ms, before it fades at 2000ms.
    const ParticleType look = smoke({.speed = 20,
                                     .speed_variation = 20,
                                     .weight = 0.1,
                                     .fade_out_delay = 2000ms,
                                     .fade_out = 3,
                                     .grow = 3,
                                     .shrink_delay = 1500ms,
                                     .shrink = 3,
                                     .radius = 30,
                                     .draw_group = layer});
    return layer.engine().particles().obtain(speck("steam", 10, look));
}

Emitter& water_drops(Group& layer) {
    return drops(layer, 5, 1000ms,
                 {.pictures = {"images/mini_games/mg_4/preparation/drop.png"}, .size = {13, 23}, .radius = 5});
}

Emitter& frying_splashes(Group& layer) {
    return drops(
        layer, 3, 800ms,
        {.pictures = {"images/mini_games/mg_5/preparation/fying_particle.png"}, .size = {30, 25}, .radius = 15});
}

Emitter& seasoning(Engine& engine) {
    const ParticleType grain{.pictures = numbered("images/mini_games/mg_5/preparation/particle", 4),
                             .size = {13, 10},
                             .weight = 0.3,
                             .radius = 20};
    // `brisk` adds the speed and the fading that `grain` leaves out. The direction is a field of
    // the preset and not of the look, so it is set after `speck`.
    ParticlePreset preset = speck("season", 10, tumbling(brisk(25, 600ms, grain)));
    preset.direction = 180;
    return engine.particles().obtain(preset);
}

// `folder` must end with a slash, as the file name is simply appended. `scale_max` lets the caller
// limit how large the fast-growing chips become.
Emitter& knife_chips(Engine& engine, const std::string& folder, double scale_max) {
    const ParticleType chip{.pictures = numbered(folder + "knife_particle_", 3),
                            .size = {13, 13},
                            .speed = 130,
                            .speed_variation = 45,
                            .weight = 0.4,
                            .fade_out_delay = 300ms,
                            .fade_out = 1,
                            .grow = 5,
                            .scale_max = scale_max,
                            .shrink_delay = 300ms,
                            .shrink = 3,
                            .radius = 15};
    ParticlePreset preset = speck("knife", 1, tumbling(chip));
    // `speck` makes every preset loop. A cut needs one short burst instead, so looping is switched
    // off and the emission lasts 100ms.
    preset.loops = false;
    preset.emission.duration = 100ms;
    return engine.particles().obtain(preset);
}

}  // namespace nuffo
