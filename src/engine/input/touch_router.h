#pragma once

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

    // Moves in a row are merged.
    void queue(Touch::Phase phase, Vec2 position);
    void deliver_queued();
    void cancel();

    Weak<Node> focus;

private:
    void deliver(Touch::Phase phase, Vec2 position);

    Engine& engine_;
    std::vector<Touch> queued_;
    bool finger_down_ = false;
    Vec2 start_;
    Vec2 position_;
};

}  // namespace nuffo
