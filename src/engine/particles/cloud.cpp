/*
 * Moves, ends and draws the particles of one type. Each tick it moves them all, takes out those
 * that are over, reports these to the emitter's listener, and destroys itself if none are left.
 * The type is shared and read anew each time, so a change to its values reaches living particles,
 * but its pictures are loaded only once, when the cloud is made.
 */
#include "engine/particles/cloud.h"

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {

ParticleCloud::ParticleCloud(Group& parent, Emitter& emitter, std::shared_ptr<const ParticleType> type)
    : Node(parent), emitter_(emitter), type_(std::move(type)) {
    // Kept in the order of the type's pictures, since a particle's `picture` is an index into this
    // list.
    for (const std::string& picture : type_->pictures) textures_.push_back(engine().textures().load(picture));
}

void ParticleCloud::advance(Random& random) {
    const Transform to_screen = screen_transform();
    // The margin is the picture's diagonal: a size of 30 by 40 gives 50.
    const Rect screen = engine().screen().whole.grown(length(type_->size));
    std::vector<Particle> ended;
    for (Particle& particle : particles_) move(particle, random);
    std::erase_if(particles_, [&](const Particle& particle) {
        const bool over = particle.age + kTimeTolerance >= type_->life ||
                          (type_->ends_off_screen && !screen.contains(to_screen.apply(particle.position)));
        if (over) ended.push_back(particle);
        return over;
    });
    // Works on copies after the list is settled, because a listener may set off a burst that adds
    // to this very cloud.
    for (const Particle& particle : ended) report_end(particle);
    // Checked after the listeners, so that particles they have just added keep the cloud going.
    if (particles_.empty()) destroy();
}

void ParticleCloud::move(Particle& particle, Random& random) const {
    const ParticleType& type = *type_;
    particle.age += kTick;

    // True once per interval: with 100 ms and a tick of 20 ms, an age of 100 leaves 0 and turns,
    // while 120 leaves 20 and does not.
    if (type.wobble_interval > 0ms && std::fmod(particle.age.count(), type.wobble_interval.count()) < kTick.count()) {
        particle.velocity = rotated(particle.velocity, random.real(-type.wobble, type.wobble));
    }
    particle.velocity *= 1 + type.speed_change * kTickSeconds;
    // The velocity was scaled at birth, so gravity is scaled as well to keep the same shape of
    // flight at another size.
    particle.velocity.y += type.weight * Particles::kGravity * particle.emission_scale * kTickSeconds;
    particle.position += particle.velocity * kTickSeconds;
    // Turning along the flight replaces the angle on every tick, so the rotation at birth and the
    // spin then have no effect.
    particle.rotation =
        type.turns_along_flight ? angle_of(particle.velocity) + 90 : particle.rotation + type.spin * kTickSeconds;

    // Alpha and scale each rise to a limit, and from their delay on fall to nothing.
    const auto follow = [&](double& value, double rise, double limit, Millis delay, double fall) {
        // Past the delay only the fall counts. A fall of 0 means none, and a value born above its
        // limit stays there until it falls.
        if (fall != 0 && particle.age > delay) {
            value = std::max(0.0, value - std::abs(fall) * kTickSeconds);
        } else if (value < limit) {
            value = std::min(limit, value + rise * kTickSeconds);
        }
    };
    follow(particle.alpha, type.fade_in, 1, type.fade_out_delay, type.fade_out);
    follow(particle.scale, type.grow, type.scale_max, type.shrink_delay, type.shrink);
}

void ParticleCloud::report_end(const Particle& particle) {
    // An earlier listener call in the same tick may have destroyed the cloud; the remaining ends
    // then go unheard.
    if (!alive() || !emitter_ || !emitter_->listener_) return;
    Emitter& emitter = *emitter_;
    const Vec2 on_screen = to_screen(particle.position);
    // An emitter that now sits in another group gets the place in that group's coordinates, by way
    // of the screen.
    const Vec2 position = emitter.parent() == parent() ? particle.position : emitter.parent()->from_screen(on_screen);
    const auto listener = emitter.listener_;  // it may replace itself
    engine().dispatch(emitter.name(), [&] { listener({emitter.name(), position, on_screen, particle.scale}); });
}

// One picture after another, so that each costs one draw call.
void ParticleCloud::draw(Canvas& canvas) const {
    const Rect shape = Rect::around({}, type_->size);
    for (int picture = 0; picture < std::ssize(textures_); ++picture) {
        Paint paint{.texture = textures_[picture].get(), .color = type_->color, .blend = type_->blend, .shrunk = true};
        for (const Particle& particle : particles_) {
            const double scale = particle.scale * particle.emission_scale;
            if (particle.picture != picture || particle.alpha <= 0 || scale <= 0) continue;
            paint.color.a = type_->color.a * particle.alpha;
            canvas.quad(corners_of(shape, Transform::of(particle.position, particle.rotation, {scale, scale})), paint);
        }
    }
}

}  // namespace nuffo
