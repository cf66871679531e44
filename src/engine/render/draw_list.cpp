/*
 * Turns a display tree into vertices and batches in two passes. `add` walks the tree with the
 * transform, alpha and clip gathered so far, and a node's `draw` calls back into `quad` and
 * `triangles`, which record items in drawing order. `finish` then loads the textures, emits the
 * items through an `Occlusion` and puts the result back in drawing order. Items and styles point
 * into `clips_`, a deque because its elements stay in place as it grows.
 */
#include "engine/render/draw_list.h"

#include "engine/display/snapshot.h"
#include "engine/display/texture.h"
#include "engine/render/occlusion.h"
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
    // Corners run from the top left by the top right and bottom right to the bottom left. With a
    // `whole` of 0 to 1 on a quad from x = 0 to 100, a `part` from 0.5 to 1 lands on 50 to 100.
    Quad result = corners_of(part);
    for (Vec2& corner : result) {
        const Vec2 share = (corner - whole.top_left()) / whole.size();
        corner = lerp(lerp(quad[0], quad[1], share.x), lerp(quad[3], quad[2], share.x), share.y);
    }
    return result;
}

// Holds for a mirrored quad too, but not for one turned by a quarter, whose first side is
// vertical.
bool is_upright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x;
}

// Added light goes as `over`: what sets it apart is the zero alpha that `vertex_color` gives it,
// so it can share a batch with ordinary pictures.
DrawList::Mixing mixing_for(Blend blend) {
    return blend == Blend::multiply ? DrawList::Mixing::multiply : DrawList::Mixing::over;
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
        // Leaves out the children as well, since the mask applies to the whole subtree.
        if (!place.bounds_of(rect).overlaps(clip->area)) return;
        clip = &masked(*clip, renderer_.on_gpu(node.mask->texture.get()), place, rect);
    }

    // `quad` and `triangles` read these while the node draws. The calls for children overwrite
    // them, so a group has to draw itself before its children are added.
    transform_ = transform;
    alpha_ = alpha;
    clip_ = clip;
    const Group* group = node.as_group();
    if (!group) return node.draw(*this);

    if (const Rect extent = group->extent(); !extent.is_nothing()) {
        if (!transform.bounds_of(extent).overlaps(clip->area)) return;
        if (const auto* snapshot = dynamic_cast<const Snapshot*>(group)) {
            // One that nothing has joined yet shows nothing, and needs no picture of its own to show it.
            if (snapshot->children().empty()) return;
            return quad(corners_of(extent), {.texture = &renderer_.refresh(*snapshot)});
        }
        // `clip_` keeps the wider clip, so the extent confines the children but not what the group
        // draws itself.
        clip = &confined(*clip, transform, extent);
    }
    group->draw(*this);
    for (const Node* child : group->children()) add(*child, transform, alpha, *clip);
}

const DrawList::Clip& DrawList::masked(const Clip& clip, GpuTexture& texture, const Transform& place,
                                       const Rect& rect) {
    Clip& inner = clips_.emplace_back(clip);
    inner.area = clip.area.intersected(place.bounds_of(rect));
    // The shader programs take no more than `kMostMasks` masks; a further one still narrows the
    // area to its bounds.
    if (inner.masks.size() < kMostMasks) {
        // The product carries the unit square onto the placed rectangle, so its inverse takes a
        // position to 0 to 1 within the mask.
        inner.masks.push_back({&texture, (place * Transform::of(rect.top_left(), 0, rect.size())).inverse()});
    }
    return inner;
}

const DrawList::Clip& DrawList::confined(const Clip& clip, const Transform& place, const Rect& rect) {
    // A turned rectangle cannot be told by an upright area alone, so it becomes a mask, whose
    // edges the shader cuts.
    if (!place.is_upright()) return masked(clip, renderer_.on_gpu(nullptr), place, rect);
    return clips_.emplace_back(Clip{clip.area.intersected(place.bounds_of(rect)), clip.masks});
}

void DrawList::quad(const Quad& corners, const Paint& paint) {
    if (paint.color.a <= 0 || (paint.texture && paint.texture->missing())) return;
    Quad placed;
    std::ranges::transform(corners, placed.begin(), [this](Vec2 corner) { return transform_.apply(corner); });
    if (!bounds_of(placed).overlaps(clip_->area)) return;

    const Style style{.clip = clip_,
                      .mixing = mixing_for(paint.blend),
                      .effect = paint.effect,
                      .repeats = paint.repeats,
                      .smooth = paint.shrunk || (paint.effect && paint.effect->program->blurs)};
    items_.push_back({paint.texture, style, placed, paint.region, vertex_color(paint.color, paint.blend)});
}

void DrawList::triangles(std::span<const Corner> corners, Color color, Blend blend) {
    // `emit` takes an item without triangles for a quad, so an empty run must not be recorded.
    if (color.a <= 0 || corners.empty()) return;
    Item& item = items_.emplace_back(Item{nullptr, {.clip = clip_, .mixing = mixing_for(blend)}});
    for (const Corner& corner : corners) {
        item.triangles.push_back(vertex(transform_.apply(corner.at), {}, vertex_color(color, blend, corner.opacity)));
    }
}

