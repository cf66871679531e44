#pragma once

#include "engine/core/geometry.h"

namespace nuffo {

inline constexpr Vec2 kContentSize{480, 320};
inline constexpr Vec2 kContentCentre = kContentSize / 2;

// The content area, extended to the shape that the window had at start.
struct Screen {
    static Screen for_window(int width, int height);

    Rect whole;  // all that the window shows, in content units
    Rect area;   // what layouts keep to: `whole`, unless the game narrows it
    double pixels_per_unit = 1;
    bool hd = false;  // the "-hd" pictures are in use
};

}  // namespace nuffo
