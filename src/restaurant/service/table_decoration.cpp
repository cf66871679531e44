/*
 * Shows the decoration whose number is in the table's record, and steps to the next on a tap.
 * set_decoration picks, records and builds a look, and takes a missing number as a request for the
 * next one. The candle also gets a flame and two glows, which grow first and come to life
 * afterwards.
 */
#include "restaurant/service/table_decoration.h"

#include <fmt/format.h>

#include "foundation/shaders/shaders.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/press.h"
#include "restaurant/unveil.h"

namespace nuffo {
namespace {

constexpr int kCandle = 4;

struct Look {
    std::string_view picture;
    Vec2 size;
    Vec2 at{};
};

// Saved records hold places in this list, counted from 1, so a new order would change the
// decorations of existing saves.
constexpr Look kLooks[] = {
    {"tables/decoration_1", {40, 60}}, {"tables/decoration_2", {40, 60}}, {"tables/decoration_3", {40, 60}},
    {"tables/decoration_4", {40, 60}}, {"tables/decoration_5", {53, 60}}, {"tables/decoration_6", {65, 50}, {0, 6}},
};

// These stand in for the first four, which are all that the tables outside the deck have.
constexpr Look kChristmasLooks[] = {
    {"christmas/decoration1", {30, 50}},
    {"christmas/decoration3", {39, 22}},
    {"christmas/decoration4", {45, 65}, {9, 0}},
    {"christmas/decoration2", {36, 44}, {0, 6}},
};
constexpr int kEverydayLooks = std::size(kChristmasLooks);
constexpr int kVipLooks = std::size(kLooks);

std::string file_of(std::string_view picture) { return fmt::format("images/main_scene/{}.png", picture); }

}  // namespace

TableDecoration::TableDecoration(Group& parent, int table) : GameObject(parent, {0, -25}), table_(table) {
    set_decoration(recorded());
    on_tap(*this, [this] { change_animation(); });
}

void TableDecoration::change_animation() {
    // A tap during the unveiling is ignored, or a second change would start before the first is
    // done.
    if (is_unveiling(*this)) return;
    play_sound("flower_change");
    to_front();
    unveil(*this, [this] {
        set_decoration(std::nullopt);
        puff_table_smoke(*parent(), {0, -60});
    });
}

void TableDecoration::set_decoration(std::optional<int> number) {
    if (!number) {
        // Dining tables go 3, 4, 1 and VIP tables 5, 6, 1. Without a recorded number, one from 1
        // to 4 is drawn and then moved on in the same way, so a drawn 4 becomes 1 at a dining
        // table and 5 at a VIP one.
        const int shown = recorded() ? *recorded() : random().integer(1, kEverydayLooks);
        number = shown < (table_ > kDiningTableCount ? kVipLooks : kEverydayLooks) ? shown + 1 : 1;
    }
    recorded() = number;

    clear();
    // Numbers 5 and 6 have no Christmas picture and look the same all year.
    const bool festive = settings().christmas && *number <= kEverydayLooks;
    const Look& look = (festive ? kChristmasLooks : kLooks)[*number - 1];
    add_picture(file_of(look.picture), look.size, look.at, kBottomCentre);
    if (number == kCandle) light_candle();
}

void TableDecoration::light_candle() {
    const bool christmas = settings().christmas;
    const double wick_y = christmas ? -34 : -21;
    const auto kindle = [](Node& node, const Pose& lit) {
        return node.animate().wait(100ms).to(lit, 1s, Ease::in_sine);
    };
    const auto add_glow = [&](double below_wick, double size, double strength) -> Picture& {
        // The halo, 30 below the wick, sits at -34 + 30 + 3 = -1 at Christmas and at -21 + 30 = 9
        // otherwise.
        const Vec2 at{0, wick_y + below_wick + (christmas ? 3 : 0)};
        Picture& glow = add_picture(file_of("tables/decoration_4_glow"), {40, 40}, at, kBottomCentre);
        glow.blend = Blend::add;
        glow.alpha = 0;
        glow.set_scale(size);
        kindle(glow, {.alpha = strength});
        return glow;
    };

    Picture& flame =
        add_picture(file_of("tables/decoration_4_flame"), {10, 15}, {0, wick_y}, {0.5, christmas ? 0.8 : 1});
    Picture& halo = add_glow(30, 2, 0.5);
    Picture& core = add_glow(5, 0.5, 1);
    flame.set_scale(0.0001);
    // The flicker waits until the flame has grown, as both animate its scale.
    kindle(flame, {.scale = 1}).then([this, &flame, &halo, &core] {
        flicker(flame);
        halo.set_effect(kFlagShader, {0.05, 4, 4, 0});
        core.set_effect(kFlagShader, {0.08, 5, 5, 0});
    });
}

void TableDecoration::flicker(Node& flame) {
    const auto any_time = [this] { return Millis(random().integer(200, 800)); };
    // Each round starts the next with new random times, so one dip and rise takes 0.4 to 1.6
    // seconds.
    flame.animate()
        .to({.scale_y = 0.8}, any_time(), Ease::in_sine)
        .to({.scale_y = 1}, any_time(), Ease::out_sine)
        .then([this, &flame] { flicker(flame); });
}

}  // namespace nuffo
