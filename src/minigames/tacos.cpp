/*
 * Sets up a round in which a taco is sawn in two. The dish with its finished halves is made here
 * and passed to Wrap with the cutting board, and Wrap carries the round from there. kTacos holds
 * the points and the knife offset that depend on the variant.
 */
#include "minigames/dishes.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/wrap.h"

namespace nuffo {
namespace {

// Where things happen on each taco, from its centre.
struct Taco {
    Vec2 steam_at{};
    Vec2 chips_at{};
    double knife_offset = 0;
};

// The order is that of the variants. Only the first entry names a steam point; the others pass on
// a zero one.
constexpr Taco kTacos[] = {
    {.steam_at = {-5, -5}, .chips_at = {15, -5}}, {.chips_at = {0, 9}, .knife_offset = 13},
    {.chips_at = {15, 5}, .knife_offset = 15},    {.chips_at = {0, -8}},
    {.chips_at = {0, 10}, .knife_offset = 15},
};

// Saw the taco in two, and put the halves on the plate.
class Tacos : public Minigame {
public:
    Tacos(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_scenery(wall, {{"scene/shelf_cloth.png", {75, 95}, {9.6, 139.5}},
                           {"scene/shelf_glove.png", {60, 80}, {-64.9, 135.5}}});
        add_wall_shelf({{"scene/shelf_decoration.png", {125, 55}, {25.7, -28.8}}});
        add_scenery(wall, {"scene/bg_decoration.png", {365, 180}, {screen().right, table_top() + 5}, kBottomRight});
        add_scenery(back, {{"scene/feferoni.png", {145, 150}, {8, 312}},
                           {"scene/tabel_decoration.png", {220, 260}, {489, 251}}});
    }

private:
    void add_food() override {
        Dish& dish = new_food({269, 223});
        dish.counts_for_top(dish.back.add_picture(picture("preparation/plate.png"), Wrap::kHalvesSize), 9);
        // counts_for_top() hands back the picture it was given, so the halves can be registered
        // and kept in one step.
        Picture& content =
            dish.counts_for_top(dish.front.add_picture(variant_picture("cutted.png"), Wrap::kHalvesSize));
        drop_in(dish, {.above = 150, .sound = "all_on_shelf"});

        const Taco& taco = for_variant(kTacos);
        // The pointers lead to pictures and a dish that the scene owns, so they outlast this call.
        back.add<Wrap>({.cutting_board = &cutting_board_,
                        .dish = &dish,
                        .content = &content,
                        .delay = 200ms,
                        .knife_offset = taco.knife_offset,
                        .chips_at = taco.chips_at,
                        .chip_folder = picture("preparation/"),
                        .chip_scale = 3,
                        .steam_at = taco.steam_at,
                        .core = 80,
                        .halves_watched = false});
    }

    // The board is made before the constructor's body runs, so it exists by the time add_food()
    // takes its address.
    Picture& cutting_board_ = add_cutting_board(70);
};

}  // namespace

Minigame& new_tacos(Group& parent, const FrameSettings& frame) { return parent.add<Tacos>(frame); }

}  // namespace nuffo
