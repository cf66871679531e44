/*
 * Lays out a question with two buttons, one to leave and one to stay; the close button stays too.
 */
#include "components/popups/exit_popup.h"

namespace nuffo {

ExitPopup::ExitPopup(Group& parent, PopupLayer& layer, const Params& params) : Popup(parent, layer) {
    constexpr Vec2 kButtonSize{90, 44};
    constexpr double kTextMargin = 36;
    const auto stay = [this] { layer_.hide_popup(); };

    Shape& top_padding = content_.add_rect({1, 10}, {0, 5});
    top_padding.visible = false;
    const Text& question = add_line("DO YOU WANT TO QUIT?", 14, kTextMargin, 200);
    // A question 17 high puts the buttons' centre at 17 + 72 + 22 = 111, which leaves 36 between
    // the text and their tops.
    const double buttons_y = question.height() + 2 * kTextMargin + kButtonSize.y / 2;
    add_button("popup_button_thick.png", kButtonSize, {55, buttons_y}, [this, params] { quit(params); });
    add_button("x_button.png", kButtonSize, {-55, buttons_y}, stay);
    align_content(250, stay);
}

void ExitPopup::quit(const Params& params) {
    engine().scenes().go_to(params.scene_name);
    // The flag is set only when an advert was really shown, and with `dont_show_interstitial` none
    // is asked for.
    if (!params.dont_show_interstitial && context().adverts->show_interstitial("minigame_exit")) {
        flags().notifications_init_blocked = true;
    }
    layer_.hide_popup();
}

}  // namespace nuffo
