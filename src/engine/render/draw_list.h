#pragma once

#include <deque>
#include <optional>

#include "engine/display/canvas.h"
#include "engine/render/gpu.h"

namespace nuffo {

class Node;
class Occlusion;
class Renderer;

// One picture's worth of triangles, gathered from a display tree: what lies outside the view, is hidden
// or is clear is left out, and neighbours that are drawn alike form one batch.
class DrawList : private Canvas {
public:
    struct Vertex {
        float x, y;
        float u, v;
        Pixel color;  // premultiplied; with an alpha of 0 it adds light
    };
    // What the containers and masks around a node leave of it.
    struct Clip {
        struct Mask {
            GpuTexture* texture;
            Transform to_uv;
        };

        Rect area;
        std::vector<Mask> masks{};
    };
    enum class Mixing { replace, over, multiply };
    struct Style {
        GpuTexture* texture = nullptr;
        const Clip* clip = nullptr;
        Mixing mixing = Mixing::over;
        const Effect* effect = nullptr;
        bool repeats = false;
        bool smooth = false;

        bool operator==(const Style&) const = default;
    };
    struct Batch {
        Style style;
        int count = 0;  // of vertices
    };

    DrawList(Renderer& renderer, const Rect& view, double pixels_per_unit);

    void add(const Node& node) { add(node, {}, 1, clips_.front()); }
    // Turns what was added into vertices and batches.
    void finish();

    const Rect& view() const { return clips_.front().area; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // A quad, or a run of plain triangles.
    struct Item {
        Texture* texture;
        Style style;
        Quad corners{};
        Rect region{};
        Pixel color{};
        std::vector<Vertex> triangles{};

        // How far from each point the picture is read, in shares of it; none when any point may show something.
        std::optional<Vec2> reach() const;
        bool hides_where_opaque() const;
    };

    void add(const Node& node, const Transform& outer, double outer_alpha, const Clip& outer_clip);
    const Clip& masked(const Clip& clip, GpuTexture& texture, const Transform& place, const Rect& rect);
    const Clip& confined(const Clip& clip, const Transform& place, const Rect& rect);

    void quad(const Quad& corners, const Paint& paint) override;
    void triangles(std::span<const Corner> corners, Color color, Blend blend) override;
    double pixels_per_unit() const override;

    Pixel vertex_color(Color color, Blend blend, double opacity = 1) const;
    void emit(Item& item, Occlusion& occlusion);
    void emit_visible_parts(const Item& item, std::optional<Vec2> reach, const Rect& area, Occlusion& occlusion);
    void emit_quad(const Quad& corners, const Rect& region, Pixel color);

    Renderer& renderer_;
    double pixels_per_unit_;
    std::deque<Clip> clips_;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;

    // Of the node that is drawing.
    Transform transform_;
    double alpha_ = 1;
    const Clip* clip_ = nullptr;
};

}  // namespace nuffo
