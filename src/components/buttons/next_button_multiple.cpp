/*
 * Shows either an arrow or a tick on one button, which squashes in an endless loop once start_hint
 * has run.
 */
#include "components/buttons/next_button_multiple.h"

namespace nuffo {

NextButtonMultiple::NextButtonMultiple(Group& parent, const Params& params, double icon_dir)
    : RoundButton(parent, params, TouchBehaviour::instant_release) {
    // Without this a press would stop the loop, and nothing here would start it again.
    dont_cancel_bounce_ = true;
    arrow_.scale.x = icon_dir;
    show_tick(false);
}

void NextButtonMultiple::start_hint(Millis extra) {
    const Millis time = 500ms + extra;
    bounce(*this, {{time, 0.97, 1}, {time, 1, 0.94}}, {.loop = true});
}

void NextButtonMultiple::show_tick(bool shown) {
    tick_.visible = shown;
    arrow_.visible = !shown;
}

}  // namespace nuffo
