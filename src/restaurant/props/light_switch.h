#pragma once

#include "engine/display/group.h"

namespace nuffo {

// The look of a switch on the wall; its owner makes it work.
class LightSwitch : public Picture {
public:
    LightSwitch(Group& parent, Vec2 at, double size_factor = 1)
        : Picture(parent, kOff, Vec2{35, 40} * size_factor, at) {}

    void show(bool on) { set_file(on ? kOn : kOff); }

private:
    static constexpr std::string_view kOn = "images/main_scene/light_on.png";
    static constexpr std::string_view kOff = "images/main_scene/light_off.png";
};

}  // namespace nuffo
