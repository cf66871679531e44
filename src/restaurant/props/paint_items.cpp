/*
 * Gives two pieces, a roller and a bucket, one shared tap handler that ends in a call to the prop
 * host for the next wallpaper. A hop of either piece locks both, so an accepted tap changes the
 * wallpaper once. The sheet under them is a plain picture with a builder of its own, so it can be
 * placed separately.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {
namespace {

constexpr PropPiece::Look kRoller{"images/main_scene/mini_tables/roll.png",
                                  {60, 45},
                                  {22, 2},
                                  "images/main_scene/mini_tables/roll_shadow.png",
                                  {60, 45}};
constexpr PropPiece::Look kBucket{"images/main_scene/mini_tables/paint.png",
                                  {40, 50},
                                  {-10, -12},
                                  "images/main_scene/mini_tables/paint_shadow.png",
                                  {40, 50}};

// The paint bucket and its roller. Either hops when tapped, and the dining room has new wallpaper when it lands.
class PaintItems : public Prop {
public:
    PaintItems(Group& parent, Vec2 at) : Prop(parent, at) {
        for (PropPiece* piece : {&roller_, &bucket_}) {
            // Multiplying darkens what lies under the shadow instead of covering it.
            piece->shadow->blend = Blend::multiply;
            piece->shadow->set_anchor_in_place(kCentre);
            // The piece is captured by value, since the loop variable is gone by the time of a
            // tap.
            on_tap(
                *piece, [this, piece] { paint_with(*piece); }, "paintdesk send focus to market");
        }
    }

private:
    void paint_with(PropPiece& piece) {
        if (roller_.hopping() || bucket_.hopping()) return;
        play_sound("paint_change");
        // Brings the tapped piece forward before it leaves the ground, so that it passes in front
        // of the other.
        piece.raise();
        piece.hop({.fall = 200ms, .landing = Ease::in_sine}).then([this] { host_of(*this).next_wallpaper(); });
    }

    PropPiece& roller_ = add_piece(kRoller);
    PropPiece& bucket_ = add_piece(kBucket);
};

}  // namespace

Node& new_paint_items(const Site& site) { return site.group.add<PaintItems>(site.at); }

// The sheet on the floor that they stand on.
Node& new_paint_desk(const Site& site) {
    return site.group.add_picture("images/main_scene/mini_tables/paper.png", {90, 60}, site.at);
}

}  // namespace nuffo
