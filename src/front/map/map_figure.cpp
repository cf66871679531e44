/*
 * Gives a standing picture its idle wobble and its hop, both of which drive the scale and so take
 * turns.
 */
#include "front/map/map_figure.h"

namespace nuffo {

MapFigure::MapFigure(Group& parent, std::string_view file, Vec2 size)
    : InGame(parent, file, size, Vec2{0, size.y / 2}, kBottomCentre) {
    start_hint();
}

void MapFigure::start_hint() {
    // The random step, of about 800 to 1100 ms, keeps neighbouring figures from wobbling in time.
    const Millis step{500 + random().integer(300, 600)};
    const double s = scale.x;
    bounce(*this, {{step, s - 0.03, s}, {step, s, s - 0.03}, {step, s - 0.03, s + 0.01}, {step, s, s - 0.04}},
           {.loop = true});
}

void MapFigure::jump_animation(double squash, Callback on_landed) {
    stop_hint();
    // Both heights are worked out before the hop starts: from y 40 it rises to 10 and lands on 40.
    animate()
        .by({.scale_x = squash, .scale_y = -squash}, 200ms, Ease::in_sine)
        .to({.y = position.y - 30, .scale = 1}, 200ms, Ease::out_sine)
        .to({.y = position.y}, 500ms, Ease::out_bounce)
        .then([this] { start_hint(); })
        .then(std::move(on_landed));
}

}  // namespace nuffo
