#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

const ParticlePreset kLeaves = falling_leaves(
    "entrance_tree", {"images/main_scene/first_tree/tree_leaf.png", "images/main_scene/first_tree/tree_leaf1.png"},
    {13, 14});
constexpr std::string_view kFoot = "images/main_scene/first_tree/tree_leaves.png";
constexpr std::string_view kCrown = "images/main_scene/first_tree/tree_trunk.png";

}  // namespace

// The apple tree in the garden, whose crown gives way and sheds leaves when pressed.
Node& new_entrance_tree(const Site& site) {
    Prop& tree = site.group.add<Prop>(site.at);
    tree.back.add_picture(kFoot, {115, 105}, {0, 12});
    tree.front.add_picture(kCrown, {240, 190}, {0, -5}, kBottomCentre);
    if (!site.no_touch) rustle_on_press(tree, tree.front, [&tree] { shake_out(kLeaves, tree.front, {0, -110}); });
    return tree;
}

}  // namespace nuffo
