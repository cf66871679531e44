/*
 * Shows a series of pictures one at a time, with buttons to go forward, back or out. Three groups
 * fix the drawing order: veil and board at the back, page and shine in the middle, title and
 * buttons in front. Every change of page goes through show_page, which sets the picture and what
 * else depends on the step. The X button and a step past the last page meet in finish; the close
 * callback itself runs from on_destroy.
 */
#include "components/tutorial.h"

#include "components/buttons/icon_buttons.h"
#include "components/glow_pair.h"

namespace nuffo {
namespace {

constexpr int kLastStep = 9;
constexpr int kStepWithOwnBoard = 4;
constexpr Vec2 kNextAt{167, 69};
constexpr Vec2 kBackAt{-167, 69};

std::string page_picture(int step) { return "images/tutorial/tutorial_step" + std::to_string(step) + ".png"; }

}  // namespace

Tutorial::Tutorial(Group& parent, const Params& params)
    : GameObject(parent, params.at),
      close_callback_(params.close_callback),
      board_(back_.add_picture("images/tutorial/tutorial_tutorial_bg.png", {351, 263}, {0, 21})),
      page_(middle_.add_picture(page_picture(1), {351, 218})),
      shine_(middle_.add<GlowPair>({.at = kNextAt, .ring_divisor = 1.4, .grows_in = true})),
      next_button_(front_.add<NextButtonMultiple>({.at = kNextAt})),
      back_button_(front_.add<NextButtonMultiple>(RoundButton::Params{.at = kBackAt}, -1)) {
    add_veil();
    front_.add_picture("images/tutorial/title.png", {140, 35}, {0, -120});
    front_.add<XButton>({.at = {169, -104}, .scale = 0.5, .callback = [this] { finish(); }});
    on_touch(middle_.add_touch_area({350, 270}), [this](const Touch& touch) {
        // A touch on the page is passed on as a tap of the next button, so both share one path.
        if (touch.began()) next_button_.tap();
    });
    next_button_.callback = [this] { next(); };
    back_button_.callback = [this] { show_page(std::max(1, current_step_ - 1)); };
    start_hint(next_button_);
    show_page(1);
}

void Tutorial::on_destroy() {
    if (close_callback_) close_callback_();
}

void Tutorial::add_veil() {
    Shape& dark = back_.add_rect(screen().size(), {}, kBlack);
    dark.alpha = 0.6;
    dark.to_back();
    // The empty handler is what makes the veil take touches instead of letting them through.
    on_touch(dark, [](const Touch&) {});
    double& smoothness = dark.set_effect(kIrisEffect, {0.5, 1.5, 0.5}).parameter("smoothness");
    animate(dark, "iris").value(smoothness, 0.1, 4000ms).value(smoothness, 1, 2000ms).forever();
}

void Tutorial::next() {
    if (current_step_ < kLastStep) {
        show_page(current_step_ + 1);
    } else {
        finish();
    }
}

void Tutorial::show_page(int step) {
    current_step_ = step;
    page_.set_file(page_picture(step));
    page_.position.y = step == kStepWithOwnBoard ? -1 : 0;
    board_.visible = step != kStepWithOwnBoard;
    next_button_.show_tick(step == kLastStep);
    shine_.visible = step == kLastStep;
    // This must come before the line below, as it reads the old visibility: going from step 1 to 2
    // starts the hint, going from 2 to 3 leaves it alone.
    if (step > 1 && !back_button_.visible) start_hint(back_button_);
    back_button_.visible = step > 1;
}

void Tutorial::start_hint(NextButtonMultiple& button) { button.start_hint(Millis(random().integer(1, 500))); }

void Tutorial::finish() {
    flags().tutorial_mode = false;
    context().adverts->check_show_banner("special_popup", "close");
    destroy();
}

}  // namespace nuffo
