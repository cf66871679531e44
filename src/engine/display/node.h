#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"

namespace nuffo {

class Canvas;
class Group;
class Texture;
struct TouchListener;

inline constexpr Vec2 kCentre{0.5, 0.5};
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTopCentre{0.5, 0};
inline constexpr Vec2 kBottomCentre{0.5, 1};
inline constexpr Vec2 kBottomRight{1, 1};
inline constexpr Vec2 kCentreLeft{0, 0.5};
inline constexpr Vec2 kCentreRight{1, 0.5};

// Lets a node show only where a picture is white. The picture keeps its own size, centred on `offset`.
struct Mask {
    std::shared_ptr<Texture> texture;
    Vec2 offset{};
    Vec2 scale{1, 1};
};

// Anything in the display tree. A node is made by `parent.add<Kind>(...)`, is in the tree from the first
// line of its constructor, and lives until it or an ancestor is destroyed. Its memory lasts to the end of
// that tick, so a node may be destroyed from inside its own callback.
class Node : public Owner {
public:
    explicit Node(Group& parent);
    ~Node() override;

    Vec2 position{};
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;  // multiplies down the tree
    bool visible = true;
    // The point of its own rectangle that stands on `position`. A plain group has none and ignores it.
    Vec2 anchor = kCentre;
    // Takes touches even while hidden or transparent.
    bool hit_testable = false;
    std::optional<Mask> mask;

    void set_scale(double both) { scale = {both, both}; }
    // Changes the anchor and moves the node so that, unscaled and unturned, it looks the same.
    void set_anchor_in_place(Vec2 new_anchor);
    void set_mask(std::string_view picture, Vec2 offset = {});

    // Null for the stage and for a node that has ended.
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();
    // Ends the node and all below it. A second call does nothing.
    void destroy();

    // From its own coordinates to its parent's, and to the screen's.
    Transform transform() const { return Transform::of(position, rotation, scale); }
    Transform screen_transform() const;
    Vec2 to_screen(Vec2 local = {}) const { return screen_transform().apply(local); }
    Vec2 from_screen(Vec2 point) const { return screen_transform().inverse().apply(point); }
    // Where its origin lies in another node's coordinates.
    Vec2 position_in(const Node& space) const { return space.from_screen(to_screen()); }

    // Its size without its own scale and rotation. Hidden children count, here and in the bounds.
    double width() const { return local_bounds().width(); }
    double height() const { return local_bounds().height(); }
    Rect local_bounds() const { return bounds_under({}); }
    Rect bounds_in_parent() const { return bounds_under(transform()); }
    Rect bounds() const { return bounds_under(screen_transform()); }

    using Owner::animate;
    using Owner::on_touch;
    Tween animate(std::string_view name = {}) { return animate(*this, name); }
    template <class Listener>
    Handle on_touch(Listener listener) {
        return on_touch(*this, std::move(listener));
    }
    void remove_touch();
    bool takes_touch() const;
    // The node with the focus gets every touch, wherever it is, until it lets go or ends.
    void take_focus();
    void release_focus();
    bool has_focus() const;
    // Runs its listener now; returns whether that consumed the touch.
    bool send_touch(Touch touch);
    // Lets go of the focus and sends the touch to `receiver` as "began".
    void hand_over(Touch touch, Node& receiver);

    // A new kind of node says what it covers and what it draws, both in its own coordinates.
    virtual Rect extent() const { return Rect::nothing(); }
    virtual void draw(Canvas&) const {}
    virtual Group* as_group() { return nullptr; }
    const Group* as_group() const { return const_cast<Node*>(this)->as_group(); }

protected:
    // Runs first in `destroy`, while the node and its children are still whole.
    virtual void on_destroy() {}
    // The rectangle of this size that the anchor puts around the origin.
    Rect anchored(Vec2 size) const { return Rect::at(-anchor * size, size); }

private:
    friend class Group;
    friend class Owner;

    explicit Node(Engine& engine);
    Rect bounds_under(const Transform& transform) const;
    Rect covered_under(const Transform& transform) const;

    Group* parent_ = nullptr;
    bool ending_ = false;
    std::unique_ptr<Node> self_;  // a node in the tree owns itself; `destroy` hands this to the engine
    std::shared_ptr<TouchListener> touch_listener_;
};

}  // namespace nuffo
