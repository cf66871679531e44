#pragma once

#include "engine/display/node.h"

namespace nuffo {

// A finger that gets further than this from where it came down is scrolling the restaurant.
inline constexpr double kDragThreshold = 10;

// How something in the scrolling restaurant answers a finger. It acts on touch-down, and gives the touch to the
// scroller once it turns into a drag.
struct Press {
    std::function<void(const Touch&)> began{};
    Callback released{};               // the finger lifted without having dragged
    Callback handed_over{};            // the scroller takes the touch
    bool captures = true;              // false: it hears the finger only while that stays over it
    std::string_view hand_over_log{};  // a debug line for the hand-over
};

// Both give `target` its touch listener, which consumes every touch and ends with the target.
void on_press(Node& target, Press press);
void on_tap(Node& target, Callback action, std::string_view hand_over_log = {});

// Writes "LIB_SCENE_MAIN_OBJECTS: (time): message" on the console, while the setting `debug` is on.
void debug_log(const Node& node, std::string_view message);

}  // namespace nuffo
