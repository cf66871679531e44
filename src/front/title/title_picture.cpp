/*
 * Draws the title's backdrop and brings it to life with three independent loops: blinking eyelids,
 * two alternating sets of lights and chimney smoke. The object sits at the backdrop's top left
 * corner, so the places of the sign, the eyes and the chimney are measured within the picture. The
 * constructor starts the lids and lights at once and the smoke 1.5 seconds later.
 */
#include "front/title/title_picture.h"

#include "engine/particles/particles.h"
#include "front/title/title_layout.h"

namespace nuffo {
namespace {

// The backdrop is 704 wide, so its left edge lies 352 left of the content's centre.
constexpr Vec2 kTopLeftCorner{kContentCentre.x - kTitleBackdropSize.x / 2, kTitleBackdropTop};

// Places in the picture.
constexpr Vec2 kSign{352, 116};
constexpr Vec2 kEyes{195.3, 190};
constexpr Vec2 kChimney{491, 92};

// The puffs are drawn in the given layer, so they belong to the picture.
ParticlePreset chimney_smoke(Group& layer) {
    return {.emitter = "steam_emitter",
            .type = "steam_particle",
            .loops = true,
            .emission = {.rate = 5},
            .look = {.pictures = {"images/effects/smoke.png", "images/effects/smoke_2.png"},
                     .size = {45, 40},
                     .life = 3000ms,
                     .speed = 80,
                     .speed_variation = 25,
                     .spread = 45,
                     .rotation = 180,
                     .rotation_variation = 180,
                     .fade_out_delay = 700ms,
                     .fade_out = 1,
                     .scale = 0.001,
                     .scale_variation = 0.1,
                     .grow = 0.8,
                     .shrink_delay = 800ms,
                     .shrink = 2,
                     .shape = EmissionShape::disc,
                     .radius = 15,
                     .blend = Blend::add,
                     .draw_group = layer}};
}

}  // namespace

TitlePicture::TitlePicture(Group& parent) : GameObject(parent, kTopLeftCorner) {
    add_picture(kTitleBackdrop, kTitleBackdropSize, {}, kTopLeft);
    start_nuffo_interval_blinking();
    glow_lights();
    after(1500ms, [this] { start_smoke(); });
}

// Each picture lights every other bulb.
void TitlePicture::glow_lights() {
    // The two pictures run in opposite phase: one goes from 0 to 1 and back while the other goes
    // from 1 to 0 and back, in rounds of two seconds. The starting alphas must be 0 and 1 for one
    // to be fully lit while the other is dark.
    const auto add_shine = [this](std::string_view file, double alpha) {
        Picture& shine = add_picture(file, {370, 175}, kSign);
        shine.blend = Blend::add;
        shine.alpha = alpha;
        animate(shine)
            .to({.alpha = 1 - alpha}, 1000ms, Ease::out_back)
            .to({.alpha = alpha}, 1000ms, Ease::out_back)
            .forever();
    };
    add_shine("images/ui/splash_screen/shine1.png", 0);
    add_shine("images/ui/splash_screen/shine2.png", 1);
}

void TitlePicture::start_nuffo_interval_blinking() {
    Picture& lids = add_picture("images/ui/splash_screen/blink.png", {115, 60}, kEyes);
    lids.visible = false;
    const auto flip = [&lids] { lids.visible = !lids.visible; };
    // Four flips, 100 ms apart, show and hide the lids twice. The count must stay even, or the
    // eyes would be left closed until the next round.
    every("int_bl_tm", 3000ms, [this, flip] { every("bl_tm", 100ms, flip, 4); });
}

void TitlePicture::start_smoke() { engine().particles().obtain(chimney_smoke(*this)).place(*this, kChimney).start(); }

}  // namespace nuffo
