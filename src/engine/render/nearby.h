#pragma once

#include <vector>

#include "engine/display/canvas.h"

namespace nuffo {

class Node;

// Sorts the pictures of a display tree by where they are drawn: near a region of the screen, or far from it.
// Hidden and clear nodes count by their place, since they may show at any time.
class Nearby : private Canvas {
public:
    struct Near {
        const Texture* texture;
        // From the middle of the region to the nearest point of the picture.
        double distance;
    };

    Nearby(const Rect& near, double pixels_per_unit) : near_(near), pixels_per_unit_(pixels_per_unit) {}

    // What lies below `layer` is near only in these areas, as on the way of a moving layer, where it counts by its
    // distance from the middle of the region as well: what the view will reach first is nearest.
    void near_on_the_way(const Node& layer, std::vector<Rect> way) {
        layer_ = &layer;
        on_the_way_ = std::move(way);
    }
    void add(const Node& node) { add(node, {}, false); }

    // A texture may be in both, and more than once.
    std::vector<Near> near;
    std::vector<const Texture*> far;

private:
    void add(const Node& node, const Transform& outer, bool in_layer);
    void sort(const Texture* texture, const Quad& corners, bool in_layer);

    void quad(const Quad& corners, const Paint& paint) override;
    void triangles(std::span<const Corner>, Color, Blend) override {}
    double pixels_per_unit() const override { return pixels_per_unit_; }

    Rect near_;
    double pixels_per_unit_;
    const Node* layer_ = nullptr;
    std::vector<Rect> on_the_way_;
    Transform transform_;
    bool in_layer_ = false;  // of the node that is drawing
};

}  // namespace nuffo
