#include "engine/render/nearby.h"

#include <cmath>
#include <optional>

#include "engine/display/group.h"
#include "engine/display/texture.h"

namespace nuffo {

void Nearby::add(const Node& node, const Transform& outer, bool in_layer) {
    const Transform transform = outer * node.transform();
    in_layer = in_layer || &node == layer_;
    if (node.mask) {
        const Transform place = transform * Transform::of(node.mask->offset, 0, node.mask->scale);
        sort(node.mask->texture.get(), corners_of(Rect::around({}, node.mask->texture->size()), place), in_layer);
    }
    transform_ = transform;
    in_layer_ = in_layer;
    node.draw(*this);
    if (const Group* group = node.as_group()) {
        for (const Node* child : group->children()) add(*child, transform, in_layer);
    }
}

void Nearby::quad(const Quad& corners, const Paint& paint) {
    Quad placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return transform_.apply(corner); });
    sort(paint.texture, placed, in_layer_);
}

void Nearby::sort(const Texture* texture, const Quad& corners, bool in_layer) {
    if (!texture) return;
    Rect bounds = Rect::nothing();
    for (const Vec2 corner : corners) bounds = bounds.united(Rect::at(corner, {}));
    const auto distance = [&](Vec2 from) {
        return length(
            Vec2{std::clamp(from.x, bounds.left, bounds.right), std::clamp(from.y, bounds.top, bounds.bottom)} - from);
    };
    std::optional<double> nearest;
    const auto consider = [&](const Rect& area, Vec2 from, double ahead) {
        if (bounds.overlaps(area)) nearest = std::min(nearest.value_or(INFINITY), ahead + distance(from));
    };
    if (!in_layer) {
        consider(near_, near_.centre(), 0);
    } else {
        for (const Stretch& stretch : on_the_way_) consider(stretch.area, stretch.from, stretch.ahead);
    }
    if (nearest) {
        near.push_back({texture, *nearest});
    } else {
        far.push_back(texture);
    }
}

}  // namespace nuffo
