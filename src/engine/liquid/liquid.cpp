#include "engine/liquid/liquid.h"

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {
namespace {

// Distances between drops, in radii.
constexpr double kRestDistance = 1.5;
constexpr double kReach = 2.5;

constexpr double kPressure = 1200;   // the acceleration between two drops on the same spot
constexpr double kTension = 60;      // the acceleration between two that are about to part
constexpr double kViscosity = 0.25;  // the share of the speed at which two close in that a tick takes away
constexpr double kGiveWay = 0.1;     // the share of their overlap by which each steps aside in a tick
constexpr double kSplash = 0.2;      // the share of its speed that a drop bounces off with

// A drop is drawn as long as the way it makes in this time, which joins a fast stream up.
constexpr double kSmearSeconds = 0.05;

// How a point lies to the surface of an obstacle.
struct Contact {
    Vec2 outward;
    double clearance;  // negative inside
};

Contact contact_with(const Polygon& polygon, Vec2 point) {
    Vec2 nearest = polygon.back();
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        const Vec2 edge = to - from;
        const Vec2 foot = from + edge * std::clamp(dot(point - from, edge) / dot(edge, edge), 0.0, 1.0);
        if (distance(point, foot) < distance(point, nearest)) nearest = foot;
        from = to;
    }
    const double clearance = distance(point, nearest) * (point_in_polygon(point, polygon) ? -1 : 1);
    return {clearance == 0 ? Vec2{0, -1} : (point - nearest) / clearance, clearance};
}

bool crosses(Vec2 from, Vec2 to, const Rect& box) {
    // The shares of the way between which it is within the box on every axis seen so far.
    double enter = 0;
    double leave = 1;
    const auto within = [&](double start, double end, double low, double high) {
        if (start == end) return low <= start && start <= high;
        const double at_low = (low - start) / (end - start);
        const double at_high = (high - start) / (end - start);
        enter = std::max(enter, std::min(at_low, at_high));
        leave = std::min(leave, std::max(at_low, at_high));
        return enter <= leave;
    };
    return within(from.x, to.x, box.left, box.right) && within(from.y, to.y, box.top, box.bottom);
}

}  // namespace

Liquid::Liquid(Group& parent, const Params& params)
    : Node(parent), params_(params), texture_(engine().textures().load(params.picture)) {
    each_tick("liquid", [this] { tick(); });
}

void Liquid::add_drop(const Drop& drop) { particles_.push_back({drop, {drop.at, drop.at}}); }

void Liquid::add_blob(const Drop& centre, double radius) {
    const double spacing = params_.radius * kRestDistance;
    const int steps = static_cast<int>(radius / spacing);
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            Drop drop = centre;
            drop.at += {column * spacing, row * spacing};
            if (std::hypot(column, row) * spacing <= radius) add_drop(drop);
        }
    }
}

void Liquid::add_obstacle(const std::vector<Polygon>& polygons, Vec2 at) {
    for (Polygon polygon : polygons) {
        for (Vec2& corner : polygon) corner += at;
        obstacles_.push_back(std::move(polygon));
    }
}

int Liquid::remove_inside(const Rect& box) {
    return static_cast<int>(std::erase_if(particles_, [&](const Particle& particle) {
        return crosses(particle.trail[0], particle.at, box) || crosses(particle.trail[1], particle.trail[0], box);
    }));
}

std::vector<Liquid::Drop> Liquid::drops() const { return {particles_.begin(), particles_.end()}; }

void Liquid::tick() {
    for (Particle& particle : particles_) particle.life -= kTick;
    std::erase_if(particles_, [](const Particle& particle) { return particle.life < kTimeTolerance; });

    for (auto a = particles_.begin(); a != particles_.end(); ++a) {
        for (auto b = std::next(a); b != particles_.end(); ++b) interact(*a, *b);
    }
    for (Particle& particle : particles_) fly(particle);
}

