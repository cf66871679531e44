/*
 * Builds standing pieces with their shadows and ties touches to their moves. A tap on a hopper
 * goes through on_tap to the piece's hop, while a press on a plant squashes its leaves node
 * instead.
 */
#include "restaurant/props/kit/prop.h"

#include "foundation/shaders/shaders.h"

namespace nuffo {
namespace {

// A shadow reaches this far in front of the foot that stands on it.
constexpr Vec2 kShadowOffset{0, 2};

Picture* add_shadow(Group& layer, const PropPiece::Look& look) {
    // A piece without a shadow picture gets null here, which raise and hop both test for.
    if (look.shadow.empty()) return nullptr;
    return &layer.add_picture(look.shadow, look.shadow_size, look.foot + kShadowOffset, kBottomCentre);
}

}  // namespace

PropPiece::PropPiece(Group& parent, const Look& look, Group& shadow_layer)
    : Picture(parent, look.picture, look.size, look.foot, kBottomCentre), shadow(add_shadow(shadow_layer, look)) {
    to_front();
}

void PropPiece::raise() {
    if (shadow) shadow->to_front();
    to_front();
}

PropPiece& Prop::add_hopper(const PropPiece::Look& look, std::string_view sound, bool comes_forward) {
    PropPiece& piece = add_piece(look);
    // The listener keeps `sound` as a view, so its text has to outlive the piece, as a string
    // literal does.
    on_tap(piece, [this, &piece, sound, comes_forward] {
        if (piece.hopping()) return;
        play_sound(sound);
        if (comes_forward) piece.raise();
        piece.hop();
    });
    return piece;
}

void rustle_on_press(Prop& plant, Node& leaves, Callback shaken) {
    const auto press = [&plant, &leaves, shaken = std::move(shaken)](const Touch&) {
        if (shaken) shaken();
        press_squash(leaves);
        plant.play_sound("leaves_fly");
    };
    // A hand-over to the scroller needs no callback here, since the squash springs back by itself.
    // `leaves` is held by reference and has to last as long as the plant's listener.
    on_press(plant, {.began = press, .released = [&leaves] { release_squash(leaves); }});
}

void waver(Drawable& picture, const Waver& how) {
    picture.set_effect(kFlagShader, {how.amount, how.intensity, how.speed, how.offset});
}

Picture& add_glow(Group& layer, std::string_view file, Vec2 size, Vec2 at, double alpha) {
    Picture& glow = layer.add_picture(file, size, at);
    glow.blend = Blend::add;
    glow.alpha = alpha;
    return glow;
}

}  // namespace nuffo
