#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr std::string_view kBushes[] = {"images/main_scene/bush_mini_1.png", "images/main_scene/bush_mini_2.png"};
constexpr std::string_view kShadow = "images/main_scene/bush_mini_shadow.png";
constexpr Vec2 kTreeSize{75, 141};
constexpr Vec2 kTreeFoot{0, kTreeSize.y / 2 - 39};
constexpr double kStarHeight = 93;

// A small Christmas tree that hops, and takes the glow of its star along.
class ChristmasTree : public Prop {
public:
    ChristmasTree(Group& parent, Vec2 at) : Prop(parent, at) {
        tree_.set_mask("images/main_scene/christmas/christmas_tree_mask.png", {0, -kTreeSize.y / 2});
        on_tap(tree_, [this] { jump(); });
    }

private:
    void jump() {
        if (tree_.hopping()) return;
        play_sound("pots_jump");
        tree_.hop();
        hop(glow_layer_, nullptr, {.squash = {1.2, 0.85}});
    }

    PropPiece& tree_ =
        add_piece({"images/main_scene/christmas/christmas_tree.png", kTreeSize, kTreeFoot, kShadow, {50, 25}});
    // It squashes about a point below the tree, which keeps the glow on the star.
    Group& glow_layer_ = add_group({0, kTreeSize.y / 2});
    Picture& glow_ = add_glow(glow_layer_, "images/main_scene/lights/glow_1.png", {50, 50},
                              {0, -kStarHeight - kTreeSize.y / 2}, 0.5);
};

}  // namespace

// A small pot plant that hops; at Christmas a tree stands in its place.
Node& new_potted_bush(const Site& site, BushKind kind) {
    if (context_of(site.group).settings.christmas) return site.group.add<ChristmasTree>(site.at);
    Prop& prop = site.group.add<Prop>(site.at);
    prop.add_hopper({kBushes[static_cast<int>(kind)], {60, 75}, {0, 37.5}, kShadow, {50, 25}}, "pots_jump");
    return prop;
}

}  // namespace nuffo
