/*
 * Makes, moves and stops the particle emitter of one eating guest. The first start() creates it
 * with four kinds of crumb, follow() then keeps it at the mouth, and a timer stops it without
 * destroying it, so the next start() can use it again. The emitter is looked up by name each time,
 * and the id behind that name comes from a counter shared by all animals.
 */
#include "components/characters/crumbs.h"

#include <fmt/format.h>

#include "components/characters/character_store.h"
#include "engine/particles/particles.h"

namespace nuffo {
namespace {

constexpr int kKinds = 4;
constexpr double kDownwards = 180;
constexpr Vec2 kHeadToMouth{60, -15};  // into the table's coordinates, for seat 1

ParticleType crumb(int kind, Color color, Group& eater) {
    return {.pictures = {fmt::format("images/effects/food_particle_{}.png", kind)},
            .size = {8, 8},
            .life = 1000ms,
            .speed = 30,
            .speed_variation = 10,
            .spread = 180,
            .weight = 0.07,
            .rotation = 160,
            .scale = 0.02,
            .scale_variation = 0.2,
            .grow = 3,
            .scale_max = 2,
            .shrink_delay = 200ms,
            .shrink = -4,
            .shape = EmissionShape::disc,
            .radius = 12,
            .color = color,
            .draw_group = eater};
}

}  // namespace

Emitter* Crumbs::emitter() const {
    return emitter_id_ == 0 ? nullptr : eater_.engine().particles().emitter(emitter_name_);
}

// Kind 2 of emitter 7 is "food_particle27". Names stay unique because the kind is a single digit.
std::string Crumbs::type_name(int kind) const { return fmt::format("food_particle{}{}", kind, emitter_id_); }

void Crumbs::create(std::span<const Color> colors) {
    if (emitter_id_ == 0) emitter_id_ = ++CharacterStore::of(eater_.context()).last_emitter_id;
    emitter_name_ = fmt::format("food_emitter{}", emitter_id_);
    for (int kind = 1; kind <= kKinds; ++kind) {
        // With two colours, kinds 3 and 4 are white; colours after the fourth are not used.
        const Color color = kind <= std::ssize(colors) ? colors[kind - 1] : kWhite;
        // The delays of 0, 250, 500 and 750 ms spread the four kinds over the 1000 ms cycle.
        eater_.engine().particles().obtain({.emitter = emitter_name_,
                                            .type = type_name(kind),
                                            .direction = kDownwards,
                                            .loops = true,
                                            .emission = {.rate = 4, .duration = 1000ms, .delay = 250ms * (kind - 1)},
                                            .look = crumb(kind, color, eater_)});
    }
}

void Crumbs::start(Group& layer, int seat, std::span<const Color> colors) {
    if (!emitter()) create(colors);
    seat_ = seat;
    emitter()->place(layer, emitter()->position).start();
    eater_.after("eating_delay", 6000ms, [this] { eater_.engine().particles().stop(emitter_name_); });
}

void Crumbs::follow(const Skeleton::Bone& head) {
    Emitter* const source = emitter();
    if (!source) return;
    const double side = seat_ == 1 ? 1 : -1;
    // Seats other than 1 mirror x. A head at (10, -150) gives (70, -165) for seat 1 and (-70,
    // -165) for the others.
    source->position = (head.world.origin + kHeadToMouth) * Vec2{side, 1};
    source->direction = head.local.rotation + side * kDownwards;
}

void Crumbs::release() {
    if (emitter_id_ == 0) return;
    if (Emitter* const source = emitter()) source->destroy();
    // The types are registered apart from the emitter and name the eater as their draw group, so
    // they are removed even if the emitter has already gone.
    for (int kind = 1; kind <= kKinds; ++kind) eater_.engine().particles().remove_type(type_name(kind));
}

}  // namespace nuffo
