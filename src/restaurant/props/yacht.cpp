#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

struct Boat {
    std::string_view picture;
    double facing;
};
// In the order in which they pass.
constexpr Boat kBoats[] = {{"images/main_scene/yachts/yacht_1.png", 1},
                           {"images/main_scene/yachts/yacht_3.png", -1},
                           {"images/main_scene/yachts/yacht_2.png", 1}};

// One boat after another sails along the horizon from right to left, bobbing, and dwindles into the distance.
class Yacht : public Prop {
public:
    Yacht(Group& parent, Vec2 at) : Prop(parent, at) { cross(); }

private:
    void cross() {
        const Boat& boat = kBoats[crossings_++ % std::size(kBoats)];
        hull_.set_file(boat.picture);
        hull_.scale.x = boat.facing;
        front.position.x = 400;
        front.set_scale(1);
        animate(front, "bob")
            .to({.y = 1, .scale_y = 0.95}, 1000ms, Ease::in_sine)
            .to({.y = 0, .scale_y = 1}, 1000ms, Ease::in_sine)
            .forever();
        animate(front)
            .to({.x = -550}, 20s)
            .then([this] { cancel_transition("bob"); })
            .to({.x = -650, .scale = 0.001}, 1500ms)
            .then([this] { cross(); });
    }

    Picture& hull_ = front.add_picture(kBoats[0].picture, {75, 40});
    std::size_t crossings_ = 0;
};

}  // namespace

Node& new_yacht(const Site& site) { return site.group.add<Yacht>(site.at); }

}  // namespace nuffo
