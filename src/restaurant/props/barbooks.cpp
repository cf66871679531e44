#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr PropPiece::Look kPieces[] = {
    {"images/main_scene_bar/book_2.png", {43, 26}, {-11, 22}, "images/main_scene_bar/book_2_shadow.png", {43, 17}},
    {"images/main_scene_bar/book_1.png", {23, 45}, {22, 22}, "images/main_scene_bar/book_1_shadow.png", {25, 15}},
    {"images/main_scene_bar/cactus.png", {21, 30}, {43, 22}, "images/main_scene_bar/cactus_shadow.png", {13, 8}},
};

}  // namespace

// The cookery books and the cactus on the kitchen shelf; each hops.
Node& new_barbooks(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    for (const PropPiece::Look& look : kPieces) site.no_touch ? prop.add_piece(look) : prop.add_hopper(look);
    return prop;
}

}  // namespace nuffo
