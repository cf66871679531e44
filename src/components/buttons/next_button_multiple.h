#pragma once

#include "components/buttons/round_button.h"

namespace nuffo {

// An arrow for leafing through pages. It squashes gently all the time, presses included.
class NextButtonMultiple : public RoundButton {
public:
    // An `icon_dir` of -1 turns the arrow back.
    NextButtonMultiple(Group& parent, const Params& params, double icon_dir = 1);

    // `extra` lengthens each squash, so that two buttons do not move in step.
    void start_hint(Millis extra);
    void show_tick(bool shown);

private:
    Picture& arrow_ = add_icon("forward.png");
    Picture& tick_ = front_.add_picture("images/ui/tick_2.png", {30, 25}, {0, 1});
};

}  // namespace nuffo
