#pragma once

#include <vector>

#include "engine/display/picture.h"

namespace nuffo {

// A rectangle, a rounded one or a circle, with an outline if wanted. Only a sharp rectangle shows effects.
class Shape : public Drawable {
public:
    Shape(Group& parent, Vec2 size, Vec2 at = {}, Color fill = kWhite, double corner_radius = 0);

    Vec2 size;
    double corner_radius;
    double stroke_width = 0;
    Color stroke_color = kWhite;

    Rect extent() const override { return anchored(size); }
    void draw(Canvas& canvas) const override;
};

// Straight strokes through a list of points.
class Line : public Drawable {
public:
    Line(Group& parent, std::vector<Vec2> points, double thickness = 1, Color ink = kWhite);

    std::vector<Vec2> points;
    double thickness;

    Rect extent() const override;
    void draw(Canvas& canvas) const override;
};

}  // namespace nuffo
