/*
 * Provides the plain values that places and areas are computed with: vectors, upright rectangles
 * and affine maps. Rectangles are made from vectors, and a map is two axis vectors and an origin,
 * so that chained maps come down to a few vector sums. Results are returned as new values; only
 * the compound assignments of Vec2 change their object.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace nuffo {

// A point, offset, size or scale. x grows to the right, y downwards; angles are degrees, clockwise.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies part by part, as a scale does; dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }
constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies clockwise of `a` on the screen and zero when they are parallel: right
// with down gives 1 * 1 - 0 * 0 = 1.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// A share of 0.25 between 10 and 30 gives 15; one outside 0 to 1 goes beyond the ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }
inline double length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }

// The direction of `v` in degrees: 0 points right, 90 down.
inline double angle_of(Vec2 v) { return degrees(std::atan2(v.y, v.x)); }
Vec2 rotated(Vec2 v, double degrees);

bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon);

// An upright rectangle.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
    static constexpr Rect at(Vec2 top_left, Vec2 size) {
        return {top_left.x, top_left.y, top_left.x + size.x, top_left.y + size.y};
    }
    // Holds no point, and adds nothing to a union.
    static constexpr Rect nothing() {
        // The smaller of infinity and a side is that side, so a union can start from this and take
        // in one rectangle after another.
        constexpr double kFar = std::numeric_limits<double>::infinity();
        return {kFar, kFar, -kFar, -kFar};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The comparison is strict, so a rectangle without width or height still counts as something.
    constexpr bool is_nothing() const { return left > right || top > bottom; }

    // The border counts as inside.
    constexpr bool contains(Vec2 p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
    constexpr bool overlaps(const Rect& other) const {
        // Neighbours that only share an edge, such as 0 to 10 and 10 to 20, do not overlap.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr Rect intersected(const Rect& other) const {
        // Rectangles that lie apart give crossed sides: 0 to 10 with 20 to 30 has left 20 and
        // right 10, which is_nothing reports.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(double margin) const { return grown({margin, margin}); }
    constexpr Rect grown(Vec2 margin) const {
        // A negative margin shrinks. Taking 6 from each side of 0 to 10 leaves left 6 and right 4,
        // which is nothing.
        return {left - margin.x, top - margin.y, right + margin.x, bottom + margin.y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The border counts as outside.
constexpr bool point_in_rect(Vec2 point, const Rect& rect) {
    return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

// An affine map: a point goes to origin + x_axis * point.x + y_axis * point.y.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{};

    // Scales, then rotates, then moves.
    static Transform of(Vec2 position, double rotation = 0, Vec2 scale = {1, 1}) {
        // Besides saving the sine and cosine, this leaves exact zeros for is_upright to find. A
        // turn of 180 degrees leaves a tiny rounding remainder and does not count as upright.
        if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const double cos = std::cos(radians(rotation));
        const double sin = std::sin(radians(rotation));
        // At 90 degrees (1, 0) goes to (0, 1), which is clockwise since y grows downwards.
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 apply(Vec2 point) const { return origin + apply_to_offset(point); }
    constexpr Vec2 apply_to_offset(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
    // The upright rectangle around the mapped one.
    Rect bounds_of(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The axes are directions, so the outer origin is left out of them; the inner origin is a
        // point and takes it in. An outer map of scale 2 at (100, 0) puts an inner origin of (10,
        // 0) at (120, 0).
        return {apply_to_offset(inner.x_axis), apply_to_offset(inner.y_axis), apply(inner.origin)};
    }
    // A zero scale on either axis makes it flat. The test is exact, so a nearly flat map still
    // gets an inverse.
    constexpr bool is_flat() const { return cross(x_axis, y_axis) == 0; }
    constexpr bool is_upright() const { return x_axis.y == 0 && y_axis.x == 0; }
    // A flat transform has no inverse; it gives the map of everything onto (0, 0).
    Transform inverse() const;
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace nuffo
