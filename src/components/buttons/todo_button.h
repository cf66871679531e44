#pragma once

#include "components/buttons/round_button.h"

namespace nuffo {

// Opens and closes the to-do list, and lights up when an order flies into it.
class TodoButton : public RoundButton {
public:
    TodoButton(Group& parent, const Params& params);

    void collect_anim();
    void bounce_hint();
    void set_shine_visible(bool shown) { shine_.visible = shown; }

private:
    Group& shine_;
};

// The hidden glow behind a button of the restaurant's HUD.
Group& add_hud_shine(Group& layer);

}  // namespace nuffo
