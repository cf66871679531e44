/*
 * Boils food and lets the player lift it out. A grab moves the food from the middle layer to
 * `hold_` and starts steam and drips that travel with it; the release stops both before the
 * caller's callback decides what follows. The boil is a looping sound and a bubble emitter, and a
 * bubble that ends sets off a burst of sparks in its place. Emitters are stopped by name, so the
 * class keeps no reference to them.
 */
#include "minigames/kit/pot.h"

#include "components/sparks.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/particle_presets.h"

namespace nuffo {
namespace {

constexpr std::string_view kBubbleEmitter = "E_SHOWER_FOAM";
constexpr Vec2 kSurface{5, -20};

ParticlePreset bubble_preset(const Pot::Bubbles& bubbles) {
    return {.emitter = std::string(kBubbleEmitter),
            .type = "P_SHOWER_FOAM_1",
            .loops = true,
            .emission = {.rate = 30, .duration = 3000ms},
            .look = {.pictures = {bubbles.picture},
                     .size = bubbles.size,
                     .life = 400ms,
                     .speed = 10,
                     .speed_variation = 5,
                     .speed_change = 3,
                     .spread = 180,
                     .weight = 0.05,
                     .alpha = 0.25,
                     .fade_in = 1,
                     .scale = 0.1,
                     .scale_variation = 0.1,
                     .grow = 2,
                     .shape = bubbles.shape,
                     .radius = bubbles.radius,
                     .ends_off_screen = true}};
}

}  // namespace

BounceSteps lift_hint(double scale) {
    return {{1500ms, scale}, {100ms, scale - 0.05}, {100ms, scale}, {100ms, scale - 0.05}, {100ms, scale}};
}

StartButton::Glow pot_button_glow() { return {.offset = {0, -5}, .blend = Blend::add, .alpha = 0.5}; }

Piece& Pot::add_food(Vec2 at, Callback on_release) {
    Piece& food = middle.add<Piece>({.at = at, .held_in = &hold_});
    food.on_grab = [this, &food] { start_steaming(food); };
    food.on_release = [this, on_release = std::move(on_release)] {
        engine().particles().stop(kSteamEmitter);
        engine().particles().stop(kWaterEmitter);
        on_release();
    };
    return food;
}

void Pot::start_steaming(Piece& food) {
    Group& air = Minigame::of(*this).front;
    steam(engine(), 30, &air).place(food, {}).start();
    params_.drips(air).place(food, {0, params_.drip_depth}).start();
}

void Pot::start_boiling() {
    boil_sound_ = play_sound(params_.boil_sound, {.volume = 1, .loops = kForever});
    Emitter& bubbles = engine().particles().obtain(bubble_preset(params_.bubbles)).place(middle, kSurface);
    // The spark preset is built once and kept in the callback. Its emitter is moved to the spot
    // where the bubble ended and takes over the bubble's scale, so that larger bubbles burst
    // larger.
    bubbles.on_particle_end(
        *this, [this, preset = white_sparks("SHOWER_FOAM_SPARK", 3, 1ms, 1, 3)](const ParticleEnd& bubble) {
            Emitter& sparks = engine().particles().obtain(preset).place(middle, bubble.position);
            sparks.emission_scale = bubble.scale;
            sparks.burst();
        });
    bubbles.start();
}

void Pot::stop_boiling() {
    engine().particles().stop(kBubbleEmitter);
    boil_sound_.stop();
}

Tween Pot::return_over_rim(Piece& food) {
    // The food changes layers only at the top of the rise: from home y -20 that is y -120. In the
    // middle layer any sooner, it would pass behind the pot's front on its way up.
    return animate(food).to({.position = food.home() - Vec2{0, 100}}, 300ms, Ease::out_sine).then([this, &food] {
        middle.insert(food);
    });
}

}  // namespace nuffo
