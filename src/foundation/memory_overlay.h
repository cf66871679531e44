#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// A band along the top of the screen with the memory in use, its peaks and the frame rate, for debug builds.
class MemoryOverlay : public GameObject {
public:
    // The highest values so far, in megabytes. Whoever shows the overlay keeps them from one showing to the next.
    struct Peaks {
        double heap = 0;
        double textures = 0;
    };

    MemoryOverlay(Group& parent, Peaks& peaks);

private:
    void add_gauge(const char* label, Vec2 at, double& peak, std::function<std::size_t()> bytes);
};

}  // namespace nuffo
