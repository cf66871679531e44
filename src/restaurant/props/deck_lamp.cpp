/*
 * Builds a hanging lamp with a glow around it and a pool of light on the floor. A touch first
 * flips the light through set_lit() and then pushes the whole prop, so both lights swing along
 * with the lamp.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr double kSwingAngle = 5;
constexpr Millis kTimePerDegree = 50ms;

// A lamp that hangs over the VIP deck from the prop's origin. It starts lit; a touch switches it and pushes it away.
class DeckLamp : public Prop {
public:
    DeckLamp(Group& parent, const Site& site) : Prop(parent, site.at) {
        glow_.set_scale(0.33);
        // Goes through the same path as a touch, so building the lamp also plays the sound and the
        // bounce.
        set_lit(true);
        if (site.no_touch) return;
        on_press(lamp_, {.began =
                             [this](const Touch& touch) {
                                 // The glow's visibility is the lamp's only record of being lit.
                                 set_lit(!glow_.visible);
                                 swing(touch.position);
                             },
                         .hand_over_log = "light send focus to restaurant wrapper"});
    }

private:
    void set_lit(bool lit) {
        play_sound(lit ? "VIP_light_on" : "VIP_light_off");
        const Millis step = lit ? 50ms : 25ms;
        bounce(lamp_, {{step, 0.98}, {step, 1}, {step, 1}, {step, 1}});
        if (!lit) debug_log(*this, "light out");
        glow_.visible = floor_light_.visible = lit;
    }

    void swing(Vec2 finger) {
        cancel_transition("bounce");
        cancel_transition("swing");
        // Compares the finger with a point 100 below the hook. A finger to its right gives +5,
        // which carries the lamp to the left.
        const double angle = to_screen({0, 100}).x < finger.x ? kSwingAngle : -kSwingAngle;
        animate("bounce").to({.scale_y = 0.95}, 100ms, Ease::out_sine).to({.scale_y = 1}, 1250ms, Ease::out_elastic);
        // Time follows distance to keep the push at one speed: 5 degrees from rest take 250ms, but
        // 9.5 degrees from -4.5 take 475ms.
        animate("swing")
            .to({.rotation = angle}, kTimePerDegree * std::abs(angle - rotation), Ease::out_sine)
            .to({.rotation = -0.9 * angle}, 450ms, Ease::in_out_sine)
            .to({.rotation = 0}, 2500ms, Ease::out_elastic);
    }

    Picture& floor_light_ = add_glow(back, "images/main_scene/light_shine.png", {260, 270}, {0, 270}, 0.2);
    Picture& lamp_ = front.add_picture("images/main_scene/lights/outside_light.png", {75, 163}, {}, kTopCentre);
    Picture& glow_ = add_glow(front, "images/main_scene/lamp_shine.png", {260, 270}, {0, 133}, 0.2);
};

}  // namespace

Node& new_deck_lamp(const Site& site) { return site.group.add<DeckLamp>(site); }

}  // namespace nuffo
