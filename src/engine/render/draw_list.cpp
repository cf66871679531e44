#include "engine/render/draw_list.h"

#include "engine/display/snapshot.h"
#include "engine/display/texture.h"
#include "engine/render/renderer.h"

namespace nuffo {
namespace {

Rect bounds_of(const Quad& quad) {
    Rect bounds = Rect::nothing();
    for (const Vec2 corner : quad) bounds = bounds.united(Rect::at(corner, {}));
    return bounds;
}

// The part of a quad, filled with `whole` of a texture, that shows `part` of it.
Quad part_of(const Quad& quad, const Rect& whole, const Rect& part) {
    Quad result = corners_of(part);
    for (Vec2& corner : result) {
        const Vec2 share = (corner - whole.top_left()) / whole.size();
        corner = lerp(lerp(quad[0], quad[1], share.x), lerp(quad[3], quad[2], share.x), share.y);
    }
    return result;
}

DrawList::Vertex vertex(Vec2 at, Vec2 uv, Pixel color) {
    return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x), static_cast<float>(uv.y),
            color};
}

}  // namespace

DrawList::DrawList(Renderer& renderer, const Rect& view, double pixels_per_unit)
    : renderer_(renderer), pixels_per_unit_(pixels_per_unit), clips_{{view}} {}

void DrawList::add(const Node& node, const Transform& outer, double outer_alpha, const Clip& outer_clip) {
    if (!node.visible || node.alpha <= 0) return;
    const Transform transform = outer * node.transform();
    if (transform.is_flat()) return;
    const double alpha = outer_alpha * std::min(node.alpha, 1.0);

    const Clip* clip = &outer_clip;
    if (node.mask && !node.mask->texture->missing()) {
        const Transform place = transform * Transform::of(node.mask->offset, 0, node.mask->scale);
        const Rect rect = Rect::around({}, node.mask->texture->size());
        if (!place.bounds_of(rect).overlaps(clip->area)) return;
        clip = &masked(*clip, renderer_.on_gpu(node.mask->texture.get()), place, rect);
    }

    transform_ = transform;
    alpha_ = alpha;
    clip_ = clip;
    const Group* group = node.as_group();
    if (!group) return node.draw(*this);

    if (const Rect extent = group->extent(); !extent.is_nothing()) {
        if (!transform.bounds_of(extent).overlaps(clip->area)) return;
        if (const auto* snapshot = dynamic_cast<const Snapshot*>(group)) {
            return quad(corners_of(extent), {.texture = &renderer_.refresh(*snapshot)});
        }
        clip = &confined(*clip, transform, extent);
    }
    group->draw(*this);
    for (const Node* child : group->children()) add(*child, transform, alpha, *clip);
}

const DrawList::Clip& DrawList::masked(const Clip& clip, GpuTexture& texture, const Transform& place,
                                       const Rect& rect) {
    Clip& inner = clips_.emplace_back(clip);
    inner.area = clip.area.intersected(place.bounds_of(rect));
    if (inner.masks.size() < kMostMasks) {
        inner.masks.push_back({&texture, (place * Transform::of(rect.top_left(), 0, rect.size())).inverse()});
    }
    return inner;
}

const DrawList::Clip& DrawList::confined(const Clip& clip, const Transform& place, const Rect& rect) {
    if (!place.is_upright()) return masked(clip, renderer_.on_gpu(nullptr), place, rect);
    return clips_.emplace_back(Clip{clip.area.intersected(place.bounds_of(rect)), clip.masks});
}

void DrawList::quad(const Quad& corners, const Paint& paint) {
    if (paint.color.a <= 0 || (paint.texture && paint.texture->missing())) return;
    Quad placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return transform_.apply(corner); });
    if (!bounds_of(placed).overlaps(clip_->area)) return;

    GpuTexture& texture = renderer_.on_gpu(paint.texture);
    Rect region = paint.region;
    if (!paint.effect && !paint.repeats && !region.is_nothing()) {
        region = region.intersected(texture.filled);
        if (region.is_nothing()) return;
        if (region != paint.region) placed = part_of(placed, paint.region, region);
    }

    const Pixel color = vertex_color(paint.color, paint.blend);
    const bool covers = texture.opaque && color.a == 255 && !paint.effect && clip_->masks.empty();
    extend_batch({.texture = &texture,
                  .clip = clip_,
                  .mixing = paint.blend == Blend::multiply ? Mixing::multiply
                            : covers                       ? Mixing::replace
                                                           : Mixing::over,
                  .effect = paint.effect,
                  .repeats = paint.repeats,
                  .smooth = paint.shrunk || (paint.effect && paint.effect->program->blurs)},
                 6);
    const Quad uv = corners_of(region);
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(vertex(placed[corner], uv[corner], color));
}

void DrawList::triangles(std::span<const Corner> corners, Color color, Blend blend) {
    if (color.a <= 0) return;
    extend_batch({.texture = &renderer_.on_gpu(nullptr),
                  .clip = clip_,
                  .mixing = blend == Blend::multiply ? Mixing::multiply : Mixing::over},
                 static_cast<int>(corners.size()));
    for (const Corner& corner : corners) {
        vertices_.push_back(vertex(transform_.apply(corner.at), {}, vertex_color(color, blend, corner.opacity)));
    }
}

double DrawList::pixels_per_unit() const {
    return pixels_per_unit_ * std::sqrt(std::abs(cross(transform_.x_axis, transform_.y_axis)));
}

Pixel DrawList::vertex_color(Color color, Blend blend, double opacity) const {
    const double alpha = std::min(1.0, color.a * alpha_ * opacity);
    const auto byte = [alpha](double part) {
        return static_cast<std::uint8_t>(std::clamp(part, 0.0, 1.0) * alpha * 255 + 0.5);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::add ? 0 : 1)};
}

void DrawList::extend_batch(const Style& style, int vertex_count) {
    if (batches_.empty() || batches_.back().style != style) {
        batches_.push_back({style, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().count += vertex_count;
}

}  // namespace nuffo
