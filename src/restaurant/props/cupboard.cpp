/*
 * Builds a cupboard whose pieces stand in back, between the cabinet's background there and its
 * frame in front. Pieces on the upper shelf go to squeeze() and cups to rattle(). Both refuse a
 * tap while the same piece is busy, but neighbours can move at the same time.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

// Its top carries the decorations bowl, which must not take the touches meant for the books.
constexpr Vec2 kUnderTheBowl{0, 8};
constexpr std::string_view kBookShadow = "images/main_scene/shelves/book_shadow.png";
constexpr std::string_view kItemShadow = "images/main_scene/shelves/shelf_item_shadow.png";
constexpr PropPiece::Look kUpperShelf[] = {
    {"images/main_scene/shelves/book_1.png", {18, 38}, {-33, -14}, kBookShadow, {18, 38}},
    {"images/main_scene/shelves/book_2.png", {18, 38}, {-16, -14}, kBookShadow, {18, 38}},
    {"images/main_scene/shelves/book_3.png", {18, 38}, {1, -14}, kBookShadow, {18, 38}},
    {"images/main_scene/shelves/shelf_item_6.png", {25, 35}, {27, -14}, kItemShadow, {25, 11}},
};

// An open cupboard. The books and the plant on its upper shelf squeeze when tapped; the cups below give a small hop.
class Cupboard : public Prop {
public:
    Cupboard(Group& parent, Vec2 at) : Prop(parent, at) {
        back.add_picture("images/main_scene/shelves/closet_bg.png", {110, 135});
        for (const PropPiece::Look& look : kUpperShelf) {
            PropPiece& piece = back.add<PropPiece>(look, back);
            on_tap(piece, [this, &piece] { squeeze(piece); });
        }
        // The cups stand at y 27, which is 41 below the upper shelf's -14.
        for (const double x : {-28, 0, 28}) {
            PropPiece& cup = back.add<PropPiece>(
                PropPiece::Look{"images/main_scene/shelves/shelf_item_7.png", {25, 35}, {x, 27}, kItemShadow, {25, 11}},
                back);
            on_tap(cup, [this, &cup] { rattle(cup); });
        }
        front.add_picture("images/main_scene/shelves/closet_bg_fg.png", {110, 155});
    }

private:
    void squeeze(PropPiece& piece) {
        if (piece.has_transition("busy")) return;
        // An empty sequence that serves only as a lock. It lasts 300ms and the squeeze 100 + 300 =
        // 400ms, so a quick second tap can cut in during the last 100ms of the bounce.
        piece.sequence("busy").wait(300ms);
        play_sound("book_squeeze");
        piece.raise();
        piece.animate()
            .to({.scale_x = 1.1, .scale_y = 0.9}, 100ms, Ease::in_sine)
            .to({.scale = 1}, 300ms, Ease::out_bounce);
    }

    void rattle(PropPiece& cup) {
        if (cup.hopping()) return;
        play_sound("bottle_jump");
        cup.raise();
        cup.hop({.squash = {1.1, 0.9}, .rise = 7});
    }
};

}  // namespace

// The returned node stands 8 lower than the site says: a site at y 100 gives a cupboard at y 108.
Node& new_cupboard(const Site& site) { return site.group.add<Cupboard>(site.at + kUnderTheBowl); }

}  // namespace nuffo
