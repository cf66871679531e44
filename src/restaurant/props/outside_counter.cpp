#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr std::string_view kGlass = "images/main_scene/outside_bar/bar_glass.png";
constexpr std::string_view kGlassShadow = "images/main_scene/outside_bar/bar_glass_shadow.png";
constexpr std::string_view kCupShadow = "images/main_scene/outside_bar/bar_cup_shadow.png";
constexpr PropPiece::Look kDrinks[] = {
    {kGlass, {18, 38}, {-18, -30}, kGlassShadow, {15, 8}},
    {kGlass, {18, 38}, {-2, -24}, kGlassShadow, {15, 8}},
    {"images/main_scene/outside_bar/bar_cup2.png", {30, 38}, {22, -25}, kCupShadow, {20, 15}},
    {"images/main_scene/outside_bar/bar_cup1.png", {30, 50}, {47, -30}, kCupShadow, {20, 15}},
    {"images/main_scene/outside_bar/bar_coconut.png",
     {35, 33},
     {74, -22},
     "images/main_scene/outside_bar/bar_coconut_shadow.png",
     {28, 15}},
};

// A bottle on ice, standing on the prop's origin. Bucket and bottle hop together, and the bottle lands a moment later.
class ChampagneBucket : public Prop {
public:
    ChampagneBucket(Group& parent, Vec2 at) : Prop(parent, at) {
        on_tap(*this, [this] { jump(); });
    }

private:
    Picture& add_part(std::string_view picture) { return front.add_picture(picture, {68, 100}, {}, kBottomCentre); }

    void jump() {
        play_sound("bottle_jump");
        play_sound("bucket_ice");
        if (is_hopping(drink_)) return;
        hop(inside_, &shadow_);
        hop(outside_);
        hop(drink_, nullptr, {.hang = 100ms});
    }

    Picture& shadow_ = back.add_picture("images/main_scene/outside_bar/bar_champagne_shadow.png", {48, 28}, {0, -15});
    Picture& inside_ = add_part("images/main_scene/outside_bar/bar_champagne_container_bg.png");
    Picture& drink_ = add_part("images/main_scene/outside_bar/bar_champagne_drink.png");
    Picture& outside_ = add_part("images/main_scene/outside_bar/bar_champagne_container_fg.png");
};

}  // namespace

// The beach bar: a counter under an umbrella, with drinks that hop. A hopping drink comes before the others, and
// stays behind the umbrella.
Node& new_outside_counter(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    Group& over = prop.add_group();
    prop.back.add_picture("images/main_scene/outside_bar/bar.png", {193, 105});
    prop.front.add<ChampagneBucket>(Vec2{-58, -19});
    for (const PropPiece::Look& drink : kDrinks) prop.add_hopper(drink, "bottle_jump", true);
    over.add_picture("images/main_scene/outside_bar/umbrella.png", {340, 273}, {80, -66});
    return prop;
}

}  // namespace nuffo
