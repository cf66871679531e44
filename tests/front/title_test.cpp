/*
 * Plays the title scene as a player would, by taps, back presses and waits, then reads the
 * picture, the sounds, the saved settings and the journal of outside calls. The plain tests build
 * a game and start it themselves, while the age fixture switches the question on by a setting and
 * lets time pass before the test body runs. Tests about restarts run two games one after the other
 * on the same scratch folder, so the first must be gone before the second is built.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/scenes/scenes.h"
#include "support/game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Title, PlayLeadsToTheRestaurantOnceHoweverOftenItIsTapped) {
    Game game;
    game.start();
    EXPECT_TRUE(game.sees("v.1.42.p"));
    // A back press straight after the start must not lead away: 3020 ms later the title is still
    // the scene.
    game.back();
    game.wait(3020ms);
    EXPECT_EQ(game.scene(), "scene_menu");
    // The lights, the blink and the smoke lie on the picture, and not above the screen.
    EXPECT_TRUE(game.sees("blink.png"));
    // Either picture of a pair will do, so the check does not depend on which one the wait happens
    // to end on.
    EXPECT_TRUE(game.sees("shine1.png") || game.sees("shine2.png"));
    EXPECT_TRUE(game.sees("smoke.png") || game.sees("smoke_2.png"));
    EXPECT_FALSE(game.sees("WHEN WERE YOU BORN?")) << "the age question is off in every store";
    game.show("title");

    game.tap("play_unactive.png");
    game.tap("play_unactive.png");
    // The two waits bracket the change of scene: 400 ms after the taps the title still stands
    // under the loading picture, and by 550 ms the restaurant has taken over.
    game.wait(400ms);
    EXPECT_EQ(game.scene(), "scene_menu");
    EXPECT_TRUE(game.sees("loading/loading.png"));
    game.wait(150ms);
    EXPECT_EQ(game.scene(), "scene_main");
    EXPECT_EQ(game.times_heard("button_sound"), 1);
}

// However long the pictures of the scene that comes take to read, every step of the cross-fade into it is seen, from
// the title into the restaurant and back.
TEST(Title, EveryStepOfTheCrossFadeToAndFromTheRestaurantIsSeen) {
    SeenGame game;
    game.start();
    game.wait(3s);
    // Drops the ticks counted since the start, so the 30 below belong to this fade alone.
    game.fade_ticks = 0;
    game.tap("play_unactive.png");
    // The scene's name alone is not enough, as the count is complete only once the fade has
    // stopped too.
    ASSERT_TRUE(game.wait_until([&] { return game.scene() == "scene_main" && !game.engine().scenes().fading(); }));
    EXPECT_EQ(game.fade_ticks, 30) << "the fade into the restaurant";
    EXPECT_EQ(game.unseen_fade_ticks, 0);

    game.wait(2s);
    game.fade_ticks = 0;
    game.back();
    ASSERT_TRUE(game.wait_until([&] { return game.scene() == "scene_menu" && !game.engine().scenes().fading(); }));
    EXPECT_EQ(game.fade_ticks, 6) << "the fade into the title";
    EXPECT_EQ(game.unseen_fade_ticks, 0);
}

TEST(Title, TheSwitchesSilenceTheGameAndSurviveARestart) {
    const ScratchFolder data;
    {
        // The inner block ends this game before the next one opens the same folder, so what is
        // checked later comes from the stored settings.
        Game game({.data = data.path()});
        game.start();
        game.tap("music_on_unactive.png");
        game.tap("sound_on_unactive.png");
        EXPECT_TRUE(game.saved().sound) << "not before the bounce is over";
        game.wait(400ms);
        EXPECT_EQ(game.engine().audio().volume(channel::kBgMusic), 0);
        EXPECT_FALSE(game.heard("button_sound"));
    }
    Game game({.data = data.path()});
    game.start();
    // The switch mutes the music but does not stop it: the track is still playing, at volume 0.
    EXPECT_THAT(game.playing(), ElementsAre("bg_music"));
    EXPECT_EQ(game.engine().audio().volume(channel::kBgMusic), 0);
    EXPECT_TRUE(game.sees("sound_off_unactive.png"));
    game.tap("music_off_unactive.png");
    game.wait(400ms);
    EXPECT_EQ(game.engine().audio().volume(channel::kBgMusic), 1);
    EXPECT_TRUE(game.saved().music);
    EXPECT_FALSE(game.saved().sound);
}

TEST(Title, ThePrivacyPageOpensOnlyOnYes) {
    Game game;
    game.start();
    for (const char* answer : {"No", "Yes"}) {
        // In the second round this check proves that "No" opened nothing; in the first it only
        // shows a clean start.
        EXPECT_TRUE(game.names("url").empty());
        game.tap("privacy_policy_unactive.png");
        game.show("title_privacy");
        game.tap(answer);
    }
    EXPECT_THAT(game.names("url"), ElementsAre(EndsWith("privacy.html")));
    EXPECT_FALSE(game.sees("Confirm"));
}

// The tests' calendar stands in 2026.
class AgeQuestion : public testing::Test {
protected:
    AgeQuestion() { game_.wait(1500ms); }

    void accept() {
        game_.tap("ACCEPT & CONTINUE");
        game_.wait(500ms);
    }

    // Finds the chosen year by place: the first text whose bounds hold the centre of the marker
    // picture. Without such a text it returns a word that matches no year, so a comparison fails
    // readably.
    std::string selected() {
        const Vec2 row = game_.centre_of("age_bg_1.png");
        for (const Shown& shown : game_.shown()) {
            if (shown.is_text && shown.bounds.contains(row)) return shown.name;
        }
        return "nothing";
    }

    // The order of these members matters: the options need the folder's path, the game needs the
    // options, and the reference needs the game. They are destroyed in reverse, so the game ends
    // before its folder does.
    ScratchFolder data_;
    Options options_{.data = data_.path(), .settings = {"show_age_gate=true"}};
    // Ended by a test that starts the next game on the folder.
    std::optional<Game> played_{std::in_place, options_};
    // Dangles as soon as played_ is reset, so a test must not use it, or accept() and selected(),
    // after that.
    Game& game_ = *played_;
};

TEST_F(AgeQuestion, NothingGoesOnUntilAYearIsChosen) {
    game_.show("title_age");
    EXPECT_EQ(selected(), "------");
    // With "------" still chosen, accepting must change nothing, and the sound switch behind the
    // question must not react either: sound stays on and no answer is stored.
    accept();
    game_.tap("sound_on_unactive.png");
    game_.wait(500ms);
    EXPECT_TRUE(game_.sees("WHEN WERE YOU BORN?"));
    EXPECT_TRUE(game_.saved().sound);
    EXPECT_FALSE(game_.saved().coppa.has_value());
}

TEST_F(AgeQuestion, TheYoungestAndTheOldestYearCanBeReached) {
    for (const auto& [pull, year] : {std::pair{140, "2026"}, {-140, "1924"}}) {
        // The sign of the pull picks the end of the list. Twenty-five drags of 140 make 3500 units
        // of travel, for a list that runs from 1924 to 2026.
        for (int i = 0; i < 25; ++i) game_.drag({240, 190}, {240, 190.0 + pull});
        game_.wait(1500ms);
        EXPECT_EQ(selected(), year);
    }
}

class AgeAnswer : public AgeQuestion, public testing::WithParamInterface<std::pair<const char*, bool>> {};

// Counts what the answer starts.
struct Starts {
    int remote_config = 0;
    int adverts = 0;
};

TEST_P(AgeAnswer, IsStoredOnceAndThenStartsTheServices) {
    struct Services : OnlineServices {
        explicit Services(Starts& starts) : starts(starts) {}
        void request_remote_config() override { ++starts.remote_config; }
        Starts& starts;
    };
    struct Library : Adverts {
        explicit Library(Starts& starts) : starts(starts) {}
        void load() override { ++starts.adverts; }
        Starts& starts;
    };
    Starts starts;
    // The game owns both objects and destroys them with itself, so the counts live in the test and
    // are only referred to. They are put in place before the answer, since that is what sets them
    // off.
    game_.context().services = std::make_unique<Services>(starts);
    game_.context().adverts = std::make_unique<Library>(starts);

    const auto [year, is_child] = GetParam();
    game_.tap(year);
    game_.wait(300ms);
    // Empties the journal, so the analytics entry found below can only come from the answer.
    game_.forget();
    EXPECT_EQ(starts.remote_config + starts.adverts, 0) << "not before the answer";
    accept();
    EXPECT_FALSE(game_.sees("WHEN WERE YOU BORN?"));
    EXPECT_EQ(starts.remote_config, 1);
    EXPECT_EQ(starts.adverts, 1);
    EXPECT_EQ(game_.saved().coppa, is_child);
    EXPECT_FALSE(game_.saved().gpgs);
    ASSERT_THAT(game_.names("analytics"), ElementsAre("shopping_boat"));
    EXPECT_EQ(nlohmann::json::parse(game_.entries("analytics")[0].data)["owned"], is_child ? "1" : "0");

    // The second game must find the answer in the folder, so the first one ends here.
    played_.reset();
    Game again(options_);
    again.start();
    EXPECT_FALSE(again.sees("WHEN WERE YOU BORN?"));
}

// In 2026 the year 2013 gives 13 and still counts as a child, while 2012 gives 14 and does not, so
// the pair sits on both sides of the limit.
INSTANTIATE_TEST_SUITE_P(AtThirteen, AgeAnswer, testing::Values(std::pair{"2013", true}, std::pair{"2012", false}));

}  // namespace
}  // namespace nuffo
