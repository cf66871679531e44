#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

// A rock by the sea with two great leaves, which both swing when either is tapped.
class RockPlant : public Prop {
public:
    RockPlant(Group& parent, const Site& site) : Prop(parent, site.at) {
        front.add_picture("images/main_scene/rock_plant/rock.png", {120, 130});
        if (site.no_touch) return;
        on_tap(back, [this] {
            swing(near_leaf_, 200ms);
            swing(far_leaf_, 300ms);
        });
    }

private:
    // Each leaf rustles for itself.
    void swing(Picture& leaf, Millis time) {
        play_sound("leaves_fly");
        leaf.cancel_transition("swing");
        leaf.animate("swing").to({.rotation = 10}, time, Ease::in_sine).to({.rotation = 0}, 2000ms, Ease::out_elastic);
    }

    Picture& far_leaf_ =
        back.add_picture("images/main_scene/rock_plant/rock_plant2.png", {103, 155}, {-8, -36}, kCentreLeft);
    Picture& near_leaf_ =
        back.add_picture("images/main_scene/rock_plant/rock_plant1.png", {128, 90}, {-4, -32}, kCentreLeft);
};

}  // namespace

Node& new_rock_plant(const Site& site) { return site.group.add<RockPlant>(site); }

}  // namespace nuffo
