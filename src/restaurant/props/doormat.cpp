#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {

// The mat inside the front door; a tap beats the dust out of it.
Node& new_doormat(const Site& site) {
    Prop& mat = site.group.add<Prop>(site.at);
    mat.back.add_picture("images/main_scene/doormat.png", {70, 85});
    on_tap(mat, [&mat] {
        if (mat.has_transition("beat")) return;
        mat.play_sound("doormat");
        puff_dust(mat.front, {});
        mat.animate("beat").from({.scale = 0.95}, 500ms, Ease::out_sine);
    });
    return mat;
}

}  // namespace nuffo
