/*
 * Turns shapes and lines into triangles whose opacity falls to zero across an edge, which softens
 * it. For shapes, `outline` makes point lists at several distances from the edge and `bands` joins
 * neighbouring lists. Lines build similar strips for their segments. A sharp rectangle's fill
 * skips all this and goes out as a plain quad.
 */
#include "engine/display/shape.h"

namespace nuffo {
namespace {

using Corners = std::vector<Canvas::Corner>;

// One of a run of nested outlines; the triangles between two of them blend their opacities.
struct Ring {
    // Distance outwards from the edge, negative inside; for a line, sideways from its middle.
    double outset;
    double opacity;
};

// The corners must run around the quad, as both triangles share the diagonal from a to c.
void add_quad(Corners& corners, Canvas::Corner a, Canvas::Corner b, Canvas::Corner c, Canvas::Corner d) {
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

std::vector<Vec2> outline(const Rect& rect, double radius, double outset) {
    constexpr int kStepsPerCorner = 12;
    const double half_side = std::min(rect.width(), rect.height()) / 2;
    // The arc centres move in far enough for a deep negative outset, but not past the middle. For
    // 100 by 40 with radius 10 and outset -100, the inset is 20 and the arc radius 0, so the
    // points collapse onto the middle line.
    const double inset = std::min(half_side, std::max(radius, -outset));
    const Quad centres = corners_of(rect.grown(-inset));
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends are included, so an outline has 4 times 13 points whatever its size. `bands`
        // relies on this to pair points by index.
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const double angle = 90 * (corner + 1.0 * step / kStepsPerCorner);
            points.push_back(centres[corner] + rotated({-std::max(0.0, inset + outset), 0}, angle));
        }
    }
    return points;
}

Corners bands(const Rect& rect, double radius, std::initializer_list<Ring> rings) {
    Corners corners;
    for (const Ring* ring = rings.begin(); ring + 1 != rings.end(); ++ring) {
        const auto inner = outline(rect, radius, ring[0].outset);
        const auto outer = outline(rect, radius, ring[1].outset);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            // Wraps around, to close the outline.
            const std::size_t next = (i + 1) % inner.size();
            add_quad(corners, {inner[i], ring[0].opacity}, {outer[i], ring[1].opacity}, {outer[next], ring[1].opacity},
                     {inner[next], ring[0].opacity});
        }
    }
    return corners;
}

}  // namespace

Shape::Shape(Group& parent, Vec2 size, Vec2 at, Color fill, double corner_radius)
    : Drawable(parent), size(size), corner_radius(corner_radius) {
    position = at;
    color = fill;
}

// Curved edges fade out over one pixel.
void Shape::draw(Canvas& canvas) const {
    // Half a pixel in content units, so a fade from `-soft` to `soft` is one pixel wide at scale
    // 1.
    const double soft = 0.5 / canvas.pixels_per_unit();
    if (corner_radius > 0) {
        const double middle = -std::max(size.x, size.y);
        // The first ring lies so deep that it shrinks to the middle, which makes the first band
        // the solid fill.
        canvas.triangles(bands(extent(), corner_radius, {{middle, 1}, {-soft, 1}, {soft, 0}}), color, blend);
    } else {
        canvas.quad(corners_of(extent()), paint());
    }
    if (stroke_width > 0) {
        const double half = stroke_width / 2;
        // The stroke is centred on the edge. At width 4 and one pixel per unit it fades in from
        // -2.5 to -1.5, stays solid to 1.5 and is gone at 2.5.
        canvas.triangles(
            bands(extent(), corner_radius, {{-half - soft, 0}, {-half + soft, 1}, {half - soft, 1}, {half + soft, 0}}),
            stroke_color, blend);
    }
}

Line::Line(Group& parent, std::vector<Vec2> points, double thickness, Color ink)
    : Drawable(parent), points(std::move(points)), thickness(thickness) {
    color = ink;
}

Rect Line::extent() const {
    Rect covered = Rect::nothing();
    for (const Vec2 point : points) covered = covered.united(Rect::around(point, {thickness, thickness}));
    return covered;
}

void Line::draw(Canvas& canvas) const {
    const double soft = 0.5 / canvas.pixels_per_unit();
    const double half = thickness / 2;
    const Ring rings[] = {{-half - soft, 0}, {-half + soft, 1}, {half - soft, 1}, {half + soft, 0}};
    Corners corners;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Equal points have no direction, and the next line would divide by zero.
        if (from == to) continue;
        // A vector of length 1 across the segment, so that outsets are in content units.
        const Vec2 side = rotated(to - from, 90) / distance(from, to);
        for (const Ring* ring = rings; ring + 1 != std::end(rings); ++ring) {
            const auto corner = [&](Vec2 end, const Ring& at) {
                return Canvas::Corner{end + side * at.outset, at.opacity};
            };
            add_quad(corners, corner(from, ring[0]), corner(to, ring[0]), corner(to, ring[1]), corner(from, ring[1]));
        }
    }
    canvas.triangles(corners, color, blend);
}

}  // namespace nuffo
