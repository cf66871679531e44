/*
 * Fits the content size into the window at the smaller scale and widens the other axis around the
 * centre: 1136 by 640 pixels give scale 2 and 568 by 320 units.
 */
#include "engine/display/screen.h"

namespace nuffo {

Screen Screen::for_window(int width, int height) {
    constexpr double kHdFromScale = 1.75;
    const Vec2 pixels{1.0 * width, 1.0 * height};
    const double scale = std::min(pixels.x / kContentSize.x, pixels.y / kContentSize.y);
    const Rect whole = Rect::around(kContentCentre, pixels / scale);
    return {.whole = whole, .area = whole, .pixels_per_unit = scale, .hd = scale >= kHdFromScale};
}

}  // namespace nuffo
