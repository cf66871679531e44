/*
 * Animates arrivals and departures with tweens on the nodes themselves. `drop_in` chains the fall,
 * the sound, `on_land` and the hop, while `top_with` and `slide_out` return their tween so that
 * the caller can go on from it.
 */
#include "minigames/kit/motions.h"

namespace nuffo {
namespace {

void hop_pictures(Node& node, const Hop& hop) {
    if (const Group* group = node.as_group()) {
        for (Node* child : group->children()) hop_pictures(*child, hop);
        return;
    }
    if (node.extent().is_nothing()) return;

    const Vec2 anchor = node.anchor;
    // With the anchor on the bottom edge the squash flattens the picture against its ground. The
    // old anchor comes back after the jump, whose two moves cancel out.
    node.set_anchor_in_place({anchor.x, 1});
    node.animate()
        .to({.scale_x = 1.2, .scale_y = 0.8}, hop.step, Ease::out_sine)
        .to({.scale = 1}, hop.scale_return, Ease::out_elastic);
    node.animate()
        .wait(hop.step)
        .by({.y = -hop.rise}, hop.step, Ease::in_sine)
        .by({.y = hop.rise}, hop.step, Ease::out_bounce)
        .then([&node, anchor] { node.set_anchor_in_place(anchor); });
}

}  // namespace

void landing_hop(Node& node, const Hop& hop, Callback on_rest) {
    hop_pictures(node, hop);
    // Waited for once on the node, however many pictures hop. By default it comes after 600ms,
    // while the elastic return of the scale ends at 700ms.
    if (on_rest) node.sequence().wait(3 * hop.step).then(std::move(on_rest));
}

void drop_in(Node& node, const DropIn& drop) {
    const double top = node.engine().screen().area.top;
    // The node's present place is the end of the fall, so it must be positioned beforehand. `drop`
    // is copied, as the caller's may be gone by the time of landing.
    node.animate(kDropIn).wait(drop.delay).from({.y = top - drop.above}, drop.time, drop.ease).then([&node, drop] {
        if (!drop.sound.empty()) context_of(node).sounds.play_sound(drop.sound);
        if (drop.on_land) drop.on_land();
        // `on_rest` belongs to the hop: without one it is not called, and `on_land` is the last
        // signal.
        if (drop.hop) landing_hop(node, *drop.hop, drop.on_rest);
    });
}

Tween top_with(Node& topping, double height) {
    return topping.animate().from({.y = topping.position.y - height, .scale = 0.00001}, 800ms, Ease::out_bounce);
}

Tween slide_out(Node& station, Millis delay) {
    return station.animate().wait(delay).to({.x = station.engine().screen().area.right + 100}, 400ms);
}

}  // namespace nuffo
