#include "restaurant/props/catalogue.h"
#include "restaurant/props/light_switch.h"

namespace nuffo {
namespace {

struct Colour {
    std::string_view bulb;
    std::string_view glow;
};
constexpr Colour kYellow{"images/main_scene/lights/light_yellow.png", "images/main_scene/lights/glow_1.png"};
constexpr Colour kBlue{"images/main_scene/lights/light_blue.png", "images/main_scene/lights/glow_2.png"};
constexpr Colour kRed{"images/main_scene/lights/light_red.png", "images/main_scene/lights/glow_3.png"};

// From left to right, two on each swag of the wire.
struct Bulb {
    double x;
    Colour colour;
};
constexpr Bulb kBulbs[] = {{-359, kBlue},  {-309, kYellow}, {-210, kRed},   {-161, kYellow},
                           {-62, kRed},    {-12, kBlue},    {79, kBlue},    {120, kRed},
                           {202, kYellow}, {244, kRed},     {326, kYellow}, {367, kBlue}};
constexpr int kBulbCount = std::size(kBulbs);
constexpr double kBulbY = -16;
constexpr double kBulbTilt = 12;
constexpr Vec2 kSwitches[] = {{-240, 62}, {20, 62}, {530, 62}};

enum class Show { all_on, even_and_odd, breathing, chaser };
constexpr int kShowCount = 4;

// The chain of coloured bulbs over the terrace. It plays one of four shows; any of its three switches turns it off,
// and then on again with the next show.
class DecorativeLights : public Prop {
public:
    DecorativeLights(Group& parent, Vec2 at) : Prop(parent, at) {
        back.add_picture("images/main_scene/lights/lights_1.png", {450, 160}, {-187.5, 0});
        back.add_picture("images/main_scene/lights/lights_2.png", {375, 140}, {225, 0});
        for (const Bulb& bulb : kBulbs) add_bulb(bulb);
        for (const Vec2 place : kSwitches) add_switch(place);
        update_mode();
    }

private:
    void add_bulb(const Bulb& look) {
        Group& bulb = back.add_group({look.x, kBulbY});
        bulb.rotation = 180 + (glows_.size() % 2 ? -kBulbTilt : kBulbTilt);
        bulb.add_picture(look.colour.bulb, {20, 27}, {}, kBottomCentre);
        // The glows share a layer, so that they are drawn together.
        glows_.push_back(&add_glow(front, look.colour.glow, {75, 75}, bulb.transform().apply({0, -18.9})));
    }

    void add_switch(Vec2 at) {
        LightSwitch& lever = back.add<LightSwitch>(at);
        switches_.push_back(&lever);
        // The touch goes on to the scroller, so a drag from here scrolls at once.
        on_touch(lever, [this, &lever](const Touch& touch) {
            if (touch.began()) {
                toggle_lights();
                nudge(lever, 50ms);
            }
            return false;
        });
    }

    void toggle_lights() {
        play_sound("light_amb_change");
        on_ = !on_;
        if (on_) show_ = (show_ + 1) % kShowCount;
        update_mode();
    }

    void update_mode() {
        for (LightSwitch* lever : switches_) lever->show(on_);
        cancel_transition("show");
        set_brightness(1);
        light([](int) { return false; });
        if (!on_) return;
        switch (static_cast<Show>(show_)) {
            case Show::all_on: return light([](int) { return true; });
            case Show::even_and_odd: return alternate();
            case Show::breathing: return breathe();
            case Show::chaser: return chase();
        }
    }

    void alternate() {
        const auto even = [this] { light([](int bulb) { return bulb % 2 == 0; }); };
        const auto odd = [this] { light([](int bulb) { return bulb % 2 == 1; }); };
        even();
        sequence("show").wait(500ms).then(odd).wait(500ms).then(even).forever();
    }

    void breathe() {
        set_brightness(0);
        light([](int) { return true; });
        sequence("show")
            .over(1000ms, Ease::in_sine, [this](double share) { set_brightness(share); })
            .over(1000ms, Ease::in_sine, [this](double share) { set_brightness(1 - share); })
            .forever();
    }

    // One light runs to the right end, rests there for a step, and runs back; the last step is dark.
    void chase() {
        const Tween run = sequence("show");
        const auto step_to = [&](int lit) {
            run.wait(100ms).then([this, lit] { light([lit](int bulb) { return bulb == lit; }); });
        };
        for (int bulb = 1; bulb <= kBulbCount; ++bulb) step_to(bulb);
        for (int bulb = kBulbCount; bulb > 1; --bulb) step_to(bulb);
        step_to(0);
        run.forever();
    }

    // Bulbs count from 1.
    void light(const std::function<bool(int)>& is_lit) {
        for (int bulb = 1; bulb <= kBulbCount; ++bulb) glows_[bulb - 1]->visible = is_lit(bulb);
    }

    void set_brightness(double brightness) {
        for (Picture* glow : glows_) glow->alpha = brightness;
    }

    std::vector<Picture*> glows_;
    std::vector<LightSwitch*> switches_;
    int show_ = random().integer(0, kShowCount - 1);
    bool on_ = true;
};

}  // namespace

Node& new_decorative_lights(const Site& site) { return site.group.add<DecorativeLights>(site.at); }

}  // namespace nuffo