double DrawList::pixels_per_unit() const {
    // The root of the change in area, which evens out unequal scales: 2 across and 8 down count as
    // 4.
    return pixels_per_unit_ * std::sqrt(std::abs(cross(transform_.x_axis, transform_.y_axis)));
}

Pixel DrawList::vertex_color(Color color, Blend blend, double opacity) const {
    const double alpha = std::min(1.0, color.a * alpha_ * opacity);
    const auto byte = [alpha](double part) {
        // Adding 0.5 rounds to the nearest: a full part at alpha 0.5 gives 127.5 + 0.5, so 128.
        return static_cast<std::uint8_t>(std::clamp(part, 0.0, 1.0) * alpha * 255 + 0.5);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::add ? 0 : 1)};
}

// Works from front to back, since only then is it known what is hidden, and turns the result round.
void DrawList::finish() {
    std::vector<std::pair<Texture*, bool>> textures;
    for (const Item& item : items_) textures.emplace_back(item.texture, item.style.smooth);
    renderer_.load_all(std::move(textures));

    Occlusion occlusion(view(), pixels_per_unit_);
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const std::size_t before = vertices_.size();
        emit(*item, occlusion);
        if (vertices_.size() == before) continue;
        // Styles can be compared only after `emit`, which fills in the texture and may change the
        // mixing. Clips compare by address, so equal clips made separately still split a batch.
        if (batches_.empty() || batches_.back().style != item->style) batches_.push_back({item->style});
        batches_.back().count += static_cast<int>(vertices_.size() - before);
    }
    // Turning both round keeps them in step: batches of 6 and 12 vertices become 12 and 6, over
    // the same vertices. Triangles stay whole but change their winding.
    std::ranges::reverse(vertices_);
    std::ranges::reverse(batches_);
}

void DrawList::emit(Item& item, Occlusion& occlusion) {
    Style& style = item.style;
    style.texture = renderer_.drawable(item.texture);
    if (!style.texture) return;
    if (!item.triangles.empty()) {
        vertices_.insert(vertices_.end(), item.triangles.begin(), item.triangles.end());
        return;
    }
    const Coverage& coverage = style.texture->coverage;
    const std::optional<Vec2> reach = item.reach();
    if (reach) {
        // Trims the clear border off the quad, widened by what an effect reads around a point, so
        // that its spill is kept.
        const Rect filled = item.region.intersected(coverage.filled.grown(*reach));
        if (filled.is_nothing()) return;
        if (filled != item.region) item.corners = part_of(item.corners, item.region, filled);
        item.region = filled;
    }
    // Needs no blending, and tells `emit_visible_parts` that it hides what is behind it without
    // asking the coverage again.
    if (item.hides_where_opaque() && coverage.all_opaque()) style.mixing = Mixing::replace;

    const Rect area = bounds_of(item.corners).intersected(style.clip->area);
    // Tiles are upright, so a turned quad is drawn whole and hides nothing; the same goes for one
    // too small to be worth cutting.
    if (is_upright(item.corners) && occlusion.is_worth_cutting(area)) {
        return emit_visible_parts(item, reach, area, occlusion);
    }
    emit_quad(item.corners, item.region, item.color);
}

void DrawList::emit_visible_parts(const Item& item, std::optional<Vec2> reach, const Rect& area, Occlusion& occlusion) {
    // Shares of the picture per unit, negative along a mirrored side. A region of 0 to 1 on x =
    // 100 to 300 gives a scale of 0.005 and an offset of -0.5, so x = 200 reads 0.5.
    const Vec2 scale = item.region.size() / (item.corners[2] - item.corners[0]);
    const Transform to_uv = Transform::of(item.region.top_left() - item.corners[0] * scale, 0, scale);
    const auto cover_of = [&](const Rect& part) {
        if (item.style.mixing == Mixing::replace) return Cover::opaque;
        if (!reach) return Cover::mixed;
        const Cover cover = item.style.texture->coverage.of(to_uv.bounds_of(part).grown(*reach));
        // An opaque picture that is tinted, masked or changed by an effect may still let something
        // through, so it must not hide what is behind. Clear parts are left out either way.
        return cover == Cover::opaque && !item.hides_where_opaque() ? Cover::mixed : cover;
    };
    for (const Rect& part : occlusion.visible_parts(area, cover_of)) {
        emit_quad(corners_of(part), Rect::at(to_uv.apply(part.top_left()), part.size() * scale), item.color);
    }
}

void DrawList::emit_quad(const Quad& corners, const Rect& region, Pixel color) {
    const Quad uv = corners_of(region);
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(vertex(corners[corner], uv[corner], color));
}

std::optional<Vec2> DrawList::Item::reach() const {
    if (style.repeats) return std::nullopt;
    // A plain picture needs no margin here, as `Coverage` already allows for filtering.
    return style.effect ? style.effect->reach() : Vec2{};
}

bool DrawList::Item::hides_where_opaque() const {
    // `color` already holds the alpha of the node and those around it, and is 0 for added light,
    // which therefore hides nothing.
    return color.a == 255 && style.mixing != Mixing::multiply && !style.effect && style.clip->masks.empty();
}

}  // namespace nuffo
