/*
 * Builds child nodes and keeps the ordered child list in step with the children's parent pointers.
 * A new child enters the list from its own base constructor, and `keep` then settles who owns it.
 * Moves between groups go through `insert`, which unlinks the node from its old parent before it
 * links the new one.
 */
#include "engine/display/group.h"

#include <stdexcept>

#include "engine/engine.h"

namespace nuffo {

Group::Group(Group& parent, Vec2 at) : Node(parent) { position = at; }

Group::~Group() { clear(); }

Group& Group::add_group(Vec2 at) { return add<Group>(at); }

Picture& Group::add_picture(std::string_view file, Vec2 size, Vec2 at, Vec2 anchor) {
    return add<Picture>(file, size, at, anchor);
}

Text& Group::add_text(std::string text, const TextStyle& style, Vec2 at, Vec2 anchor) {
    return add<Text>(std::move(text), style, at, anchor);
}

Shape& Group::add_rect(Vec2 size, Vec2 at, Color color) { return add<Shape>(size, at, color); }

Shape& Group::add_circle(double radius, Vec2 at, Color color) {
    return add<Shape>(Vec2{2 * radius, 2 * radius}, at, color, radius);
}

Shape& Group::add_touch_area(Vec2 size, Vec2 at) {
    Shape& area = add_rect(size, at);
    area.visible = false;
    area.hit_testable = true;
    return area;
}

// The constructor of the new node may already have ended it or this group. A node that `destroy`
// met during construction had an empty `self_`, so it is handed to the engine here, and the
// reference that `add` returns stays usable for now.
void Group::keep(std::unique_ptr<Node> node) {
    if (!alive()) node->destroy();
    if (Node& kept = *node; kept.alive()) {
        kept.self_ = std::move(node);
    } else {
        engine().ended_.push_back(std::move(node));
    }
}

void Group::insert(Node& node) { insert(node, children_.size()); }

void Group::insert(Node& node, std::size_t index) {
    if (node.ending_) return;
    if (!alive()) return node.destroy();
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node) throw std::logic_error("A group cannot be put inside itself");
    }
    // Detach first: `index` counts places without the node, so moving a to 2 in [a, b, c] gives
    // [b, c, a].
    if (node.parent_) node.parent_->detach(node);
    if (index < children_.size()) on_order_changed();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), &node);
    node.parent_ = this;
}

void Group::insert_in_place(Node& node) {
    // Must come before the insert, which changes the parent that the screen position is worked out
    // from.
    node.position = node.position_in(*this);
    insert(node);
}

void Group::clear() {
    while (!children_.empty()) {
        Node& child = *children_.back();
        child.destroy();
        // A child that was already in the middle of its own end has not left yet.
        if (child.parent_ == this) detach(child);
    }
}

void Group::detach(Node& child) {
    // `base()` lies one past the element found, hence the minus one. The child must be in the
    // list.
    children_.erase(std::find(children_.rbegin(), children_.rend(), &child).base() - 1);
    child.parent_ = nullptr;
    on_order_changed();
}

}  // namespace nuffo
