/*
 * Boils a picture's alpha down to a grid of cells, 4 texels a side, and answers from it whether a
 * region is clear, opaque or mixed. The constructor reads the texels once and stores running sums,
 * so `of` looks up four corners for a count, however large the region.
 */
#include "engine/render/coverage.h"

namespace nuffo {
namespace {

constexpr int kCell = 4;
// Filtering lets a texel reach into its neighbours.
constexpr double kReach = 1;

int cells_for(int texels) { return (texels + kCell - 1) / kCell; }

}  // namespace

Coverage::Coverage(const Bitmap& picture)
    : texels_{1.0 * picture.width, 1.0 * picture.height},
      columns_(cells_for(picture.width)),
      rows_(cells_for(picture.height)),
      sums_((columns_ + 1) * (rows_ + 1)) {
    Rect filled_cells = Rect::nothing();
    for (int row = 0; row < rows_; ++row) {
        Sums in_row;
        for (int column = 0; column < columns_; ++column) {
            int any = 0;
            int all = 255;
            for (int y = row * kCell; y < std::min((row + 1) * kCell, picture.height); ++y) {
                for (int x = column * kCell; x < std::min((column + 1) * kCell, picture.width); ++x) {
                    any |= picture.at(x, y).a;
                    all &= picture.at(x, y).a;
                }
            }
            if (any) filled_cells = filled_cells.united(Rect::at({1.0 * column, 1.0 * row}, {1, 1}));
            in_row.filled += any != 0;
            in_row.see_through += all != 255;
            // The sums have a spare row and column of zeros at the top and left, so the first
            // cells need no special case.
            const Sums& above = at(column + 1, row);
            sums_[(row + 1) * (columns_ + 1) + column + 1] = {above.filled + in_row.filled,
                                                              above.see_through + in_row.see_through};
        }
    }
    // A quarter of a cell is one texel; scaling by 4 / texels then turns cells into shares.
    filled = Transform::of({}, 0, Vec2{kCell, kCell} / texels_).bounds_of(filled_cells.grown(kReach / kCell));
}

Cover Coverage::of(const Rect& region) const {
    if (sums_.empty()) return Cover::mixed;
    const auto cell = [](double texel, int count) { return std::clamp(static_cast<int>(texel / kCell), 0, count - 1); };
    // In a picture 16 wide, 0.25 to 0.5 is texels 4 to 8, widened to 3 to 9, so cells 0 to 2.
    const int left = cell(region.left * texels_.x - kReach, columns_);
    const int top = cell(region.top * texels_.y - kReach, rows_);
    const int right = cell(region.right * texels_.x + kReach, columns_) + 1;
    const int bottom = cell(region.bottom * texels_.y + kReach, rows_) + 1;
    const auto count = [&](int Sums::*kind) {
        return at(right, bottom).*kind - at(left, bottom).*kind - at(right, top).*kind + at(left, top).*kind;
    };
    // Must come first, since a clear cell also counts as see-through.
    if (count(&Sums::filled) == 0) return Cover::clear;
    return count(&Sums::see_through) == 0 ? Cover::opaque : Cover::mixed;
}

}  // namespace nuffo
