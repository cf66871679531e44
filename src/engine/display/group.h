#pragma once

#include <string>
#include <vector>

#include "engine/display/node.h"
#include "engine/display/picture.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"

namespace nuffo {

// A node that holds others; later children are drawn in front.
class Group : public Node {
public:
    explicit Group(Group& parent, Vec2 at = {});
    ~Group() override;

    // Makes a `Kind(*this, arguments...)` in front of the other children.
    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        auto node = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
        Kind& result = *node;
        keep(std::move(node));
        return result;
    }
    // The same for a kind with a `Params` struct, which may then be written in braces: add<Bell>({.at = home}).
    template <class Kind>
    Kind& add(const typename Kind::Params& params) {
        return add<Kind, const typename Kind::Params&>(params);
    }

    Group& add_group(Vec2 at = {});
    Picture& add_picture(std::string_view file, Vec2 size, Vec2 at = {}, Vec2 anchor = kCentre);
    Text& add_text(std::string text, const TextStyle& style, Vec2 at = {}, Vec2 anchor = kCentre);
    Shape& add_rect(Vec2 size, Vec2 at = {}, Color color = kWhite);
    Shape& add_circle(double radius, Vec2 at = {}, Color color = kWhite);
    // An unseen rectangle that takes touches.
    Shape& add_touch_area(Vec2 size, Vec2 at = {});

    // Moves a node here, in front or at `index` (0 is the back). It keeps its own coordinates.
    void insert(Node& node);
    void insert(Node& node, std::size_t index);
    // Moves a node here, in front, and keeps its place on the screen.
    void insert_in_place(Node& node);
    // Destroys every child.
    void clear();

    // Back to front. Copy the list before changing the group while walking it.
    const std::vector<Node*>& children() const { return children_; }

    using Node::as_group;
    Group* as_group() override { return this; }

protected:
    // A child has left, or has changed its place in the order.
    virtual void on_order_changed() {}

private:
    friend class Engine;
    friend class Node;

    explicit Group(Engine& engine) : Node(engine) {}
    void keep(std::unique_ptr<Node> node);
    void detach(Node& child);

    std::vector<Node*> children_;
};

// A group of a fixed size: children are neither drawn nor touched outside its rectangle.
class Container : public Group {
public:
    Container(Group& parent, Vec2 size, Vec2 at = {}) : Group(parent, at), size(size) {}

    Vec2 size;

    // The children's origin is the container's position; the anchor places the rectangle around it.
    Rect extent() const override { return anchored(size); }
};

}  // namespace nuffo
