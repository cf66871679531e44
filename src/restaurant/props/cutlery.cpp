#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

struct Utensil {
    std::string_view picture;
    Vec2 size;
    Vec2 hook;
    Vec2 pivot = kTopCentre;
};
constexpr Utensil kUtensils[] = {
    {"images/main_scene_bar/hanging_item_1.png", {23, 58}, {-6, -5}},
    {"images/main_scene_bar/hanging_item_2.png", {30, 63}, {29, -5}, {0.59, 0}},
    {"images/main_scene_bar/hanging_item_3.png", {45, 55}, {64, -5}},
};

// A swing that dies away, after its first push out to the full angle.
struct Swing {
    double angle;
    Millis time;
};
constexpr double kFullSwing = 21;
constexpr Swing kDampedSwing[] = {{-kFullSwing, 1000ms}, {10.5, 750ms}, {-10.5, 500ms},
                                  {3.5, 330ms},          {-3.5, 166ms}, {0, 80ms}};
constexpr Millis kStagger = 80ms;

// Three utensils on the kitchen rail. A tap on any swings them in turn; a drag from here does not scroll.
class Cutlery : public Prop {
public:
    Cutlery(Group& parent, const Site& site) : Prop(parent, site.at) {
        for (const Utensil& utensil : kUtensils)
            back.add_picture(utensil.picture, utensil.size, utensil.hook, utensil.pivot);
        if (!site.no_touch) on_touch([this](const Touch& event) { touch(event); });
    }

private:
    void touch(const Touch& touch) {
        if (touch.released()) release_focus();
        if (!touch.began() || back.children().front()->has_transition("swing")) return;
        take_focus();
        play_sound("feeding_clutery");
        Millis delay{};
        for (Node* utensil : back.children()) swing(*utensil, std::exchange(delay, delay + kStagger));
    }

    static void swing(Node& utensil, Millis delay) {
        utensil.cancel_transition("swing");
        const Tween chain = utensil.animate("swing").wait(delay).to({.rotation = kFullSwing}, 500ms, Ease::out_sine);
        for (const Swing& step : kDampedSwing) chain.to({.rotation = step.angle}, step.time, Ease::in_out_sine);
    }
};

}  // namespace

Node& new_cutlery(const Site& site) { return site.group.add<Cutlery>(site); }

}  // namespace nuffo
