#include "devtools/frame_rate_meter.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"

namespace nuffo {

FrameRateMeter::FrameRateMeter(Group& parent, Vec2 at, LastFrame last_frame)
    : Group(parent, at),
      framerate(add_text("0", {.font = Font::bold, .size = 8}, {30, 0})),
      last_frame_(std::move(last_frame)) {
    framerate.color = {1, 1, 0};
    each_tick("frame rate", [this] { measure(); });
}

void FrameRateMeter::measure() {
    const Millis now = engine().frame_clock();
    const Millis since = now - std::exchange(*last_frame_, now);
    // Two frames within one millisecond tell no rate.
    if (since < 1ms) return;
    // A frame of exactly a sixtieth of a second reads 60, though the division falls a hair short.
    const int rate = static_cast<int>(1000 / since.count() + 1e-9);
    samples_[written_ % kSamples] = rate;
    ++written_;
    const int lowest = *std::min_element(samples_.begin(), samples_.begin() + std::min(written_, kSamples));
    framerate.set_text(fmt::format("FPS: {} (min: {})", rate, lowest));
}

}  // namespace nuffo
