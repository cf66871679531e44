#pragma once

#include <vector>

#include "engine/display/canvas.h"

namespace nuffo {

class Node;

// Sorts the pictures of a display tree by where they are drawn: near a region of the screen, or far from it.
// Hidden and clear nodes count by their place, since they may show at any time.
class Nearby : private Canvas {
public:
    Nearby(const Rect& near, double pixels_per_unit) : near_(near), pixels_per_unit_(pixels_per_unit) {}

    void add(const Node& node) { add(node, {}); }

    // A texture may be in both, and more than once.
    std::vector<const Texture*> near;
    std::vector<const Texture*> far;

private:
    void add(const Node& node, const Transform& outer);
    void sort(const Texture* texture, const Quad& corners);

    void quad(const Quad& corners, const Paint& paint) override;
    void triangles(std::span<const Corner>, Color, Blend) override {}
    double pixels_per_unit() const override { return pixels_per_unit_; }

    Rect near_;
    double pixels_per_unit_;
    Transform transform_;
};

}  // namespace nuffo
