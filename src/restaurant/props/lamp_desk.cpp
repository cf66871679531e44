/*
 * Builds a desk whose lamp is switched by tapping it. The visibility of the glow is itself the
 * on/off state, so there is no separate flag to keep in step.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/side_tables.h"

namespace nuffo {
namespace {

constexpr Vec2 kLampSize{65, 80};
constexpr Vec2 kLampFoot{-8, -22};
constexpr Millis kSwitchTime = 120ms;

// A table with some books and a reading lamp, which a tap switches on and off.
class LampDesk : public Prop {
public:
    LampDesk(Group& parent, Vec2 at) : Prop(parent, at) {
        add_low_table_on_rug(back, {0, 8});
        front.add_picture("images/main_scene/mini_tables/books.png", {95, 75}, {-34, -20}).scale = {-0.65, 0.65};
        glow_.set_scale(0.001);
        glow_.visible = false;
        on_tap(
            lamp_, [this] { flip(); }, "paintdesk send focus to market");
    }

private:
    void flip() {
        // Taps are ignored while the squash runs, 240 ms in all. The glow needs only 120 ms, so
        // its visibility has settled before it is read again.
        if (has_transition("squash")) return;
        animate(lamp_, "squash")
            .to({.scale_x = 1.1, .scale_y = 0.9}, kSwitchTime, Ease::in_sine)
            .to({.scale = 1}, kSwitchTime, Ease::out_sine);

        const bool lit = !glow_.visible;
        play_sound(lit ? "light_on" : "light_off");
        // The glow has to be seen while it shrinks too; the end of the tween sets the final
        // visibility.
        glow_.visible = true;
        animate(glow_)
            .to(lit ? Pose{.scale = 0.33, .alpha = 0.6} : Pose{.scale = 0.0001, .alpha = 0.2}, kSwitchTime,
                Ease::out_sine)
            .then([this, lit] { glow_.visible = lit; });
    }

    Picture& lamp_ =
        front.add_picture("images/main_scene/mini_tables/table_light.png", kLampSize, kLampFoot, kBottomCentre);
    // Centred halfway up the lamp: 40 above its foot, at (-8, -62).
    Picture& glow_ =
        add_glow(front, "images/main_scene/lamp_shine.png", {260, 270}, kLampFoot - Vec2{0, kLampSize.y / 2}, 0);
};

}  // namespace

Node& new_lamp_desk(const Site& site) { return site.group.add<LampDesk>(site.at); }

}  // namespace nuffo
