/*
 * Decides when particles are born and with what values. Starting, bursting and stopping set the
 * state of every feed; the registry then advances each feed once a tick, which works out how many
 * births are due and adds them to the cloud for that type and group. A feed knows its type only by
 * name and looks it up at each emission, so a type that is replaced or removed matters from the
 * next births on.
 */
#include "engine/engine.h"
#include "engine/particles/cloud.h"
#include "engine/particles/particles.h"

namespace nuffo {
namespace {

Vec2 heading(double direction) { return rotated({0, -1}, direction); }

// The width is the whole range: 20 gives -10 to 10. Values meant to either side are therefore
// passed in doubled.
double around(Random& random, double width) { return random.real(-width / 2, width / 2); }

Vec2 birthplace(const ParticleType& type, double direction, Random& random) {
    // A ring step overrides the shape and puts the particle on the ring in the very direction it
    // was given.
    if (type.ring_step != 0) return heading(direction) * type.radius;
    switch (type.shape) {
        case EmissionShape::point: break;
        // The line lies across the direction, with the emitter at its middle.
        case EmissionShape::line: return heading(direction + 90) * around(random, 2 * type.radius);
        case EmissionShape::ring: return heading(around(random, 360)) * type.radius;
        case EmissionShape::disc: {
            // The root spreads births evenly over the area: the inner half of the radius holds a
            // quarter of the disc, and a draw of 0.25 gives just that half.
            const double reach = type.radius * std::sqrt(random.real());
            return heading(around(random, 360)) * reach;
        }
    }
    return {};
}

}  // namespace

Emitter::Emitter(Group& parent, std::string name, double direction, bool loops)
    : Node(parent), direction(direction), loops(loops), name_(std::move(name)) {}

Emitter& Emitter::attach(std::string type, const Emission& emission) {
    feeds_.push_back({std::move(type), emission});
    return *this;
}

bool Emitter::has_type(std::string_view type) const {
    return std::ranges::any_of(feeds_, [&](const Feed& feed) { return feed.type == type; });
}

Emitter& Emitter::place(Group& group, Vec2 at) {
    if (parent() != &group) group.insert(*this);
    position = at;
    return *this;
}

void Emitter::start() { begin(Feed::State::streaming); }

void Emitter::burst() { begin(Feed::State::bursting); }

void Emitter::stop() { begin(Feed::State::idle); }

void Emitter::begin(Feed::State state) {
    if (!alive()) return;
    for (Feed& feed : feeds_) {
        feed.state = state;
        feed.age = {};
        // A stream owes one particle from the outset, so the first is born as soon as the delay is
        // over, however low the rate.
        feed.owed = 1;
        // At once, since the emitter may be moved for another burst within the same tick.
        if (state == Feed::State::bursting && feed.emission.delay <= 0ms) advance(feed);
    }
}

bool Emitter::active() const {
    return std::ranges::any_of(feeds_, [](const Feed& feed) { return feed.state != Feed::State::idle; });
}

void Emitter::clear() {
    for (const auto& cloud : std::exchange(clouds_, {})) cloud.destroy();
}

void Emitter::on_particle_end(Owner& owner, std::function<void(const ParticleEnd&)> listener) {
    listener_ = owner.guarded(std::move(listener));
}

void Emitter::advance(Feed& feed) {
    if (feed.state == Feed::State::idle) return;
    feed.age += kTick;
    const Millis running = feed.age - feed.emission.delay;
    if (running + kTimeTolerance < 0ms) return;

    if (feed.state == Feed::State::bursting) {
        // Idle before anything is emitted, so a burst happens once. It gives the rate rounded to a
        // whole number, whatever the duration.
        feed.state = Feed::State::idle;
        return emit(feed, static_cast<int>(std::lround(feed.emission.rate)));
    }
    // Fractions carry over: at 1.5 births a tick, `owed` goes 1, 1.5, 2, 1.5 and the births 1, 1,
    // 2, 1. The tiny addition keeps a sum just short of a whole number from waiting another tick.
    const int due = static_cast<int>(feed.owed + 1e-9);
    feed.owed += feed.emission.rate * kTickSeconds - due;
    // The births already due still come out on the tick that ends the stream.
    if (!loops && running + kTimeTolerance >= feed.emission.duration) feed.state = Feed::State::idle;
    emit(feed, due);
}

void Emitter::emit(Feed& feed, int count) {
    Particles& registry = engine().particles();
    const auto found = registry.types_.find(feed.type);
    if (count == 0 || found == registry.types_.end()) return;
    const ParticleType& type = *found->second;
    Random& random = registry.random_;
    Group& group = type.draw_group ? *type.draw_group : *parent();
    // Particles live in the coordinates of the group that draws them, which need not be the
    // emitter's own.
    const Vec2 origin = &group == parent() ? position : position_in(group);
    ParticleCloud& cloud = cloud_in(group, found->second);

    for (int i = 0; i < count; ++i) {
        // Added before use and not reset by a new start: with a step of 30 the first is born at 30
        // degrees, the twelfth at 360, and the next burst goes on from there.
        feed.ring_angle += type.ring_step;
        const double course = direction + feed.ring_angle;
        const double speed = type.speed + around(random, 2 * type.speed_variation);
        cloud.add({.position = origin + birthplace(type, course, random) * emission_scale,
                   .velocity = heading(course + around(random, type.spread)) * speed * emission_scale,
                   .rotation = type.rotation + around(random, type.rotation_variation),
                   .alpha = type.alpha,
                   .scale = type.scale + random.real(0, type.scale_variation),
                   .emission_scale = emission_scale,
                   .picture = random.integer(0, static_cast<int>(type.pictures.size()) - 1)});
    }
}

ParticleCloud& Emitter::cloud_in(Group& group, const std::shared_ptr<const ParticleType>& type) {
    std::erase(clouds_, nullptr);
    for (const auto& cloud : clouds_) {
        // Types are compared by address, so one defined again under the same name gets a new cloud
        // while the old particles finish with their old look.
        if (cloud->parent() != &group || &cloud->type() != type.get()) continue;
        cloud->to_front();
        return *cloud;
    }
    auto& cloud = group.add<ParticleCloud>(*this, type);
    clouds_.emplace_back(cloud);
    // The registry's list is the one that gets the cloud its ticks; the emitter's own serves reuse
    // and clearing.
    engine().particles().clouds_.emplace_back(cloud);
    return cloud;
}

}  // namespace nuffo
