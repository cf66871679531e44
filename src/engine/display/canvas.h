#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace nuffo {

class Texture;
struct Effect;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

// Top left, top right, bottom right, bottom left.
using Quad = std::array<Vec2, 4>;

constexpr Quad corners_of(const Rect& rect, const Transform& place = {}) {
    return {place.apply({rect.left, rect.top}), place.apply({rect.right, rect.top}),
            place.apply({rect.right, rect.bottom}), place.apply({rect.left, rect.bottom})};
}

// What a quad is filled with.
struct Paint {
    Texture* texture = nullptr;   // none: the plain colour
    Rect region = kWholeTexture;  // in shares of the texture
    Color color = kWhite;
    Blend blend = Blend::normal;
    const Effect* effect = nullptr;
    bool repeats = false;
    bool shrunk = false;  // drawn far below its own size, so worth smoothing
};

// What a node draws on, in its own coordinates. Quads of one texture in a row cost one draw call.
class Canvas {
public:
    struct Corner {
        Vec2 at;
        double opacity = 1;
    };

    virtual ~Canvas() = default;

    virtual void quad(const Quad& corners, const Paint& paint) = 0;
    // Plain triangles, three corners each.
    virtual void triangles(std::span<const Corner> corners, Color color, Blend blend) = 0;
    // Device pixels to one unit of the node.
    virtual double pixels_per_unit() const = 0;
};

}  // namespace nuffo
