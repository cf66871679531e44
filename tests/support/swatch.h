#pragma once

#include "engine/display/canvas.h"
#include "engine/display/texture.h"

namespace nuffo {

// A picture whose pixels are made by the test, drawn over a rectangle.
class Swatch : public Node {
public:
    Swatch(Group& parent, std::shared_ptr<Texture> texture, const Rect& area)
        : Node(parent), texture_(std::move(texture)), area_(area) {}

    Rect extent() const override { return area_; }
    void draw(Canvas& canvas) const override { canvas.quad(corners_of(area_), {.texture = texture_.get()}); }

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
};

}  // namespace nuffo
