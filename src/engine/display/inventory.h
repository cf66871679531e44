#pragma once

#include <string>
#include <vector>

#include "engine/display/node.h"

namespace nuffo {

// A picture or a text as the screen has it.
struct Shown {
    std::string name;  // the picture's file, or the text
    bool is_text = false;
    Rect bounds;
    double alpha = 1;
};

// Every visible picture and text under `root`, back to front, those off the screen too.
std::vector<Shown> list_shown(const Node& root);

}  // namespace nuffo
