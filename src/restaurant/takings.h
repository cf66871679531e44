#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class PresentButton;

// The payments on their way to the progress dial, and the level-up that they lead to. A collected payment is gone
// from its table at once, so it is counted here until it lands and is never lost on the way.
class Takings : public GameObject {
public:
    Takings(Group& parent, PresentButton& dial);

    // Where the coins fly to, on the screen.
    Vec2 destination() const;

    void send_payment();
    void land_payment();
    // Credits what is still in flight, when the visit ends.
    void settle();
    // A suspended game may never be resumed.
    void save_as_if_landed();

private:
    void on_level_up();

    PresentButton& dial_;
    const double progress_value_ = progress_per_payment(game_data().unlocked_levels);
    int in_flight_ = 0;
    bool settled_ = false;
};

}  // namespace nuffo
