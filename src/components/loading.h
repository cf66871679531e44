#pragma once

#include "engine/display/group.h"

namespace nuffo {

// A white screen with Nuffo's face, which covers a scene while the next is built. It swallows no touches.
class LoadingCover : public Group {
public:
    explicit LoadingCover(Group& parent);

    // Nuffo winks twice, beginning a moment from now.
    void wink();
};

// A ring of dots that turns while something downloads, 100 x 100.
class LoadingDots : public Group {
public:
    explicit LoadingDots(Group& parent, Vec2 at = {});
};

}  // namespace nuffo
