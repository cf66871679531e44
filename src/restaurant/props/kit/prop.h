#pragma once

#include "foundation/game_object.h"
#include "restaurant/props/kit/moves.h"
#include "restaurant/props/kit/press.h"

namespace nuffo {

// Where a prop is built.
struct Site {
    Group& group;
    Vec2 at{};
    bool no_touch = false;  // scenery only; the props that can be are marked in catalogue.h
};

// A picture that stands on its foot, over a shadow if it has one.
class PropPiece : public Picture {
public:
    struct Look {
        std::string_view picture;
        Vec2 size;
        Vec2 foot{};
        std::string_view shadow{};
        Vec2 shadow_size{};
    };

    PropPiece(Group& parent, const Look& look, Group& shadow_layer);

    Picture* const shadow;

    Tween hop(const PropHop& style = {}) { return nuffo::hop(*this, shadow, style); }
    bool hopping() const { return is_hopping(*this); }
    // Brings the shadow and then the piece to the front of their layers.
    void raise();
};

// Something in the restaurant for a child to play with. It has two layers, and lasts for one visit.
class Prop : public GameObject {
public:
    using GameObject::GameObject;

    Group& back = add_group();
    Group& front = add_group();

    // The piece stands in front, and its shadow lies at the back.
    PropPiece& add_piece(const PropPiece::Look& look) { return front.add<PropPiece>(look, back); }
    // A piece that hops when it is tapped, unless it is hopping already. One that `comes_forward` is brought to the
    // front of its layer first, with its shadow, so that it never hops behind a neighbour.
    PropPiece& add_hopper(const PropPiece::Look& look, std::string_view sound = "bottle_jump",
                          bool comes_forward = false);
};

// Makes `leaves` give way and rustle when any part of the plant is pressed; `shaken` is told as well.
void rustle_on_press(Prop& plant, Node& leaves, Callback shaken = {});

// Makes a flame, a glow or a water plant waver.
struct Waver {
    double amount;
    double intensity;
    double speed;
    double offset = 0;
};
void waver(Drawable& picture, const Waver& how);

// A picture of light, which brightens what lies behind it.
Picture& add_glow(Group& layer, std::string_view file, Vec2 size, Vec2 at = {}, double alpha = 1);

}  // namespace nuffo
