#include "foundation/layout.h"
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr double kBoard = 10;  // the height at which things stand
constexpr std::string_view kGlassShadow = "images/main_scene/shelves/glass_shadow.png";

constexpr PropPiece::Look glass(double x) {
    return {"images/main_scene/shelves/glass_1.png", {25, 36}, {x, kBoard}, kGlassShadow, {25, 36}};
}
constexpr PropPiece::Look jar(std::string_view picture, double x) {
    return {picture, {25, 35}, {x, kBoard}, "images/main_scene/shelves/shelf_item_shadow.png", {25, 11}};
}

// By ShelfKind; the radio is a prop of its own.
constexpr PropPiece::Look kShelves[][3] = {
    {{"images/main_scene/shelves/glass_2.png", {25, 60}, {-29, kBoard}, kGlassShadow, {25, 36}}, glass(1), glass(29)},
    {jar("images/main_scene/shelves/shelf_item_1.png", -29), jar("images/main_scene/shelves/shelf_item_2.png", 0),
     jar("images/main_scene/shelves/shelf_item_3.png", 29)},
    {jar("images/main_scene/shelves/shelf_item_4.png", -31),
     jar("images/main_scene/shelves/shelf_item_5.png", -4),
     {"images/main_scene/shelves/glass_3.png", {40, 66}, {27, kBoard}, kGlassShadow, {25, 36}}},
};

// How high a piece can hop without going under the banner.
double headroom(const PropPiece& piece) { return PropHop{}.rise - banner_overlap(piece, -PropHop{}.rise); }

void add_hopping_piece(Prop& shelf, const PropPiece::Look& look) {
    PropPiece& piece = shelf.add_piece(look);
    piece.shadow->blend = Blend::multiply;
    on_tap(piece, [&] {
        if (piece.hopping()) return;
        shelf.play_sound("bottle_jump");
        piece.raise();
        piece.hop({.rise = headroom(piece)});
    });
}

}  // namespace

// A board on the wall with three things that hop, or with the radio.
Node& new_wall_shelf(const Site& site, ShelfKind kind) {
    Prop& shelf = site.group.add<Prop>(site.at);
    shelf.back.add_picture("images/main_scene/shelves/shelf.png", {105, 30}, {0, kBoard + 6});
    if (kind == ShelfKind::radio) {
        new_radio({shelf.front, {0, kBoard}});
    } else {
        for (const PropPiece::Look& look : kShelves[static_cast<int>(kind)]) add_hopping_piece(shelf, look);
    }
    return shelf;
}

}  // namespace nuffo
