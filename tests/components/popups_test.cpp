/*
 * Opens popups on a layer over a blank scene and checks how they close, which scene follows and
 * what is asked of the adverts. Popups ignore input while they open, so most steps let half a
 * second pass before the next touch. The rating tests add a calendar that moves on while the game
 * is suspended, and a record that remembers the answer.
 */
#include "components/popups/exit_popup.h"
#include "components/popups/finished_popup.h"
#include "components/popups/rate_dialog.h"
#include "foundation/options_file.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kVeil{20, 20};
constexpr auto kConfirm = "popup_button_thick.png";

// Always has an interstitial to show.
struct EagerAdverts : Adverts {
    // Saying yes here makes the finished popup hold back its button, which the tests of that delay
    // need. The hooks are kept in order, so a request made twice would be seen.
    bool check_will_show_interstitial(std::string_view) override { return true; }
    bool show_interstitial(std::string_view hook) override {
        shown.emplace_back(hook);
        return true;
    }
    std::vector<std::string> shown;
};

class Popups : public testing::Test {
protected:
    // The context owns the object; the reference holds until the adverts are replaced. Call this
    // before showing the popup that is to ask for one.
    EagerAdverts& use_adverts() {
        game.context().adverts = std::make_unique<EagerAdverts>();
        return static_cast<EagerAdverts&>(*game.context().adverts);
    }
    void settle() { game.wait(500ms); }
    void press(std::string_view button) {
        game.tap(button);
        settle();
    }
    // Moves the calendar on, and makes the check that the restaurant makes.
    bool rate_dialog_after(Millis time) {
        game.context().flags.show_rate_dialog = true;
        // The time passes while the game is suspended, as when a player comes back later.
        game.suspend();
        game.wait(time);
        game.resume();
        const bool opened = offer_rate_dialog(layer);
        settle();
        return opened;
    }

    // The interval of 0.02 days is 1728 seconds, which the waits of the rating test are measured
    // against.
    BlankGame game{{.settings = {"rateDialog=true", "rate_after_days=0.02"}}};
    PopupLayer& layer = game.root().add<PopupLayer>();
};

TEST_F(Popups, TheBackKeyGoesToThePopupAndThenToTheScene) {
    layer.show_popup<ExitPopup>({});
    game.back();
    settle();
    game.show("exit_popup");
    EXPECT_TRUE(game.sees("DO YOU WANT TO QUIT?")) << "the key counts for nothing while the popup opens";
    game.back();
    settle();
    EXPECT_FALSE(game.sees("DO YOU WANT TO QUIT?"));
    EXPECT_EQ(game.root().back_presses, 0);
    game.back();
    EXPECT_EQ(game.root().back_presses, 1);
}

TEST_F(Popups, OnlyTheArmedVeilAndAReleaseInsideAButtonAct) {
    layer.show_popup<ExitPopup>({.scene_name = "elsewhere"});
    game.wait(200ms);
    // Only 200 ms after opening the veil is not armed yet, so this tap must not close the popup.
    game.tap(kVeil);
    settle();
    press("DO YOU WANT TO QUIT?");
    // The finger goes down on the button but comes up on the veil, which counts for neither of
    // them.
    game.drag(game.centre_of(kConfirm), kVeil);
    settle();
    ASSERT_TRUE(game.sees(kConfirm));
    game.tap(kVeil);
    settle();
    EXPECT_FALSE(game.sees(kConfirm));
    EXPECT_EQ(game.scene(), "blank");
}

TEST_F(Popups, QuittingChangesSceneAndAsksForAnAdvert) {
    const auto& adverts = use_adverts();
    layer.show_popup<ExitPopup>({.scene_name = "elsewhere"});
    settle();
    press(kConfirm);
    EXPECT_EQ(game.scene(), "elsewhere");
    EXPECT_THAT(adverts.shown, ElementsAre("minigame_exit"));
    EXPECT_TRUE(game.context().flags.notifications_init_blocked);
    // The popup must give the back key up when the scene changes, or this press would be lost.
    game.back();
    EXPECT_EQ(game.root().back_presses, 1);
}

TEST_F(Popups, TheFinishedPopupHoldsItsButtonAndIsLeftOnlyThroughIt) {
    std::string scene_at_close;
    layer.show_popup<FinishedPopup>({.dish = {Food::kBurgers, 2}, .scene_name = "elsewhere", .on_close_callback = [&] {
                                         // Notes the scene at the moment of the call: the callback
                                         // comes before the change, while the old scene is still
                                         // current.
                                         scene_at_close = game.scene();
                                     }});
    settle();
    game.show("finished_popup");
    // The button keeps 20 units clear of the bottom of the popup.
    EXPECT_NEAR(game.find("popup_side_lower.png")->bounds.bottom - game.find(kConfirm)->bounds.bottom, 20, 1e-6);
    game.tap(kVeil);
    settle();
    press(kConfirm);
    EXPECT_EQ(scene_at_close, "blank");
    EXPECT_EQ(game.scene(), "elsewhere");
}

TEST_F(Popups, TheFinishButtonWaitsForTheAdvertButNotForEver) {
    const auto& adverts = use_adverts();
    layer.show_popup<FinishedPopup>({.scene_name = "elsewhere"});
    game.wait(900ms);
    EXPECT_THAT(adverts.shown, IsEmpty());
    // Leaving by the back key is refused too while the button is held back.
    game.back();
    game.wait(5000ms);
    EXPECT_THAT(adverts.shown, ElementsAre("minigame_finished"));
    // At 5.9 s the button is still missing and at 6.1 s it is there, so the popup gives up on the
    // advert after about six seconds.
    EXPECT_FALSE(game.sees(kConfirm));
    game.wait(200ms);
    EXPECT_TRUE(game.sees(kConfirm));

    layer.show_popup<FinishedPopup>({.scene_name = "elsewhere"});
    game.wait(1500ms);
    // Closing the advert ends the wait early: the back key then works as the button would, long
    // before the six seconds are over.
    game.engine().events().emit(InterstitialCloseEvent{});
    game.back();
    settle();
    EXPECT_EQ(game.scene(), "elsewhere");
}

TEST_F(Popups, RatingIsAskedOnceEarlyThenAtIntervalsUntilItIsGiven) {
    EXPECT_FALSE(rate_dialog_after(0s));
    ASSERT_TRUE(rate_dialog_after(601s));
    game.show("rate_dialog");
    press("popup_x.png");
    // After a refusal the interval counts from there: 700 s is too soon, but with the next 1100 s
    // it makes 1800, more than 1728.
    EXPECT_FALSE(rate_dialog_after(700s));
    ASSERT_TRUE(rate_dialog_after(1100s));
    press("popup_rate.png");
    EXPECT_THAT(game.names("url"), ElementsAre(game.context().settings.review_url));
    // 2000 s is past the interval as well, so it is the rating given that keeps the dialog away.
    EXPECT_FALSE(rate_dialog_after(2000s));
}

TEST_F(Popups, BackingOutOfTheGateRatesNothing) {
    game.context().settings.parental_gate = true;
    ASSERT_TRUE(rate_dialog_after(601s));
    press("popup_rate.png");
    EXPECT_TRUE(game.sees("FOR\nPARENTS"));
    game.back();
    EXPECT_THAT(game.names("url"), IsEmpty());
    // The stored answer is still open, so the player can be asked again.
    EXPECT_EQ(load_rate_record(game.engine().folders(), 0).choice, RateChoice::kAsk);
}

}  // namespace
}  // namespace nuffo
