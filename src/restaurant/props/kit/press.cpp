/*
 * Turns the touches on a node into press callbacks and, once the finger travels past the
 * threshold, passes them to the restaurant's scroller. The listener's own `pressed` flag lets each
 * touch-down end in either one release or one hand-over.
 */
#include "restaurant/props/kit/press.h"

#include "foundation/context.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {

void on_press(Node& target, Press press) {
    target.on_touch([&target, press = std::move(press), pressed = false](Touch touch) mutable {
        if (touch.began()) {
            pressed = true;
            if (press.captures) target.take_focus();
            if (press.began) press.began(touch);
            return;
        }
        // A travel of exactly 10 is still a press, while 10.1 hands over. After that `pressed` is
        // false, so the later lift is ignored.
        if (!pressed || (touch.moved() && length(touch.travel()) <= kDragThreshold)) return;

        pressed = false;
        target.release_focus();
        if (touch.released()) {
            if (press.released) press.released();
            return;
        }
        // The scroller takes a touch that begins, but this one is already under way.
        touch.phase = Touch::Phase::began;
        if (!press.hand_over_log.empty()) debug_log(target, press.hand_over_log);
        host_of(target).take_over_drag(touch);
        if (press.handed_over) press.handed_over();
    });
}

void on_tap(Node& target, Callback action, std::string_view hand_over_log) {
    on_press(target,
             {.began = [action = std::move(action)](const Touch&) { action(); }, .hand_over_log = hand_over_log});
}

void debug_log(const Node& node, std::string_view message) { context_of(node).log("LIB_SCENE_MAIN_OBJECTS:", message); }

}  // namespace nuffo
