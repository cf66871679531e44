#pragma once

#include <array>
#include <memory>

#include "engine/display/group.h"

namespace nuffo {

// "FPS: 59 (min: 58)": the rate of the latest frame, and the lowest of the last 30.
class FrameRateMeter : public Group {
public:
    // When the last frame was seen. It outlives each meter, so a new one measures from the last frame of the one
    // before.
    using LastFrame = std::shared_ptr<Millis>;

    FrameRateMeter(Group& parent, Vec2 at, LastFrame last_frame);

    Text& framerate;

private:
    static constexpr int kSamples = 30;

    void measure();

    LastFrame last_frame_;
    std::array<int, kSamples> samples_{};
    int written_ = 0;
};

}  // namespace nuffo
