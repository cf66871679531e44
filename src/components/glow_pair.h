#pragma once

#include "engine/display/group.h"

namespace nuffo {

// Rays and a ring of light that turn against each other, behind a reward or a button that wants attention.
class GlowPair : public Group {
public:
    struct Params {
        Vec2 at{};
        double shine_size = 120;
        double ring_divisor = 1.3;  // the ring is 125 x 122.5 divided by this
        double opacity = 0.5;
        bool grows_in = false;
    };

    GlowPair(Group& parent, const Params& params);

    // Those of every glow pair, for reading them ahead.
    static std::vector<std::string> pictures();

private:
    void add_light(std::string_view file, Vec2 size, double start_rotation, const Params& params);
};

}  // namespace nuffo
