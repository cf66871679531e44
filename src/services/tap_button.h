#pragma once

#include "foundation/game_object.h"
#include "foundation/ui_effects.h"

namespace nuffo {

// A picture that the services' own views use as a button. A touch that began on it counts as a tap when it ends
// or is cancelled inside it; the button then clicks, bounces and acts when the bounce ends, and ignores touches
// until then.
class TapButton : public GameObject {
public:
    struct Params {
        std::string picture;
        Vec2 size{};
        Vec2 at{};
        BounceSteps bounce = {{80ms, 0.9}, {70ms, 1.1}, {60ms, 1}};
        Callback action{};
        // The finger came down while the button would take it.
        Callback on_began{};
        // The finger has left the glass, on the button or not.
        Callback on_released{};
        // While this answers false, a touch is swallowed and does nothing.
        std::function<bool()> check_enabled{};
    };

    TapButton(Group& parent, Params params);

    bool enabled = true;
    Picture& picture;

    // As if a finger were released on it.
    void tap();

private:
    void touch(const Touch& touch);

    Params params_;
};

}  // namespace nuffo
