#pragma once

#include <memory>

#include "engine/core/time.h"

namespace nuffo {

class Playback;

// One playing of a sound. It only ever affects that playing, never whatever has the channel by then; an
// empty or stale one is harmless.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool playing() const;
    // 0 once it is over.
    int channel() const;
    void stop() const;
    // Dies away, and then stops.
    void fade_out(Millis time) const;
    void set_volume(double volume) const;
    void fade_to(double volume, Millis time) const;

private:
    std::weak_ptr<Playback> playback_;
};

}  // namespace nuffo
