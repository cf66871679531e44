/*
 * Shows a bud as two pictures on one spot and switches from the closed to the open one when it
 * grows.
 */
#include "restaurant/props/bud.h"

#include <fmt/format.h>

namespace nuffo {
namespace {

constexpr Vec2 kSwollen{1.5, 0.5};

Picture& add_stage(Group& bud, const Bud::Params& params, std::string_view stage) {
    return bud.add_picture(fmt::format("images/main_scene/buds/bud_{}_{}.png", params.look, stage), {25, 25}, {},
                           params.stalk);
}

}  // namespace

Bud::Bud(Group& parent, const Params& params)
    : Group(parent, params.at), closed_(add_stage(*this, params, "closed")), opened_(add_stage(*this, params, "open")) {
    opened_.visible = params.grown;
}

// A slowness of 2 gives 400 ms of swelling and 1000 ms of springing back.
void Bud::grow(double slowness) {
    animate(closed_)
        .to({.scale_x = kSwollen.x, .scale_y = kSwollen.y}, 200ms * slowness, Ease::in_sine)
        .then([this, slowness] {
            closed_.visible = false;
            opened_.visible = true;
            // The open picture takes over at the swollen shape where the closed one ended, so the
            // switch shows no jump in size.
            opened_.scale = kSwollen;
            animate(opened_).to({.scale = 1}, 500ms * slowness, Ease::out_elastic);
        });
}

}  // namespace nuffo
