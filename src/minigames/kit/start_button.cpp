/*
 * Shows a button as two stacked faces, of which one is visible at a time, and a glow. While it
 * hints, both faces bounce and a repeating sequence swaps them; the press ends the hint, lights
 * the button and only then calls the owner. The glow follows the working state alone, so it stays
 * dark through the blinking.
 */
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

constexpr std::string_view kBlink = "blink";

}  // namespace

StartButton::StartButton(Group& parent, const Params& params)
    : GameObject(parent, params.at),
      button_off_(add_picture(params.off, params.size)),
      button_on_(add_picture(params.on, params.size)) {
    // The off face takes the press, even in the half of the blink when its alpha is 0.
    button_off_.hit_testable = true;
    if (params.glow) {
        Picture& light = glow_.add_picture(params.glow->picture, params.glow->size, params.glow->offset);
        light.scale = params.glow->scale;
        light.blend = params.glow->blend;
        light.alpha = params.glow->alpha;
    }
    switch_off();
}

void StartButton::start_hint(Callback on_press) {
    for (Picture* face : {&button_off_, &button_on_}) {
        bounce(*face, {{100ms, 0.9}, {100ms, 1}, {100ms, 1.1}, {100ms, 1}, {75ms, 0.95}, {75ms, 1}, {500ms, 1}},
               {.loop = true});
    }
    blink();
    on_touch(button_off_, [this, on_press](const Touch& touch) {
        if (!touch.began()) return;
        // Removes the touch handler as well, so a second press does nothing until `start_hint` is
        // called again.
        stop_hint();
        play_sound("tea_boil_button");
        show_working(true);
        on_press();
    });
}

// Two flashes and a pause, over and over.
void StartButton::blink() {
    const auto on = [this] { show_lit(true); };
    const auto off = [this] { show_lit(false); };
    on();
    // One round takes 2500 ms: lit to 500, dark to 1000, lit to 1500, then dark to the end.
    sequence(kBlink).wait(500ms).then(off).wait(500ms).then(on).wait(500ms).then(off).wait(1000ms).then(on).forever();
}

void StartButton::stop_hint() {
    button_off_.remove_touch();
    cancel_transition(kBlink);
    stop_bounce(button_off_);
    stop_bounce(button_on_);
}

void StartButton::show_lit(bool lit) {
    button_on_.alpha = lit ? 1 : 0;
    button_off_.alpha = lit ? 0 : 1;
}

void StartButton::show_working(bool working) {
    show_lit(working);
    glow_.visible = working;
}

}  // namespace nuffo
