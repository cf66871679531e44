/*
 * Builds a flour sack, a basket and a stack of three trays, where one tap on the stack moves all
 * the trays in turn.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr PropPiece::Look kHoppers[] = {
    {"images/main_scene_bar/flour_sack.png",
     {48, 53},
     {-45, 26},
     "images/main_scene_bar/flour_sack_shadow.png",
     {45, 18}},
    {"images/main_scene_bar/basket.png", {75, 53}, {15, 26}, "images/main_scene_bar/basket_shadow.png", {50, 23}},
};
constexpr Vec2 kLowestTray{90, 14};
constexpr int kTrayCount = 3;
constexpr double kTraySpacing = 8;

// A sack of flour and a basket that hop, beside a stack of trays that a tap shoves aside.
class FlourSack : public Prop {
public:
    FlourSack(Group& parent, Vec2 at) : Prop(parent, at) {
        for (const PropPiece::Look& look : kHoppers) add_hopper(look);
        for (int i = 0; i < kTrayCount; ++i)
            trays_.add_picture("images/main_scene_bar/tray.png", {75, 43}, {0, -kTraySpacing * i});
        on_tap(trays_, [this] { shove_trays(); });
    }

private:
    void shove_trays() {
        sounds().button_sound();
        // The first child is the lowest tray, which starts last and so finishes last, after 150 +
        // 100 + 500 = 750ms. Checking it alone covers the stack.
        if (trays_.children().front()->has_transition("shove")) return;
        int trays_above = kTrayCount;
        for (Node* tray : trays_.children()) {
            // The count runs down to 0, so the waits are 150, 75 and 0ms from the bottom up and
            // the top tray leads.
            tray->animate("shove")
                .wait(75ms * --trays_above)
                .to({.x = -5}, 100ms, Ease::out_sine)
                .to({.x = 0}, 500ms, Ease::out_bounce);
        }
    }

    Group& trays_ = front.add_group(kLowestTray);
};

}  // namespace

Node& new_floursack(const Site& site) { return site.group.add<FlourSack>(site.at); }

}  // namespace nuffo
