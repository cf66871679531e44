/*
 * Works out the polygon test and a transform's bounding box and inverse.
 */
#include "engine/core/geometry.h"

namespace nuffo {

Vec2 rotated(Vec2 v, double degrees) { return Transform::of({}, degrees).apply(v); }

bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counting just one end as level makes a corner shared by two edges count once, and rules
        // out a zero divisor below.
        const bool level_with_edge = (a.y > point.y) != (b.y > point.y);
        if (level_with_edge && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

Rect Transform::bounds_of(const Rect& rect) const {
    // The infinite sides would turn into NaN in the centre.
    if (rect.is_nothing()) return rect;
    // A quarter turn makes 10 by 4 into 4 by 10.
    const Vec2 size{std::abs(x_axis.x) * rect.width() + std::abs(y_axis.x) * rect.height(),
                    std::abs(x_axis.y) * rect.width() + std::abs(y_axis.y) * rect.height()};
    return Rect::around(apply(rect.centre()), size);
}

Transform Transform::inverse() const {
    if (is_flat()) return {{}, {}, {}};
    const double area = cross(x_axis, y_axis);
    Transform result{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area};
    // Moves the old origin back to (0, 0) after the axes are undone.
    result.origin = -result.apply_to_offset(origin);
    return result;
}

}  // namespace nuffo
