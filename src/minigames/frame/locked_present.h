#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// The next decoration, still wrapped and locked, on the last plate of the decoration shelf.
class LockedPresent : public GameObject {
public:
    // `number` is that of its picture on the level map.
    LockedPresent(Group& parent, int number);

    // Rattles, and tells for a moment at which level it opens.
    void refuse();

private:
    Picture& present_;
    Picture& lock_ = add_picture("images/ui/lock.png", {40, 40}, {0, -25}, {0.5, 0.1});
    Group& unlocked_at_ = add_group({0, -25});
    Sound rattle_;
};

}  // namespace nuffo