void Liquid::interact(Particle& a, Particle& b) const {
    const double gap = distance(a.at, b.at);
    const double radii = gap / params_.radius;
    if (radii >= kReach) return;

    const Vec2 apart = gap == 0 ? Vec2{1, 0} : (b.at - a.at) / gap;
    double push = -kTension * (radii - kRestDistance) / (kReach - kRestDistance) * kTickSeconds;
    if (radii < kRestDistance) {
        const double closing_speed = std::max(0.0, dot(a.velocity - b.velocity, apart));
        push = kPressure * (1 - radii / kRestDistance) * kTickSeconds + kViscosity * closing_speed;
        // Pressure alone would have to be so high, to bear a pool's weight, that it blew a stream apart.
        const Vec2 aside = apart * (kRestDistance - radii) * params_.radius * kGiveWay;
        a.at -= aside;
        b.at += aside;
    }
    a.velocity -= apart * push;
    b.velocity += apart * push;
}

void Liquid::fly(Particle& particle) const {
    particle.trail = {particle.at, particle.trail[0]};
    particle.velocity.y += kGravity * kTickSeconds;

    // No stride is longer than the radius, so even the thinnest wall is met.
    const int strides = static_cast<int>(length(particle.velocity) * kTickSeconds / params_.radius) + 1;
    for (int stride = 0; stride < strides; ++stride) {
        particle.at += particle.velocity * kTickSeconds / strides;
        for (const Polygon& obstacle : obstacles_) {
            const auto [outward, clearance] = contact_with(obstacle, particle.at);
            if (clearance >= params_.radius) continue;
            particle.at += outward * (params_.radius - clearance);
            particle.velocity -= outward * std::min(0.0, dot(particle.velocity, outward)) * (1 + kSplash);
        }
    }
}

Vec2 Liquid::drawn_size(const Drop& drop) const {
    const double diameter = 2 * params_.picture_radius;
    return {diameter, diameter + length(drop.velocity) * kSmearSeconds};
}

void Liquid::draw(Canvas& canvas) const {
    if (texture_) {
        for (const Particle& particle : particles_) {
            // The picture's bottom leads.
            const Transform place = Transform::of(particle.at, angle_of(particle.velocity) - 90);
            canvas.quad(corners_of(Rect::around({}, drawn_size(particle)), place),
                        {.texture = texture_.get(), .color = kWhite.with_alpha(particle.opacity)});
        }
    }
    if (engine().physics_drawing == Engine::PhysicsDrawing::hybrid) draw_bodies(canvas);
}

// The obstacles' edges, and each drop as the room that it takes.
void Liquid::draw_bodies(Canvas& canvas) const {
    constexpr Color kBody{1, 0.2, 0.2, 0.8};
    constexpr Color kDrop{0.2, 0.4, 1, 0.8};
    const double thickness = 1.5;
    for (const Polygon& polygon : obstacles_) {
        if (polygon.empty()) continue;
        Vec2 from = polygon.back();
        for (const Vec2 to : polygon) {
            const Vec2 side = to - from;
            const Vec2 across = Vec2{-side.y, side.x} * (thickness / 2 / std::max(length(side), 1e-9));
            canvas.quad({from + across, to + across, to - across, from - across}, {.color = kBody});
            from = to;
        }
    }
    for (const Particle& particle : particles_) {
        canvas.quad(corners_of(Rect::around(particle.at, {2 * params_.radius, 2 * params_.radius})), {.color = kDrop});
    }
}

Rect Liquid::extent() const {
    Rect all = Rect::nothing();
    for (const Particle& particle : particles_) {
        all = all.united(Rect::around(particle.at, {}).grown(drawn_size(particle).y / 2));
    }
    if (engine().physics_drawing == Engine::PhysicsDrawing::hybrid) {
        for (const Polygon& polygon : obstacles_) {
            for (const Vec2 corner : polygon) all = all.united(Rect::around(corner, {}).grown(1));
        }
    }
    return all;
}

}  // namespace nuffo
