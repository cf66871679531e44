/*
 * Builds a table with two candles and a plate that holds one candle among three shells. A candle
 * keeps its stick in back and its flame and glows in front, so scaling front lights or puts out
 * all three at once. The constructor calls kindle(), which ends by starting flicker(), and
 * flicker() restarts itself until toggle() cancels it. The transition names tie these together, so
 * a new animation here needs one of the names that toggle() cancels.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

struct CandleLook {
    std::string_view picture;
    Vec2 size;
    double flame_height;  // above the candle's foot
    double phase;         // keeps neighbours from wavering in step
};
constexpr CandleLook kTall{"images/main_scene/candle_table/candle1.png", {43, 53}, 55, 1};
constexpr CandleLook kStub{"images/main_scene/candle_table/candle2.png", {38, 35}, 37, 2};
constexpr CandleLook kStriped{"images/main_scene/candle_table/candle3.png", {35, 48}, 50, 3};

constexpr std::string_view kGlow = "images/main_scene/tables/decoration_4_glow.png";
constexpr Millis kHesitation = 100ms;
constexpr Millis kKindleTime = 1000ms;

// A candle that stands on the prop's origin. It starts lit; a tap blows it out or lights it again.
class Candle : public Prop {
public:
    Candle(Group& parent, Vec2 at, const CandleLook& look) : Prop(parent, at) {
        back.add_picture(look.picture, look.size, {}, kBottomCentre);
        // The flame sits 2 above the top of the picture: 55 against 53 for kTall, 37 against 35
        // for kStub, 50 against 48 for kStriped.
        front.position.y = -look.flame_height;
        // Almost nothing, so that kindle() has something to grow from when it scales front to 1.
        front.set_scale(0.00001);
        outer_glow_.set_scale(2);
        outer_glow_.alpha = 0.5;
        waver(inner_glow_, {0.05, 4, 4, look.phase});
        waver(outer_glow_, {0.08, 5, 5, look.phase});
        kindle();
        on_tap(*this, [this] { toggle(); });
    }

private:
    void toggle() {
        bounce(back, {{50ms, 1, 0.97}, {50ms, 1, 1.03}, {50ms, 1}});
        // Growing and flickering share the name "flame". Without the cancel, a tap during the
        // first 1100ms would leave kindle() to finish and start flickering a candle that is out.
        for (const auto* name : {"inner_glow", "outer_glow", "flame"}) cancel_transition(name);
        burning_ = !burning_;
        if (burning_) {
            play_sound("candle_on");
            kindle();
        } else {
            play_sound(random().chance(0.5) ? "candle_off_1" : "candle_off_2");
            animate(front, "flame").wait(kHesitation).to({.scale = 0.0001}, 500ms, Ease::out_sine);
        }
    }

    void kindle() {
        const auto grow = [this](Node& node, std::string_view name, const Pose& pose) {
            return animate(node, name).wait(kHesitation).to(pose, kKindleTime, Ease::in_sine);
        };
        grow(inner_glow_, "inner_glow", {.alpha = 0.5});
        grow(outer_glow_, "outer_glow", {.alpha = 1});
        // The flicker waits for the full size, 100ms + 1000ms after the tap.
        grow(front, "flame", {.scale = 1}).then([this] { flicker(); });
    }

    void flicker() {
        // Drawn anew for both halves, so one dip and rise takes between 400ms and 1600ms.
        const auto a_while = [this] { return Millis(random().integer(200, 800)); };
        animate(flame_, "flame")
            .to({.scale_y = 0.8}, a_while(), Ease::in_sine)
            .to({.scale_y = 1}, a_while(), Ease::out_sine)
            .then([this] { flicker(); });
    }

    Picture& flame_ = front.add_picture("images/main_scene/tables/decoration_4_flame.png", {10, 15});
    Picture& inner_glow_ = add_glow(front, kGlow, {40, 40});
    Picture& outer_glow_ = front.add_picture(kGlow, {40, 40});
    // Matches the kindle() in the constructor, so the first tap blows the candle out.
    bool burning_ = true;
};

void add_plate(Group& layer, Vec2 at) {
    layer.add_picture("images/main_scene/candle_table/candle_plate.png", {93, 68}, at);
}

}  // namespace

Node& new_candle_table(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.back.add_picture("images/main_scene/candle_table/candle_table.png", {128, 95});
    add_plate(prop.back, {0, -23});
    prop.front.add<Candle>(Vec2{-19, -17}, kTall);
    prop.front.add<Candle>(Vec2{21, -13}, kStub);
    return prop;
}

Node& new_candle_plate(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    add_plate(prop.back, {0, -16});
    prop.front.add<Candle>(Vec2{0, -18}, kStriped);
    new_shell({prop.front, {-29, -25}}, ShellKind::snail);
    new_shell({prop.front, {30, -26}}, ShellKind::whelk);
    new_shell({prop.front, {2, -14}}, ShellKind::cockle);
    return prop;
}

}  // namespace nuffo
