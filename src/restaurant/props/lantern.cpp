/*
 * Assembles a lantern from a picture and a wavering shine, and squashes it while it is pressed.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {

// A standing lantern that flickers, and gives way under the finger.
Node& new_lantern(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    Picture& lantern = prop.back.add_picture("images/main_scene/lamp.png", {70, 90}, {0, 45}, kBottomCentre);
    waver(prop.front.add_picture("images/main_scene/lamp_shine.png", {100, 95}, {0, 10}), {0.1, 4, 8});

    // The callbacks outlive this call; prop and lantern refer to objects in the scene, not to
    // locals.
    const auto squeeze = [&](const Touch&) {
        prop.play_sound("book_squeeze");
        press_squash(lantern);
    };
    // Serves a handed-over touch as well, so that the lantern does not stay squashed.
    const auto spring_back = [&] { release_squash(lantern); };
    on_press(prop, {.began = squeeze, .released = spring_back, .handed_over = spring_back});
    return prop;
}

}  // namespace nuffo
