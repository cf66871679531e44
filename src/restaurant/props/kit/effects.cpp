/*
 * Describes particle effects as named presets and fires them through the engine's particle
 * registry. The usual path is to obtain an emitter by name, place it in a group at a point and
 * burst it. Emitters are looked up again on each call, so calls that use the same name work on the
 * same emitter. A few functions stop earlier and only return a look, a preset or an emitter for
 * the caller to finish.
 */
#include "restaurant/props/kit/effects.h"

#include <fmt/format.h>

#include "components/money_particles.h"
#include "components/sparks.h"
#include "foundation/context.h"

namespace nuffo {
namespace {

constexpr int kPuffs = 10;
constexpr Millis kPuffStagger = 100ms;
constexpr int kCrowdedAir = 20;  // live particles

ParticleType smoke(std::string picture, Vec2 size) {
    return {.pictures = {std::move(picture)},
            .size = size,
            .life = 3000ms,
            .speed = 40,
            .speed_variation = 15,
            .spread = 180,
            .rotation = 180,
            .rotation_variation = 180,
            .spin = 90,
            .scale_variation = 0.1,
            .grow = 1,
            .shape = EmissionShape::disc,
            .radius = 10};
}

// Registers ten particle types under one emitter name, then fires them with a single burst. This
// relies on obtain giving back the same emitter for the same name, so that the pointer left by the
// last turn stands for all ten. The loop runs at least once, which keeps that pointer from being
// null.
void puff(const std::string& name, ParticleType look, Group& group, Vec2 at) {
    Emitter* emitter = nullptr;
    for (int i = 1; i <= kPuffs; ++i) {
        emitter = &group.engine().particles().obtain(
            {.emitter = name + "_emitter", .type = fmt::format("{}_particle{}", name, i), .look = look});
        // Raised after the type is registered, so the first puff keeps the caller's delay: dust
        // starts to shrink at 200 ms, the second puff at 300 ms and the tenth at 1100 ms.
        look.shrink_delay += kPuffStagger;
    }
    emitter->place(group, at).burst();
}

const ParticlePreset kShowerFoam{.emitter = "E_SHOWER_FOAM",
                                 .type = "P_SHOWER_FOAM_1",
                                 .look = {.pictures = {"images/effects/cleaning_bubble.png"},
                                          .size = {35, 35},
                                          .life = 400ms,
                                          .speed = 10,
                                          .speed_variation = 5,
                                          .speed_change = 0.1,
                                          .spread = 180,
                                          .weight = -0.0075,
                                          .alpha = 0.25,
                                          .fade_in = 1,
                                          .scale = 0.1,
                                          .scale_variation = 0.1,
                                          .grow = 2,
                                          .shape = EmissionShape::line,
                                          .radius = 10,
                                          .ends_off_screen = true}};

// Runs when a foam bubble ends. The bubble reports its place on the screen, so the point is
// converted to the group's coordinates before the sparks are placed.
void burst_bubble(Group& group, const ParticleEnd& bubble) {
    Engine& engine = group.engine();
    Emitter& emitter = engine.particles().obtain(white_sparks("SHOWER_FOAM_SPARK", 2, 1ms, -1, -3));
    // Set for each bubble because the emitter is shared by name; otherwise the sparks would keep
    // the scale of the bubble before.
    emitter.emission_scale = bubble.scale;
    emitter.place(group, group.from_screen(bubble.on_screen)).burst();
    // Only about one bubble in three is heard.
    if (engine.particles().live_count() % 3 == 0) {
        context_of(group).sounds.play_sound(fmt::format("bubble_0{}", engine.random().integer(1, 6)));
    }
}

}  // namespace

void puff_table_smoke(Group& group, Vec2 at) {
    // A quick burst: it has gone before the new thing has been looked at.
    ParticleType look = smoke("images/effects/poof.png", {27.5, 25});
    look.speed = 70;
    look.fade_out_delay = 250ms;
    look.fade_out = -2.5;
    look.shrink = -4;
    puff("ts", look, group, at);
}

void puff_dust(Group& group, Vec2 at) {
    ParticleType look = smoke("images/effects/dust.png", {55, 50});
    // Dust lingers: it starts to fade 2000 ms into its 3000 ms life, where the table smoke starts
    // at 250 ms.
    look.fade_out_delay = 2000ms;
    look.fade_out = -1;
    look.shrink_delay = 200ms;
    look.shrink = -2;
    puff("doormat", look, group, at);
}

void blow_foam(Group& group, Vec2 at) {
    Emitter& foam = group.engine().particles().obtain(kShowerFoam).place(group, at);
    // Attached before the burst so that the bubble's end is heard. The parent is looked up only
    // when the bubble ends, as the shared emitter may have been placed in another group since.
    foam.on_particle_end(foam, [&foam](const ParticleEnd& bubble) { burst_bubble(*foam.parent(), bubble); });
    foam.burst();
}

void sparkle_clean(Group& group, Vec2 at) {
    constexpr Emission kWaves[] = {{.rate = 1}, {.rate = 1, .delay = 300ms}, {.rate = 2, .delay = 600ms}};
    const ParticleType look{.pictures = {"images/effects/star.png"},
                            .size = {85, 85},
                            .life = 2000ms,
                            .speed = 1,
                            .spread = 360,
                            .rotation_variation = 360,
                            .spin = 40,
                            .alpha = 0.1,
                            .fade_in = 0.8,
                            .fade_out_delay = 900ms,
                            .fade_out = -1.4,
                            .scale = 0.1,
                            .scale_variation = 0.8,
                            .grow = 0.1,
                            .scale_max = 0.5,
                            .shape = EmissionShape::ring,
                            .radius = 30,
                            .blend = Blend::add};
    Emitter* emitter = nullptr;
    // The loop variable has to be a reference: &wave - kWaves gives the indexes 0, 1 and 2 for the
    // type names only when it points into the array. All three types join one emitter, so the
    // single burst below sets off every wave, the later ones delayed by 300 and 600 ms.
    for (const Emission& wave : kWaves) {
        emitter = &group.engine().particles().obtain({.emitter = "clean_emitter",
                                                      .type = fmt::format("clean_particle{}", &wave - kWaves),
                                                      .emission = wave,
                                                      .look = look});
    }
    emitter->place(group, at).burst();
}

void shoot_seat_stars(Group& pile, Vec2 at, CharacterId seat) {
    ParticlePreset stars = money_burst_particles();
    // With the seat in the emitter's name, a burst at one seat does not move the emitter of
    // another.
    stars.emitter += fmt::format("{}{}", seat.table(), seat.seat());
    pile.engine().particles().obtain(stars).place(pile, at).burst();
}

Emitter& star_money_trail(Engine& engine) {
    // The fixed names mean that callers share one emitter. It loops, so once started it goes on
    // until it is stopped.
    return engine.particles().obtain({.emitter = "star_money_emitter",
                                      .type = "star_money_particle",
                                      .loops = true,
                                      .emission = {.rate = 40},
                                      .look = {.pictures = star_pictures(),
                                               .size = {85, 85},
                                               .life = 900ms,
                                               .speed = 70,
                                               .speed_variation = 40,
                                               .spread = 360,
                                               .weight = 0.1,
                                               .rotation_variation = 360,
                                               .spin = 90,
                                               .fade_in = 2,
                                               .fade_out_delay = 200ms,
                                               .fade_out = -1.4,
                                               .scale = 0.02,
                                               .grow = 0.5,
                                               .scale_max = 0.4,
                                               .shape = EmissionShape::ring,
                                               .radius = 10,
                                               .blend = Blend::add}});
}

void shoot_sparks(Group& group, Vec2 at) {
    group.engine().particles().obtain(white_sparks("BALLOON_SPARK_1", 5, 5ms, -0.7, -1)).place(group, at).burst();
}

ParticlePreset falling_leaves(const std::string& name, std::vector<std::string> pictures, Vec2 size) {
    // This only describes the effect; shake_out registers it. Both registry names come from
    // `name`, so different leaves need different names.
    return {.emitter = name + "_emitter",
            .type = name + "_particle",
            .emission = {.rate = 4, .delay = 100ms},
            .look = {.pictures = std::move(pictures),
                     .size = size,
                     .life = 4000ms,
                     .speed = 60,
                     .speed_variation = 15,
                     .spread = 60,
                     .weight = 0.1,
                     .rotation_variation = 360,
                     .spin = 180,
                     .scale = 0.1,
                     .scale_variation = 0.2,
                     .grow = 1,
                     .shrink_delay = 2000ms,
                     .shrink = -2,
                     .shape = EmissionShape::ring,
                     .radius = 25}};
}

void shake_out(const ParticlePreset& leaves, Group& group, Vec2 at) {
    Particles& particles = group.engine().particles();
    // Checked before obtain, so a refused shake registers nothing. The count is the registry's,
    // not that of the leaves alone: 19 live particles let a burst through, 20 do not.
    if (particles.live_count() < kCrowdedAir) particles.obtain(leaves).place(group, at).burst();
}

ParticleType drifting(std::string picture, Vec2 size) {
    // This is only a look; the caller adds the names and the emission that make it a preset.
    return {.pictures = {std::move(picture)},
            .size = size,
            .life = 3000ms,
            .speed = 50,
            .speed_variation = 15,
            .spread = 180,
            .rotation = 180,
            .rotation_variation = 90,
            .spin = 90,
            .alpha = 0.1,
            .fade_in = 2,
            .fade_out_delay = 1000ms,
            .fade_out = -2,
            .scale = 0.1,
            .scale_variation = 0.2,
            .grow = 1,
            .shape = EmissionShape::disc,
            .radius = 10};
}

}  // namespace nuffo
