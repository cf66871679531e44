/*
 * Builds the title screen in its constructor and turns taps into actions. TitleScene creates it,
 * then calls start_consent from did_show, when the menu already stands. The play button, the
 * privacy picture and the consent callbacks share one flag, touch_enabled_, so that a running
 * consent dialog or an accepted tap on play holds back the other taps. Play leads through a bounce
 * and a loading cover to the next scene, while the switches hand their state to the sounds.
 */
#include "front/title/menu_game.h"

#include <fmt/format.h>

#include "components/buttons/toggle_button.h"
#include "components/loading.h"
#include "components/parental_gate.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/stock_button.h"
#include "foundation/layout.h"
#include "front/title/age_question.h"
#include "front/title/title_layout.h"
#include "front/title/title_picture.h"
#include "platform/system_facts.h"

namespace nuffo {
namespace {

constexpr Vec2 kPlayButton{kContentCentre.x, 180};

// The steps take 300 ms together, and the last one returns to scale 1 so that the button keeps its
// size.
BounceSteps tap_bounce() { return {{100ms, 1.2}, {50ms, 0.9}, {50ms, 1.1}, {50ms, 0.95}, {50ms, 1}}; }

}  // namespace

MenuGame::MenuGame(Group& parent) : GameObject(parent) {
    back_.add<TitlePicture>();
    add_crosspromo_strip();
    add_play_button();
    add_switch("sound", kPlayButton.y - 20, session().sound, &Sounds::toggle_sound);
    add_switch("music", kPlayButton.y + 40, session().music, &Sounds::toggle_music);
    add_version_text();

    // When the settings turn the age question off, the session's flag is cleared first, so the
    // next line cannot ask.
    if (!settings().show_age_gate) session().show_age_gate = false;
    if (session().show_age_gate) ask_age();
}

void MenuGame::start_consent() {
    // The services get callbacks rather than the flag itself: they can ask whether touches count,
    // and they switch them off while the consent runs.
    context().services->init_consent({.group = ui_,
                                      .offset_y = 6,
                                      .check_enabled = [this] { return touch_enabled_; },
                                      .on_began = guarded([this] { touch_enabled_ = false; }),
                                      .on_ended = guarded([this] { touch_enabled_ = true; })});
}

void MenuGame::add_crosspromo_strip() {
    // The strip's middle lies 35 above the bottom of the screen, and the privacy picture stands on
    // a point 25 higher, 60 above the bottom.
    const Vec2 middle{kContentCentre.x, screen().bottom - kTitleStripAboveBottom};
    if (!settings().hide_privacy_button) {
        Picture& privacy = crosspromo_.add_picture("images/ui/splash_screen/privacy_policy_unactive.png", {95, 35},
                                                   middle + Vec2{-179, -25}, kBottomCentre);
        privacy.rotation = -6;
        on_touch(privacy, [this](const Touch& touch) {
            if (touch.began() && touch_enabled_) show_parental_gate(*this, [this] { offer_privacy_policy(); });
        });
    }
    crosspromo_.add_picture(kTitleStrip, kTitleStripSize, middle);
    crosspromo_.add_picture("images/ui/crosspromotion_bg_2.png", {107, 37}, middle);
    // The strip's pictures stay in either case; the button on them needs adverts on and
    // cross-promotion not hidden.
    if (!settings().hide_crosspromo && settings().show_ads) context().services->add_more_games_button(crosspromo_);
}

void MenuGame::add_play_button() {
    back_.add_picture("images/ui/splash_screen/knife.png", {70, 120}, kPlayButton + Vec2{-55, 5});
    back_.add_picture("images/ui/splash_screen/fork.png", {70, 120}, kPlayButton + Vec2{55, 5});
    play_button_ = &front_.add<StockButton>({.size = {95, 95},
                                             .at = kPlayButton,
                                             .normal = {"images/ui/buttons/play_unactive.png"},
                                             .pressed = StockButton::Look{"images/ui/buttons/play_active.png"},
                                             .on_release = [this] { start_game(); }});
    // One round lasts 2650 ms: 2000 ms at rest, then 650 ms of squashing and stretching. It ends
    // at scale 1, where the next round begins.
    bounce(*play_button_,
           {{2000ms, 1}, {150ms, 1.2, 0.9}, {150ms, 0.9, 1.2}, {125ms, 1.1, 0.95}, {125ms, 0.95, 1.1}, {100ms, 1}},
           {.loop = true});
}

void MenuGame::add_switch(const std::string& name, double y, bool state, void (Sounds::*store)(bool)) {
    auto& button = front_.add<ToggleButton>({.at = {screen().right - 40 - get_safe_offset(engine()), y},
                                             .pictures = "images/ui/buttons/" + name,
                                             .state = state});
    // The callback is set after the button exists because it captures the button itself. The
    // picture flips at once, but the sounds are told only after the bounce, with the state that
    // the button has by then.
    button.callback = [this, &button, store] {
        button.toggle();
        bounce(button, tap_bounce(), {.callback = [this, &button, store] { (sounds().*store)(button.state()); }});
    };
}

void MenuGame::add_version_text() {
    // Only the first letter of the target's name is shown, so a build for "play" ends in p.
    std::string text = fmt::format("v.{}.{}", settings().app_version, target_name(settings().target_platform).front());
    if (settings().debug) text += " - " + engine().system().build;
    const Vec2 corner{screen().left + engine().system().safe_insets.left + 2, screen().bottom};
    ui_.add_text(text, {.font = Font::bold, .size = 8}, corner, {0, 1});
}

void MenuGame::ask_age() {
    add<AgeQuestion>([this] {
        // Clear the flag before saving, or the saved session would still ask for the age.
        session().show_age_gate = false;
        context().save_session();
    });
}

void MenuGame::start_game() {
    // The exchange reads the flag and clears it in one step: the first tap passes, and a second
    // one during the bounce returns here.
    if (!std::exchange(touch_enabled_, false)) return;
    sounds().button_sound();
    // The scene changes about half a second after the tap: 300 ms of bounce, then 200 ms under the
    // cover.
    bounce(*play_button_, tap_bounce(), {.callback = [this] {
        add<LoadingCover>().wink();
        after(200ms, [this] { engine().scenes().go_to("scene_main", kDefaultTweenTime); });
    }});
}

void MenuGame::offer_privacy_policy() {
    // The alert counts its buttons from 1, so "No" is 1 and "Yes" is 2.
    constexpr int kYes = 2;
    show_alert(*this, "Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"},
               [this](int button) {
                   if (button != kYes) return;
                   // An address from the settings wins; without one the game opens its own page.
                   const std::string& address = settings().privacy_url;
                   address.empty() ? engine().open_page(kPrivacyPage) : engine().open_url(address);
               });
}

}  // namespace nuffo
