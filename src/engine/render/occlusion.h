#pragma once

#include <functional>
#include <vector>

#include "engine/render/coverage.h"

namespace nuffo {

// Without a graphics card a frame costs what it paints, and most of a large picture is either clear or hidden.
// This cuts the view into tiles and, shown the pictures from front to back, says which parts are worth painting.
class Occlusion {
public:
    Occlusion(const Rect& view, double pixels_per_unit);

    // Smaller pictures cost more to cut up than to paint.
    bool is_worth_cutting(const Rect& area) const;
    // The parts of `area` that are neither hidden nor clear. Where it is opaque, it hides what is shown later.
    std::vector<Rect> visible_parts(const Rect& area, const std::function<Cover(const Rect&)>& cover_of);

private:
    Rect tile(int column, int row) const;

    Rect view_;
    double tile_size_;
    int columns_;
    int rows_;
    std::vector<bool> hidden_;
};

}  // namespace nuffo
