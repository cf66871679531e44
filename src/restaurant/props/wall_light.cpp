#include "restaurant/props/catalogue.h"
#include "restaurant/props/light_switch.h"

namespace nuffo {
namespace {

// A lamp on the dining room's wall, worked by the switch below it. Half of them are lit when a visit begins.
class WallLight : public Prop {
public:
    WallLight(Group& parent, Vec2 at) : Prop(parent, at) {
        back.add_picture("images/main_scene/light.png", Vec2{75, 45} * size_, top_, kTopCentre);
        shine_.anchor = kTopCentre;
        shine_.visible = false;
        if (random().chance(0.5)) flip();
        on_tap(
            switch_,
            [this] {
                flip();
                play_sound(light_active_ ? "light_on" : "light_off");
            },
            "light send focus to restaurant wrapper");
    }

private:
    void flip() {
        light_active_ = !light_active_;
        switch_.set_scale(0.9);
        animate(switch_).to({.scale = 1}, 50ms, Ease::in_sine).then([this] {
            switch_.show(light_active_);
            shine_.visible = light_active_;
        });
    }

    // The vertical interface leaves room for a banner above.
    const bool compact_ = settings().is_vertical_ui();
    const double size_ = compact_ ? 0.8 : 1;
    const Vec2 top_{0, compact_ ? 3.0 : -10.0};

    LightSwitch& switch_ = back.add<LightSwitch>(Vec2{0, 60}, size_);
    Picture& shine_ = add_glow(front, "images/main_scene/light_shine.png", Vec2{260, 270} * size_, top_, 0.4);
    bool light_active_ = false;
};

}  // namespace

Node& new_wall_light(const Site& site) { return site.group.add<WallLight>(site.at); }

}  // namespace nuffo
