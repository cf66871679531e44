#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"

namespace nuffo {

// The corners of a convex shape, in either winding.
using Polygon = std::vector<Vec2>;

// A little liquid: drops that fall, cling together, make room for each other and run along fixed obstacles.
// The node stays at its parent's origin, so every place is in the parent's coordinates. Each drop is compared
// with every other, which suits a few hundred.
class Liquid : public Node {
public:
    static constexpr double kGravity = 300;  // units a second squared

    struct Params {
        std::string picture{};
        double radius = 1;          // the room that a drop takes
        double picture_radius = 1;  // larger, so that neighbours melt into one another
    };
    struct Drop {
        Vec2 at{};
        Vec2 velocity{};  // units a second
        Millis life{};
        double opacity = 1;
    };

    Liquid(Group& parent, const Params& params);

    void add_drop(const Drop& drop);
    // Fills the circle of `radius` around `centre` with drops like it.
    void add_blob(const Drop& centre, double radius);
    // `polygons` are given around `at`.
    void add_obstacle(const std::vector<Polygon>& polygons, Vec2 at);

    // Removes the drops that are in `box` or have just passed through it, and returns how many they were.
    int remove_inside(const Rect& box);
    std::vector<Drop> drops() const;

    void draw(Canvas& canvas) const override;
    Rect extent() const override;

private:
    struct Particle : Drop {
        std::array<Vec2, 2> trail;  // where it was one and two ticks ago
    };

    void tick();
    void interact(Particle& a, Particle& b) const;
    void fly(Particle& particle) const;
    Vec2 drawn_size(const Drop& drop) const;
    void draw_bodies(Canvas& canvas) const;

    Params params_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Polygon> obstacles_;
};

}  // namespace nuffo
