/*
 * Shows the dish over a glow with one button, and decides when that button may be used. If an
 * advert is expected, the button is hidden until `InterstitialCloseEvent` or a timer brings it
 * back; otherwise the constructor emits that event itself. Both ways meet in `show_finish_button`.
 */
#include "components/popups/finished_popup.h"

#include "components/glow_pair.h"
#include "components/popup_y_offsets.h"

namespace nuffo {
namespace {

constexpr auto kAdvertHook = "minigame_finished";
constexpr auto kGiveUpTimer = "show_game_over_buttons";
constexpr Vec2 kFoodSize{96, 125};
constexpr double kFoodScale = 0.7;
constexpr double kShineRadius = 60;
constexpr Vec2 kButtonSize{90, 44};
constexpr std::string_view kButtonPicture = "popup_button_thick.png";

}  // namespace

FinishedPopup::FinishedPopup(Group& parent, PopupLayer& layer, const Params& params)
    : Popup(parent, layer), finish_button_(add_content(params)) {
    align_content(250);
    listen<InterstitialCloseEvent>("finished popup", [this](const auto&) { show_finish_button(); });
    if (!params.dont_show_interstitial && context().adverts->check_will_show_interstitial(kAdvertHook)) {
        wait_for_interstitial();
    } else {
        // The listener above must be in place by now, since this event is what makes the button
        // bounce in without an advert.
        engine().events().emit(InterstitialCloseEvent{});
    }
}

std::vector<std::string> FinishedPopup::pictures() {
    std::vector<std::string> files = Popup::pictures();
    std::ranges::copy(GlowPair::pictures(), std::back_inserter(files));
    files.push_back(popup_picture(kButtonPicture));
    return files;
}

void FinishedPopup::on_back_button_pressed() {
    if (finish_button_.visible) finish_button_.tap();
}

PopupButton& FinishedPopup::add_content(const Params& params) {
    // The 2.5 is half the rule's thickness, as the heading returns the rule's centre.
    const double rule_bottom = add_heading("ORDER FINISHED!", 200, 160) + 2.5;
    const double centre = rule_bottom + kShineRadius;
    content_.add<GlowPair>({.at = {0, centre}});
    const auto trim = popup_y_offsets(engine().folders(), params.dish);
    // With 25 empty units above the food, this is (125 - 25) * 0.7 = 70. The picture is anchored
    // at its bottom edge, so that edge goes 35 + 5 below the centre of the shine.
    const double food_height = (kFoodSize.y - (trim ? trim->visible.top : 0)) * kFoodScale;
    content_.add_picture(params.dish.picture(), kFoodSize, {0, centre + food_height / 2 + 5}, kBottomCentre)
        .set_scale(kFoodScale);
    return add_button(kButtonPicture, kButtonSize, {0, centre + kShineRadius + kButtonSize.y / 2},
                      [this, params] { finish(params); });
}

void FinishedPopup::wait_for_interstitial() {
    finish_button_.visible = false;
    after("show_interstitial", 1000ms, [this] { context().adverts->show_interstitial(kAdvertHook); });
    after(kGiveUpTimer, 6000ms, [this] { show_finish_button(); });
}

void FinishedPopup::show_finish_button() {
    // Once the advert has closed, the timer would otherwise bounce the button a second time.
    cancel_timer(kGiveUpTimer);
    bounce(finish_button_, {{100ms, 1.1}, {50ms, 0.95}, {50ms, 1}}, {.start_scale = Vec2{0.0001, 0.0001}});
}

void FinishedPopup::finish(const Params& params) {
    // The timer belongs to the layer and captures nothing of the popup, so the scene still changes
    // if the callback removes the popup.
    layer_.after("leave", 200ms, [&scenes = engine().scenes(), name = params.scene_name] { scenes.go_to(name); });
    if (params.on_close_callback) params.on_close_callback();
}

}  // namespace nuffo
