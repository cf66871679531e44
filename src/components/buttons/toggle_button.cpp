/*
 * Stacks one stock button for each state and shows only one of them. The visibility of the "on"
 * side is the state itself, so there is no separate flag to keep in step.
 */
#include "components/buttons/toggle_button.h"

#include "engine/widgets/stock_button.h"

namespace nuffo {

ToggleButton::ToggleButton(Group& parent, const Params& params)
    : Group(parent, params.at),
      callback(params.callback),
      on_(add_side(params.pictures + "_on", params.size)),
      off_(add_side(params.pictures + "_off", params.size)) {
    set_mode(params.state);
}

void ToggleButton::set_mode(bool state) {
    on_.visible = state;
    off_.visible = !state;
}

Node& ToggleButton::add_side(const std::string& pictures, Vec2 size) {
    const auto on_event = [this](const Touch& touch) {
        // Looked up at each touch, as neither side exists yet when the first handler is made. The
        // cast holds because add_side makes only stock buttons.
        const auto& side = static_cast<const StockButton&>(state() ? on_ : off_);
        if (touch.released() && side.pressed() && callback) callback();
    };
    return add<StockButton>({.size = size,
                             .normal = {.picture = pictures + "_unactive.png"},
                             .pressed = StockButton::Look{.picture = pictures + "_active.png"},
                             .on_event = on_event});
}

}  // namespace nuffo
