#pragma once

#include <initializer_list>
#include <string>

#include "engine/particles/particles.h"

// Shakers let the player add a topping of their own while the dish is being decorated. A held shaker tilts and
// sprinkles, and whatever comes down on the dish stays in its picture.

namespace nuffo {

class Minigame;

struct ShakerParams {
    // The mark that a sprinkle leaves where it ends, in one of the sprinkles' own pictures.
    struct Stamp {
        Vec2 size{};
        double alpha = 1;
        double rotation = 0;
    };
    struct Noise {
        // One is looped; several are chained, each picked at random.
        std::vector<std::string_view> sounds{};
        bool waits_for_tilt = false;
    };

    Vec2 start{};
    std::string picture{};
    std::string tilted_picture{};  // if it looks different upside down
    Vec2 size{};
    double tilt_angle = 0;

    Vec2 emitter_offset{};
    double emitter_direction = 0;
    double emission_rate = 0;
    ParticleType sprinkles{};

    Stamp stamp{};
    Rect snap_border{};  // around the centre of the dish picture; the border itself is outside
    Noise noise{};
};

// Completes the look of a sprinkle with what all have in common: a speck that drifts out and sinks.
ParticleType sprinkle(ParticleType look);

// The shakers fall in one after another, and stay until the scene ends. The dish picture must exist.
void drop_shakers(Minigame& game, std::initializer_list<ShakerParams> shakers);

}  // namespace nuffo
