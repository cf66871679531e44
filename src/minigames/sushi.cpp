/*
 * Sets up a round in which a sushi roll is sawn in two. The plate with its finished halves is
 * built here, and the sawing is left to Wrap, which is handed the board, the dish and the picture
 * of the halves. What differs from one roll to another comes from kRolls.
 */
#include "minigames/dishes.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/wrap.h"

namespace nuffo {
namespace {

// The defaults let an entry name only what sets it apart: tuna, for one, keeps a knife offset of 0
// and the shared chips.
struct Roll {
    double knife_offset = 0;
    Vec2 chips_at{};
    bool own_chips = false;  // in place of rice and seaweed
    double top_margin = 0;
};

// The order is that of the variants, so an entry must keep its place.
constexpr Roll kRolls[] = {
    {.knife_offset = 5, .chips_at = {15, -5}, .top_margin = 14},  // salmon
    {.knife_offset = 5, .chips_at = {0, 9}, .top_margin = 9},     // cucumber
    {.chips_at = {15, 5}, .own_chips = true, .top_margin = 6},    // roe
    {.chips_at = {0, -8}, .top_margin = 11},                      // tuna
    {.knife_offset = 3, .chips_at = {0, 10}, .top_margin = 14},   // egg
};

// Saw the roll in two, and put the halves on the plate.
class Sushi : public Minigame {
public:
    Sushi(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_wall_shelf(
            {{"scene/shelf_sauce_1.png", {50, 50}, {26, -27}}, {"scene/shelf_sauce_2.png", {50, 50}, {64, -27}}});
        add_scenery(wall, {"scene/wall_decoration.png", {365, 180}, {screen().right, table_top() + 10}, kBottomRight});
        add_scenery(back, {{"scene/bamboo.png", {190, 120}, {496, 290}}, {"scene/plates.png", {180, 155}, {-28, 322}}});
    }

private:
    void add_food() override {
        const Roll& roll = for_variant(kRolls);
        Dish& dish = new_food({269, 223});
        dish.counts_for_top(dish.back.add_picture(picture("preparation/plate.png"), Wrap::kHalvesSize), 24);
        Picture& halves = dish.front.add_picture(variant_picture("cutted.png"), Wrap::kHalvesSize);
        // The plate has one margin for all rolls, but the halves differ in height and bring their
        // own.
        dish.counts_for_top(halves, roll.top_margin);
        drop_in(dish, {.above = 150, .time = 1000ms, .ease = Ease::out_bounce, .hop = {}});
        after(500ms, [this] { play_sound("all_on_shelf"); });

        // The dish and the halves belong to the scene and are only referred to here, so the
        // pointers stay good after add_food() returns.
        back.add<Wrap>({.cutting_board = &cutting_board_,
                        .dish = &dish,
                        .content = &halves,
                        .delay = 800ms,
                        .knife_offset = roll.knife_offset,
                        .chips_at = roll.chips_at,
                        .chip_folder = roll.own_chips ? variant_picture("") : picture("preparation/"),
                        .core = 50});
    }

    // The sticks are 155 wide, so 250 past the right edge takes them wholly out of view.
    void make_room_for_bell() override { animate(chopsticks_).to({.x = screen().right + 250}, 150ms, Ease::out_sine); }

    Picture& cutting_board_ = add_cutting_board(70);
    Picture& chopsticks_ = add_scenery(back, {"scene/sticks.png", {155, 80}, {440, table_top() + 30}});
};

}  // namespace

Minigame& new_sushi(Group& parent, const FrameSettings& frame) { return parent.add<Sushi>(frame); }

}  // namespace nuffo
