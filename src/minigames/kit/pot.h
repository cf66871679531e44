#pragma once

#include <string>

#include "engine/particles/particles.h"
#include "minigames/frame/dish.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/start_button.h"

namespace nuffo {

// The wobble of food that waits to be lifted out.
BounceSteps lift_hint(double scale);
StartButton::Glow pot_button_glow();

// A station whose food boils in its middle layer, behind the front of a pot or a fryer, and is then lifted out,
// steaming and dripping.
class Pot : public Station {
public:
    // The look of what rises from the boiling liquid.
    struct Bubbles {
        std::string picture{};
        Vec2 size{};
        EmissionShape shape{};
        double radius = 0;
    };
    struct Params {
        Vec2 at{};
        std::string_view boil_sound{};
        Bubbles bubbles{};
        Emitter& (*drips)(Group& layer) = nullptr;
        double drip_depth = 0;  // below the centre of the lifted food
    };

    Pot(Group& parent, const Params& params) : Station(parent, params.at), params_(params) {}

    // Puts in the piece that the player will lift out.
    Piece& add_food(Vec2 at, Callback on_release);

    void start_boiling();
    void stop_boiling();

    // Carries the piece to high above its home and behind the pot's front; the caller adds the way down.
    Tween return_over_rim(Piece& food);

private:
    void start_steaming(Piece& food);

    const Params params_;
    Group& hold_ = add_group();
    Sound boil_sound_;
};

}  // namespace nuffo
