#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "platform/bitmap.h"

namespace nuffo {

enum class Cover { clear, mixed, opaque };

// Where a picture is clear and where it is opaque, to the nearest few texels. Regions are in shares of the picture.
class Coverage {
public:
    // Of a picture that may hold anything.
    Coverage() = default;
    explicit Coverage(const Bitmap& picture);

    // Errs towards `mixed`.
    Cover of(const Rect& region) const;
    bool all_opaque() const { return of({0, 0, 1, 1}) == Cover::opaque; }

    Rect filled{0, 0, 1, 1};  // all outside it is clear

private:
    // How many of the cells above and to the left of a point hold something, and how many let something through.
    struct Sums {
        int filled = 0;
        int see_through = 0;
    };

    const Sums& at(int column, int row) const { return sums_[row * (columns_ + 1) + column]; }

    Vec2 texels_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Sums> sums_;
};

}  // namespace nuffo
