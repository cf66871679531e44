/*
 * Draws two memory gauges and a frame rate meter on a translucent band. Each gauge polls its own
 * byte source on every tick and raises a peak that the caller owns, so the Peaks object must
 * outlive the overlay.
 */
#include "foundation/memory_overlay.h"

#include <fmt/core.h>
#include <malloc.h>

namespace nuffo {
namespace {

constexpr TextStyle kStyle{.font = Font::bold, .size = 8, .color = {0, 1, 0}};
constexpr Vec2 kTopRight{1, 0};

}  // namespace

MemoryOverlay::MemoryOverlay(Group& parent, Peaks& peaks) : GameObject(parent) {
    position = screen().top_left();
    add_rect({screen().width(), 26}, {}, kBlack.with_alpha(0.5)).anchor = kTopLeft;
    add_gauge("MEM: ", {3, 2}, peaks.heap, [] { return mallinfo2().uordblks; });
    add_gauge("TEX: ", {4, 12}, peaks.textures, [this] { return engine().census().texture_bytes; });
    context().developer_tools->add_frame_rate_meter(*this, {230, 7});
}

void MemoryOverlay::add_gauge(const char* label, Vec2 at, double& peak, std::function<std::size_t()> bytes) {
    add_text(label, kStyle, at, kTopLeft);
    add_text("high: ", kStyle, {100, at.y}, kTopLeft);
    // Anchored at the right edge, so a longer number grows to the left, away from the next column.
    Text& current = add_text("", kStyle, {90, at.y}, kTopRight);
    Text& highest = add_text("", kStyle, {190, at.y}, kTopRight);
    each_tick("memory overlay", [&current, &highest, &peak, bytes = std::move(bytes)] {
        // Decimal megabytes: 52,428,800 bytes show as 52.42880000.
        const double megabytes = static_cast<double>(bytes()) / 1e6;
        peak = std::max(peak, megabytes);
        current.set_text(fmt::format("{:.8f}", megabytes));
        highest.set_text(fmt::format("{:.8f}", peak));
    });
}

}  // namespace nuffo
