/*
 * Carries a node from its link to the parent, made in the constructor, to `destroy`, which ends
 * it, unlinks it and hands its memory to the engine. Bounds and screen positions come from
 * multiplying transforms along the tree, and touches and focus go through the engine.
 */
#include "engine/display/node.h"

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "engine/input/touch_router.h"

namespace nuffo {

Node::Node(Engine& engine) : Owner(engine) {}

Node::Node(Group& parent) : Owner(parent.engine()), parent_(&parent) { parent.children_.push_back(this); }

// Only a node whose constructor threw still has a parent here.
Node::~Node() {
    if (parent_) parent_->detach(*this);
}

void Node::destroy() {
    // The flag is set before any callback runs, so a `destroy` called from `on_destroy` returns at
    // once.
    if (std::exchange(ending_, true)) return;
    engine().dispatch("on_destroy", [this] { on_destroy(); });
    if (Group* group = as_group()) group->clear();
    remove_touch();
    end();
    if (parent_) parent_->detach(*this);
    // Empty while the node is still being constructed; `Group::keep` hands it over then.
    if (self_) engine().ended_.push_back(std::move(self_));
}

void Node::set_anchor_in_place(Vec2 new_anchor) {
    // For a width of 100, going from anchor 0.5 to 0 moves x by -50, where the left edge already
    // was.
    if (const Rect own = extent(); !own.is_nothing()) position += (new_anchor - anchor) * own.size();
    anchor = new_anchor;
}

void Node::set_mask(std::string_view picture, Vec2 offset) { mask = Mask{engine().textures().load(picture), offset}; }

void Node::to_front() {
    if (parent_) parent_->insert(*this);
}

void Node::to_back() {
    if (parent_) parent_->insert(*this, 0);
}

Transform Node::screen_transform() const { return parent_ ? parent_->screen_transform() * transform() : transform(); }

Rect Node::bounds_under(const Transform& transform) const {
    const Rect covered = covered_under(transform);
    return covered.is_nothing() ? Rect::at(transform.origin, {}) : covered;
}

Rect Node::covered_under(const Transform& transform) const {
    Rect covered = transform.bounds_of(extent());
    // Children count only if the node covers nothing itself, so a container answers with its own
    // rectangle.
    if (const Group* group = as_group(); group && covered.is_nothing()) {
        for (const Node* child : group->children()) {
            covered = covered.united(child->covered_under(transform * child->transform()));
        }
    }
    return covered;
}

void Node::remove_touch() {
    // The member is emptied before the cancel, so whatever that sets off finds no listener here.
    if (touch_listener_) std::exchange(touch_listener_, nullptr)->cancel();
}

bool Node::takes_touch() const { return alive() && touch_listener_ && touch_listener_->active(); }

void Node::take_focus() { engine().touches_->focus = this; }

void Node::release_focus() {
    // Checked first so that a node cannot drop a focus that another one holds.
    if (has_focus()) engine().clear_focus();
}

bool Node::has_focus() const { return engine().focus() == this; }

bool Node::send_touch(Touch touch) {
    if (!takes_touch()) return false;
    const auto listener = touch_listener_;  // it may replace itself
    touch.target = this;
    bool consumed = true;
    engine().dispatch(listener->name, [&] { consumed = listener->hear(touch); });
    return consumed;
}

void Node::hand_over(Touch touch, Node& receiver) {
    release_focus();
    touch.phase = Touch::Phase::began;
    receiver.send_touch(touch);
}

}  // namespace nuffo
