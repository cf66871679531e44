/*
 * Lists the textures that a display tree draws, with their distance when they are near. `add`
 * walks the tree and sets the transform that `quad` applies when a node draws. Both hand placed
 * corners to `sort`, which chooses the list.
 */
#include "engine/render/nearby.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/display/texture.h"

namespace nuffo {

void Nearby::add(const Node& node, const Transform& outer, bool in_layer) {
    const Transform transform = outer * node.transform();
    // Once the layer is met, this holds for everything below it.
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
    const auto overlaps = [&](const Rect& area) { return bounds.overlaps(area); };
    // Pictures in the layer are measured against the areas on its way, the others against the
    // region itself.
    if (!(in_layer ? std::ranges::any_of(on_the_way_, overlaps) : overlaps(near_))) {
        far.push_back(texture);
        return;
    }
    const Vec2 from = near_.centre();
    // Clamping the middle to the bounds gives their nearest point: from x = 50 to a picture at 80
    // to 120 it is 30, and 0 from inside.
    near.push_back({texture, length(Vec2{std::clamp(from.x, bounds.left, bounds.right),
                                         std::clamp(from.y, bounds.top, bounds.bottom)} -
                                    from)});
}

}  // namespace nuffo
