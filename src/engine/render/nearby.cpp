#include "engine/render/nearby.h"

#include "engine/display/group.h"
#include "engine/display/texture.h"

namespace nuffo {

void Nearby::add(const Node& node, const Transform& outer) {
    const Transform transform = outer * node.transform();
    if (node.mask) {
        const Transform place = transform * Transform::of(node.mask->offset, 0, node.mask->scale);
        sort(node.mask->texture.get(), corners_of(Rect::around({}, node.mask->texture->size()), place));
    }
    transform_ = transform;
    node.draw(*this);
    if (const Group* group = node.as_group()) {
        for (const Node* child : group->children()) add(*child, transform);
    }
}

void Nearby::quad(const Quad& corners, const Paint& paint) {
    Quad placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return transform_.apply(corner); });
    sort(paint.texture, placed);
}

void Nearby::sort(const Texture* texture, const Quad& corners) {
    if (!texture) return;
    Rect bounds = Rect::nothing();
    for (const Vec2 corner : corners) bounds = bounds.united(Rect::at(corner, {}));
    (bounds.overlaps(near_) ? near : far).push_back(texture);
}

}  // namespace nuffo
