#pragma once

#include <optional>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/weak.h"
#include "engine/input/events.h"

namespace nuffo {

class Engine;

struct TouchListener : Binding {
    explicit TouchListener(std::function<bool(const Touch&)> hear)
        : Binding(Kind::listener, "touch"), hear(std::move(hear)) {}

    std::function<bool(const Touch&)> hear;
};

// Takes the one finger to the nodes: to the one with the focus, or else to those under it, front to back and
// each group after its children, until one consumes the touch.
class TouchRouter {
public:
    explicit TouchRouter(Engine& engine) : engine_(engine) {}

    // Moves in a row are merged. `early` says how long before the next tick the touch happened, when the system
    // tells.
    void queue(Touch::Phase phase, Vec2 position, std::optional<Millis> early);
    // A touch is dated when it happened, between the tick before and this one. One whose time is not known shares
    // this tick with the others of it: they are spread over it in turn, and the last comes at its end.
    void deliver_queued();
    void cancel();
    // Forgets what is queued. A finger that came down meanwhile is not down for the nodes, which hear nothing of it.
    void drop_queued() { queued_.clear(); }

    Weak<Node> focus;

private:
    struct Queued {
        Touch::Phase phase;
        Vec2 position;
        std::optional<Millis> early;
    };

    void deliver(Touch::Phase phase, Vec2 position, Millis time);

    Engine& engine_;
    std::vector<Queued> queued_;
    bool finger_down_ = false;
    Vec2 start_;
    Vec2 position_;
};

}  // namespace nuffo
