#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// A sticker for each food that the restaurant can cook. That of a food just unlocked is pasted on before the
// player's eyes.
class Stickerboard : public GameObject {
public:
    Stickerboard(Group& parent, Vec2 at);

private:
    Group& add_sticker(Food food);
    void announce(Group& sticker);
    void animate_paste(Group& sticker);
    void correct_for_banner();
};

}  // namespace nuffo
