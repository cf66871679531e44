/*
 * Lists the pictures and texts under a node by walking the tree back to front and letting the
 * nodes draw on a canvas that records instead of painting. Placement and opacity pass down the
 * recursion, and two members hand the current values to `quad`.
 */
#include "engine/display/inventory.h"

#include "engine/display/group.h"
#include "engine/display/texture.h"

namespace nuffo {
namespace {

// A canvas that only notes what is drawn on it.
class Inventory : private Canvas {
public:
    void visit(const Node& node, const Transform& outer, double outer_alpha) {
        // Skips the children as well, since an unseen node hides all below it.
        if (!node.visible || node.alpha <= 0) return;
        // The locals are for the children: nested visits overwrite the members.
        const Transform transform = transform_ = outer * node.transform();
        const double alpha = alpha_ = outer_alpha * std::min(node.alpha, 1.0);
        if (const auto* text = dynamic_cast<const Text*>(&node)) {
            shown.push_back({text->text(), true, transform.bounds_of(text->extent()), alpha});
            return;
        }
        node.draw(*this);
        if (const Group* group = node.as_group()) {
            for (const Node* child : group->children()) visit(*child, transform, alpha);
        }
    }

    std::vector<Shown> shown;

private:
    void quad(const Quad& corners, const Paint& paint) override {
        if (!paint.texture) return;
        Rect bounds = Rect::nothing();
        for (const Vec2 corner : corners) bounds = bounds.united(Rect::at(transform_.apply(corner), {}));
        // With a node at 0.5 in a group at 0.5, an opaque paint is noted as 0.25.
        shown.push_back({paint.texture->name, false, bounds, alpha_ * paint.color.a});
    }
    void triangles(std::span<const Corner>, Color, Blend) override {}
    double pixels_per_unit() const override { return 1; }

    Transform transform_;
    double alpha_ = 1;
};

}  // namespace

std::vector<Shown> list_shown(const Node& root) {
    Inventory inventory;
    inventory.visit(root, root.parent() ? root.parent()->screen_transform() : Transform{}, 1);
    return std::move(inventory.shown);
}

}  // namespace nuffo
