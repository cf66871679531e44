/*
 * Swaps two pictures of the mascot, one for waiting and one for his jump between levels, so that
 * one of them shows at a time. A tap hops the waiting picture inside the group, whereas `jump_to`
 * moves the whole group.
 */
#include "front/map/map_mascot.h"

namespace nuffo {
namespace {

constexpr Vec2 kSize{60, 80};

}  // namespace

MapMascot::MapMascot(Group& parent, Node& scroller)
    : GameObject(parent),
      scroller_(scroller),
      normal_(add<MapFigure>("images/map/nuffo1.png", kSize)),
      happy_(add_picture("images/map/nuffo2.png", kSize)) {
    set_happy(false);
    on_touch([this](const Touch& event) { touch(event); });
}

void MapMascot::touch(const Touch& touch) {
    if (hopping_) {
        scroller_.send_touch(touch);
    } else if (touch.began() && normal_.visible) {
        hopping_ = true;
        play_sound("nuffo_jump");
        normal_.jump_animation(0.1, [this] {
            hopping_ = false;
            set_happy(happy_.visible);
        });
    }
}

void MapMascot::jump_to(Vec2 place, Callback on_landed) {
    set_happy(true);
    play_sound("nuffo_jump");
    // Two tweens run side by side: x arrives after 600 ms, while y goes on bouncing until 1000 ms,
    // so the landing callback hangs on y. He comes down 15 below `place.y`.
    animate().to({.x = (position.x + place.x) / 2}, 200ms, Ease::in_sine).to({.x = place.x}, 400ms, Ease::out_sine);
    animate()
        .to({.y = place.y - 30}, 200ms, Ease::in_sine)
        .to({.y = place.y + 15}, 800ms, Ease::out_bounce)
        .then([this] { set_happy(false); })
        .then(std::move(on_landed));
}

void MapMascot::set_happy(bool happy) {
    happy_.visible = happy;
    normal_.visible = !happy;
}

}  // namespace nuffo
