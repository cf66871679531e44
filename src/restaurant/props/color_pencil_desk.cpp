/*
 * Builds a low table with two pencils and a plate of cookies under a cover. The pencils and the
 * cover go through listen_to(), and they share one handle that lets a single hop run at a time.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/side_tables.h"

namespace nuffo {
namespace {

constexpr Vec2 kTable{0, 10};
constexpr Vec2 kCookiePlate{-26, -36};
constexpr PropPiece::Look kPencils[] = {
    {"images/main_scene/mini_tables/pencil_3.png",
     {35, 20},
     {28, -16},
     "images/main_scene/mini_tables/pencil_3_shadow.png",
     {35, 20}},
    {"images/main_scene/mini_tables/pencil_2.png",
     {55, 30},
     {24, 10},
     "images/main_scene/mini_tables/pencil_2_shadow.png",
     {55, 30}},
};

// A table with two pencils and a covered plate of cookies. The pencils and the cover hop, one at a time.
class ColorPencilDesk : public Prop {
public:
    ColorPencilDesk(Group& parent, Vec2 at) : Prop(parent, at) {
        add_low_table(back, kTable);
        back.add_picture("images/main_scene/mini_tables/table_cloth.png", {145, 105}, kTable);
        for (const PropPiece::Look& pencil : kPencils) listen_to(add_piece(pencil));
        front.add_picture("images/main_scene/shelves/cookies.png", {52, 52}, kCookiePlate);
        // The cover's centre lies 17 above the plate's place, at -36 - 17 = -53.
        PropPiece& cover =
            add_piece({"images/main_scene/shelves/cookies_cover.png", {52, 56}, kCookiePlate - Vec2{0, 17}});
        cover.anchor = kCentre;
        listen_to(cover);
    }

private:
    void listen_to(PropPiece& piece) {
        on_tap(
            piece,
            [this, &piece] {
                // A tap during a hop is dropped, not queued, and makes no sound.
                if (hop_.active()) return;
                play_sound("pencil_jump");
                hop_ = piece.hop();
            },
            "paintdesk send focus to market");
    }

    // The latest hop, whichever piece made it. A handle for each piece would let them hop
    // together.
    Handle hop_;
};

}  // namespace

Node& new_color_pencil_desk(const Site& site) { return site.group.add<ColorPencilDesk>(site.at); }

}  // namespace nuffo
