/*
 * Saves what a group shows as a PNG. `take_picture` captures the drawing at once and returns a
 * function that does the slower rest: shrinking, then undoing the premultiplication. `save` runs
 * that function on the spot, while `save_later` hands it on together with the callback.
 */
#include "engine/display/snapshot.h"

#include <array>
#include <cmath>

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace nuffo {
namespace {

// Which pixels of a longer line fall into one pixel of a shorter one, and how much of each.
struct Span {
    // The weights belong to consecutive pixels from `first` on and add up to about 1.
    int first = 0;
    std::vector<float> weights;
};

// From 5 to 2 the ratio is 2.5: the first span starts at 0 with weights 0.4, 0.4, 0.2, the second
// at 2 with 0.2, 0.4, 0.4. Pixel 2 is shared between them.
std::vector<Span> spans(int from, int to) {
    const double ratio = 1.0 * from / to;
    std::vector<Span> spans(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * ratio;
        // The limit keeps a rounding error from reaching past the last source pixel.
        const double end = std::min(1.0 * from, (i + 1) * ratio);
        spans[i].first = static_cast<int>(start);
        for (int j = spans[i].first; j < end; ++j) {
            spans[i].weights.push_back(static_cast<float>((std::min(end, j + 1.0) - std::max(start, 1.0 * j)) / ratio));
        }
    }
    return spans;
}

// Each pixel is the average of the part of the larger picture that it covers. The pixels are premultiplied, so
// that what is clear lends no colour to what is not.
Bitmap shrunk(Bitmap from, int width, int height) {
    if (from.width <= width && from.height <= height) return from;
    using Sum = std::array<float, 4>;
    const std::vector<Span> columns = spans(from.width, width);
    const std::vector<Span> rows = spans(from.height, height);
    Bitmap to = Bitmap::blank(width, height);
    // One target row at the full source width. Rows are merged into it first, then columns, and
    // the sums stay in floats so that rounding happens once.
    std::vector<Sum> line(from.width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, Sum{});
        for (std::size_t j = 0; j < rows[y].weights.size(); ++j) {
            const float weight = rows[y].weights[j];
            const int source = rows[y].first + static_cast<int>(j);
            for (int x = 0; x < from.width; ++x) {
                const Pixel pixel = from.at(x, source);
                line[x] = {line[x][0] + weight * pixel.r, line[x][1] + weight * pixel.g, line[x][2] + weight * pixel.b,
                           line[x][3] + weight * pixel.a};
            }
        }
        for (int x = 0; x < width; ++x) {
            Sum sum{};
            for (std::size_t i = 0; i < columns[x].weights.size(); ++i) {
                const Sum& part = line[columns[x].first + i];
                for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += columns[x].weights[i] * part[c];
            }
            const auto channel = [&](std::size_t c) {
                // Clamped before the cast, since float sums can stray just past 255 and would wrap
                // around to a dark value.
                return static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
            };
            to.at(x, y) = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return to;
}

}  // namespace

Snapshot::Snapshot(Group& parent, Vec2 size, Vec2 at)
    : Group(parent, at), size_(size), texture_(engine().textures().make_target(size)) {}

bool Snapshot::save(const std::string& file) { return save_png(take_picture()(), file); }

void Snapshot::save_later(const std::string& file, std::function<void(bool)> done) {
    engine().textures().save_png_later(*this, take_picture(), file, std::move(done));
}

BitmapSize Snapshot::saved_size(Vec2 size, double pixels_per_unit) {
    const double scale = std::min(pixels_per_unit, kMostSavedPixelsPerUnit);
    // At least one pixel, so a size of 0.3 units at scale 1 gives 1 rather than 0.
    const auto pixels = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    return {pixels(size.x), pixels(size.y)};
}

std::function<Bitmap()> Snapshot::take_picture() {
    // The picture and its size are both fixed now, so the returned function no longer needs the
    // node. It moves `drawn` out, so it is good for one call.
    return [drawn = engine().renderer().capture(*this),
            size = saved_size(size_, engine().screen().pixels_per_unit)]() mutable {
        Bitmap picture = shrunk(std::move(drawn), size.width, size.height);
        // Has to follow the shrinking, whose averages need premultiplied pixels.
        picture.unpremultiply();
        return picture;
    };
}

}  // namespace nuffo
