/*
 * Keeps a grid of tiles over the view, marks those that something opaque has covered, and cuts an
 * area down to the parts that still show. Callers must go from front to back, since an area is
 * tested against what earlier calls have marked.
 */
#include "engine/render/occlusion.h"

#include <utility>

namespace nuffo {
namespace {

constexpr double kTilePixels = 16;
// At 16 pixels a side, 24 tiles come to 6144 pixels.
constexpr double kFewestTilesWorthCutting = 24;

// Adds a strip, as part of the one above it where they are equally wide.
void add_strip(std::vector<Rect>& parts, const Rect& strip) {
    if (strip.is_nothing()) return;
    // Edges can be compared exactly, as neighbouring tiles compute their shared edge in the same
    // way.
    const auto above = std::find_if(parts.rbegin(), parts.rend(), [&](const Rect& part) {
        return part.bottom == strip.top && part.left == strip.left && part.right == strip.right;
    });
    if (above == parts.rend()) return parts.push_back(strip);
    above->bottom = strip.bottom;
}

}  // namespace

Occlusion::Occlusion(const Rect& view, double pixels_per_unit)
    : view_(view),
      tile_size_(kTilePixels / pixels_per_unit),
      columns_(static_cast<int>(std::ceil(view.width() / tile_size_))),
      rows_(static_cast<int>(std::ceil(view.height() / tile_size_))),
      hidden_(columns_ * rows_) {}

bool Occlusion::is_worth_cutting(const Rect& area) const {
    return !area.is_nothing() && area.width() * area.height() >= kFewestTilesWorthCutting * tile_size_ * tile_size_;
}

Rect Occlusion::tile(int column, int row) const {
    const Rect in_view{column * tile_size_, row * tile_size_, (column + 1) * tile_size_, (row + 1) * tile_size_};
    return in_view.moved(view_.top_left()).intersected(view_);
}

std::vector<Rect> Occlusion::visible_parts(const Rect& area, const std::function<Cover(const Rect&)>& cover_of) {
    const auto index = [this](double offset, int count) {
        return std::clamp(static_cast<int>(offset / tile_size_), 0, count - 1);
    };
    const Rect in_view = area.moved(-view_.top_left());
    std::vector<Rect> parts;
    for (int row = index(in_view.top, rows_); row <= index(in_view.bottom, rows_); ++row) {
        Rect strip = Rect::nothing();
        for (int column = index(in_view.left, columns_); column <= index(in_view.right, columns_); ++column) {
            auto hidden = hidden_[row * columns_ + column];
            const Rect whole = tile(column, row);
            const Rect part = whole.intersected(area);
            const Cover cover = hidden || part.is_nothing() ? Cover::clear : cover_of(part);
            // A tile covered only in part stays open, as something behind may show in the rest.
            if (cover == Cover::opaque && part == whole) hidden = true;
            if (cover == Cover::clear) {
                // A gap ends the strip, and a new one starts after it.
                add_strip(parts, std::exchange(strip, Rect::nothing()));
            } else {
                strip = strip.united(part);
            }
        }
        add_strip(parts, strip);
    }
    return parts;
}

}  // namespace nuffo
