#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr Vec2 kLanterns[] = {{-40, -2}, {0, 2}, {40, -2}};

// The light of the three paper lanterns that are painted on the deck's backdrop; a tap fades it in or out.
class DeckDecorativeLights : public Prop {
public:
    DeckDecorativeLights(Group& parent, Vec2 at) : Prop(parent, at) {
        back.add_touch_area({120, 60});
        for (const Vec2 lantern : kLanterns) add_glow(front, "images/main_scene/lights/glow_1.png", {75, 75}, lantern);
        front.alpha = 0;
        on_tap(
            *this, [this] { toggle(); }, "decorative lights send focus to restaurant wrapper");
    }

private:
    void toggle() {
        play_sound("light_amb_change");
        on_ = !on_;
        cancel_transition("fade");
        animate(front, "fade").to({.alpha = on_ ? 0.4 : 0}, on_ ? 200ms : 100ms);
    }

    bool on_ = false;
};

}  // namespace

Node& new_deck_decorative_lights(const Site& site) { return site.group.add<DeckDecorativeLights>(site.at); }

}  // namespace nuffo
