#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Restaurant;

// Makes the sound follow the view: voices, the tap and the fire are loudest in the middle of the screen, and the
// deck's music takes over as the deck comes into view.
class AudioMix : public GameObject {
public:
    AudioMix(Group& parent, Restaurant& world);

private:
    void mix();
    // 1 is the dining room's music alone, 0 the deck's.
    void mix_music(double indoors, double radio);
    void set_volume(int channel, double volume);
    void on_destroy() override { mix_music(1, 0); }

    Restaurant& world_;
};

}  // namespace nuffo
