/*
 * Collects what the finger does between ticks, then dates each phase and offers it to the nodes.
 * While `focus` is set only that node hears it; otherwise the display tree is searched under the
 * finger, unless the scenes are fading. Whether the finger is down, where it came down and where
 * it last was carry over from one delivery to the next, so phases must arrive in order.
 */
#include "engine/input/touch_router.h"

#include <algorithm>

#include "engine/display/snapshot.h"
#include "engine/engine.h"
#include "engine/scenes/scenes.h"

namespace nuffo {
namespace {

// Returns whether the node, or anything in it, is hit; `point` is in the coordinates of its parent. A group comes
// after all its children, so that a child without a listener does not shield its siblings.
bool find_receivers(Node& node, Vec2 point, std::vector<Node*>& receivers) {
    if (!node.hit_testable && (!node.visible || node.alpha <= 0)) return false;
    const Transform transform = node.transform();
    if (transform.is_flat()) return false;
    const Vec2 local = transform.inverse().apply(point);
    const Rect extent = node.extent();
    if (!extent.is_nothing() && !extent.contains(local)) return false;

    bool hit = false;
    // A snapshot is hit as one surface, by its extent; its children are not asked.
    if (const Group* group = node.as_group(); group && !dynamic_cast<const Snapshot*>(group)) {
        const auto& children = group->children();
        std::for_each(children.rbegin(), children.rend(),
                      [&](Node* child) { hit |= find_receivers(*child, local, receivers); });
    } else {
        hit = !extent.is_nothing();
    }
    if (hit && node.takes_touch()) receivers.push_back(&node);
    return hit;
}

}  // namespace

void TouchRouter::queue(Touch::Phase phase, Vec2 position, std::optional<Millis> early) {
    using enum Touch::Phase;
    if (phase == moved && !queued_.empty() && queued_.back().phase == moved) queued_.pop_back();
    queued_.push_back({phase, position, early});
}

void TouchRouter::deliver_queued() {
    const std::vector<Queued> queued = std::exchange(queued_, {});
    const double count = static_cast<double>(queued.size());
    for (std::size_t i = 0; i < queued.size(); ++i) {
        // Of three touches without a time, the first is dated two thirds of a tick early, the
        // second one third, and the last at the tick itself.
        const Millis in_turn = kTick * ((count - 1 - static_cast<double>(i)) / count);
        const Millis early = std::clamp(queued[i].early.value_or(in_turn), Millis{}, kTick);
        deliver(queued[i].phase, queued[i].position, engine_.now() - early);
    }
}

void TouchRouter::cancel() {
    queued_.clear();
    deliver(Touch::Phase::cancelled, position_, engine_.now());
}

void TouchRouter::deliver(Touch::Phase phase, Vec2 position, Millis time) {
    const bool begins = phase == Touch::Phase::began;
    // A press while the finger is down is dropped, as is anything else while it is up. So after a
    // cancel the rest of that finger's moves go unheard.
    if (begins == finger_down_) return;
    if (begins) start_ = position;
    if (phase != Touch::Phase::cancelled) position_ = position;
    const Touch touch{.phase = phase, .position = position_, .start = start_, .time = time};
    finger_down_ = !touch.released();

    std::vector<Node*> receivers;
    if (focus) {
        receivers.push_back(focus.get());
    } else if (!engine_.scenes().fading()) {
        find_receivers(engine_.stage(), position_, receivers);
    }
    for (Node* receiver : receivers) {
        if (receiver->send_touch(touch)) break;
    }
    // Cleared only after the sending, so that the node with the focus still hears the cancel.
    if (phase == Touch::Phase::cancelled) focus = nullptr;
}

}  // namespace nuffo
