#pragma once

#include <string>

#include "engine/display/group.h"

namespace nuffo {

// A text or picture that pops in, rises, lingers and fades away: the debug overlays' way of saying what happened.
struct Note {
    std::string text = "x";
    double size = 16;
    Color color = kWhite;
    std::string image{};  // shown in place of the text
    Vec2 image_size{100, 100};
    Vec2 at{};
    Millis delay{};
    Millis scalein_time = 250ms;
    Millis fadeout_delay = 100ms;
    Millis fadeout_time = 250ms;
    double distance = 50;  // how far it rises
    bool fixed = false;    // stays where it appears
    int count = 1;
    Millis count_delay{};
};

void show_note(Group& group, const Note& note);

}  // namespace nuffo
