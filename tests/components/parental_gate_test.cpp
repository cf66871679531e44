/*
 * Works the adults-only gate like a player: it reads the sum from the screen, types digits on the
 * pictured keys and notes which callback came. Both callbacks append to one string, so a second or
 * unwanted call shows as extra text.
 */
#include "components/parental_gate.h"

#include "support/blank_game.h"

namespace nuffo {
namespace {

class ParentalGate : public testing::Test {
protected:
    void open() {
        show_parental_gate(
            game.root(), [this] { outcome += "passed"; }, [this] { outcome += "failed"; });
    }
    bool is_open() { return game.sees("FOR\nPARENTS"); }
    void press(const std::string& key) { game.tap("parental_gate/" + key + ".png"); }
    void type(int number) {
        for (const char digit : std::to_string(number)) press({digit});
    }
    int answer() {
        for (const Shown& shown : game.shown()) {
            // For "3 + 4 =" both numbers are read and the result is 7; other texts yield fewer
            // than two and are passed over.
            if (int a = 0, b = 0; std::sscanf(shown.name.c_str(), "%d + %d =", &a, &b) == 2) return a + b;
        }
        throw std::runtime_error("No sum is shown");
    }

    BlankGame game{{.settings = {"parental_gate=true"}}};
    std::string outcome;
};

TEST_F(ParentalGate, AWrongSumStartsOverAndTheRightOnePassesAfterASecond) {
    open();
    // Asking twice must still give one gate and, in the end, one "passed".
    open();
    const int right = answer();
    type(right - 1);
    press("continue");
    game.wait(400ms);
    EXPECT_FALSE(game.sees(std::to_string(right - 1)));

    type(5);
    press("back");
    game.drag(game.centre_of("parental_gate/1.png"), game.centre_of("parental_gate/3.png"));
    // Types one digit too many: for a sum of 12 the keys are 1, 2 and 7. It still passes, so the
    // extra digit is dropped.
    type(right * 10 + 7);
    game.show("gate");
    press("continue");
    game.wait(900ms);
    EXPECT_EQ(outcome, "");
    game.wait(200ms);
    EXPECT_EQ(outcome, "passed");
    EXPECT_FALSE(is_open());
}

TEST_F(ParentalGate, CancellingFailsAndTheBackKeyCallsNothing) {
    open();
    type(answer());
    press("continue");
    game.back();
    // Outlasts the one-second delay before a pass, so a call still pending would show.
    game.wait(2s);
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(game.root().back_presses, 0);
    for (const char* button : {"cancel", "cancel_big"}) {
        open();
        press(button);
    }
    EXPECT_EQ(outcome, "failedfailed");
}

TEST_F(ParentalGate, ClosingItLeavesTheKeysBlockedForTheViewBeneath) {
    Node& advert = game.stage().add_group();
    // The advert blocks the keys before the gate does. Closing the gate must lift only its own
    // block, so the root hears just the third press, after the advert has gone.
    game.context().block_keys(advert);
    open();
    game.back();
    EXPECT_FALSE(is_open());
    game.back();
    advert.destroy();
    game.back();
    EXPECT_EQ(game.root().back_presses, 1);
}

}  // namespace
}  // namespace nuffo
