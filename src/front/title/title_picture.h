#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// Nuffo in front of his restaurant. He blinks, the lights run round the sign, and the chimney smokes.
class TitlePicture : public GameObject {
public:
    explicit TitlePicture(Group& parent);

private:
    void glow_lights();
    void start_nuffo_interval_blinking();
    void start_smoke();
};

}  // namespace nuffo
