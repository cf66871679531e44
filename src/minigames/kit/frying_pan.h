#pragma once

#include <string>

#include "minigames/frame/dish.h"

namespace nuffo {

// A pan on a cutting board. Its two pictures lie in a station's back and front layers, so that food between them
// is behind the near rim.
struct FryingPan {
    // `folder` holds "pan_bg.png" and "pan_fg.png".
    FryingPan(Station& station, const Node& cutting_board, const std::string& folder)
        : at(cutting_board.position_in(station) + Vec2{20, -26}),
          back(station.back.add_picture(folder + "pan_bg.png", kSize, at)),
          front(station.front.add_picture(folder + "pan_fg.png", kSize, at)) {}

    static constexpr Vec2 kSize{205, 155};

    Vec2 at;  // in the station
    Picture& back;
    Picture& front;
};

// The sound of food that has just landed in hot fat: it swells, and goes on until it is stopped.
inline Sound start_frying(GameObject& owner) {
    return owner.play_sound("frying", {.loops = kForever, .fade_in = 5000ms});
}

}  // namespace nuffo
