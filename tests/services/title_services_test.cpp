/*
 * Checks what the title scene adds on top of its menu: a strip with a privacy notice fetched from
 * a server, and a button that reopens the consent screen. The notice tests set the server's answer
 * first, start a game and judge by the strip, the requests counted and gdpr_notice.json. The
 * consent tests swap in a scripted platform before the start and read its calls from the game's
 * journal. Answers come on later ticks, hence the short waits before most checks.
 */
#include <nlohmann/json.hpp>

#include "engine/scenes/scenes.h"
#include "services/services.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kNotice = "/get_gdpr_config.php";
constexpr auto kNoticeText = "We keep your family's data safe";

// Joins the journal's sdk entries, one per line as name and data, so that one substring check
// covers them together.
std::string sdk_calls(Game& game) {
    std::string calls;
    for (const auto& entry : game.entries("sdk")) calls += entry.name + " " + entry.data + "\n";
    return calls;
}

TEST(PrivacyNotice, ShownOnceAndOnlyFromAWholeAnswer) {
    LoopbackServer server;
    const ScratchFolder data;
    for (const int status : {500, 200, 200}) {
        Reply reply = server.sample(kNotice);
        reply.status = status;
        server.serve(kNotice, reply);
        // Evaluated before this round's game exists. The failed first round has sent one request,
        // so status 200 with a count of 1 picks the second round. That round adds its question and
        // its ping, making 3, and the third must add nothing.
        const bool first_good_answer = status == 200 && server.requests(kNotice).size() == 1;
        Game game(server.options({.data = data.path()}));
        game.start();
        game.wait(500ms);
        EXPECT_EQ(game.sees("Tap here to read how we look after your privacy."), first_good_answer);
    }
    EXPECT_EQ(server.requests(kNotice).size(), 3) << "asked at the error and at the showing, with its open ping";
}

TEST(PrivacyNotice, TheStripLeadsPastTheGateToThePageAndClosesForGood) {
    LoopbackServer server;
    // The raw string holds an escaped backslash before the n, so the parsed text contains a
    // backslash and an n, not a line break. The strip still has to set two lines, 13 apart.
    server.serve(kNotice,
                 Reply{.body = R"({"t": "Line one\\nLine two", "pp": "https://example.com/privacy", "n": 0})"});
    Game game(server.options({.settings = {"parental_gate=true"}}));
    game.start();
    game.wait(200ms);
    game.show("privacy_notice");
    const Rect one = game.find("Line one")->bounds;
    const Rect two = game.find("Line two")->bounds;
    EXPECT_NEAR(two.centre().y - one.centre().y, 13, 0.5);
    EXPECT_LT(one.top, game.engine().screen().area.top + 12);

    game.tap("Line one");
    EXPECT_TRUE(game.names("url").empty()) << "the gate stands first";
    EXPECT_TRUE(game.context().parental_gate);
    const auto shown = game.shown();
    // Gives a node's index in the list of shown nodes; a higher index stands further in front.
    const auto place = [&](std::string_view name) {
        return std::ranges::find_if(shown, [&](const Shown& node) { return node.name.ends_with(name); }) -
               shown.begin();
    };
    EXPECT_GT(place("parental_gate/bg.png"), place("Line one")) << "the gate stands in front of the strip";
    game.back();
    game.tap("cancel.png");
    game.wait(200ms);
    // Giving up at the gate still ends the strip: it is gone and the file is written, though no
    // page was opened.
    EXPECT_FALSE(game.sees("Line one"));
    EXPECT_TRUE(file_exists(game.engine().folders().documents / "gdpr_notice.json"));
    EXPECT_THAT(game.names("url"), IsEmpty());
}

TEST(PrivacyNotice, OutsideTheUnionOrAfterTheTitleHasGoneNothingShows) {
    LoopbackServer server;
    {
        // The text "e" is the answer outside the union. It shows nothing but is remembered in the
        // file, unlike the late answer below.
        server.serve(kNotice, Reply{.body = R"({"t": "e"})"});
        Game game(server.options());
        game.start();
        EXPECT_TRUE(file_exists(game.engine().folders().documents / "gdpr_notice.json"));
    }
    // The answer is held back until the player has left the title. Arriving then, it may neither
    // show the strip nor write the file.
    server.serve(kNotice, Reply{.body = R"({"t": "Late"})", .delivery = Reply::Delivery::held});
    Game game(server.options());
    game.start();
    game.enter("scene_main");
    server.release();
    game.wait(1s);
    EXPECT_FALSE(game.sees("Late"));
    EXPECT_FALSE(file_exists(game.engine().folders().documents / "gdpr_notice.json"));
}

// The consent platform of a player to whom the law applies.
void use_consent(Game& game, ConsentScript script) {
    auto& context = game.context();
    // Has to run before start(), so that the title asks this platform. Answers go through the
    // stage's next tick and so come after the asking call has returned. The lambda refers to the
    // game, which must outlive them.
    context.services = std::make_unique<Services>(
        context,
        Services::Sdks{.consent = make_consent_platform(
                           game.engine().journal(),
                           [&game](std::function<void()> answer) { game.stage().next_tick(std::move(answer)); },
                           std::move(script))});
}

TEST(Consent, WhereTheLawAppliesTheTitleGetsOneButtonThatReopensTheScreen) {
    Game game;
    use_consent(game, {.subject_to_gdpr = true});
    game.start();
    // Leaving the title and coming back sets it up again, and there must still be just one button.
    game.enter("scene_main");
    game.enter("scene_menu");
    game.wait(200ms);
    EXPECT_EQ(game.find_all("gdpr_icon.png").size(), 1);
    const Rect button = game.find("gdpr_icon.png")->bounds;
    EXPECT_NEAR(button.left, game.engine().screen().area.left + 10, 1);
    EXPECT_NEAR(button.bottom, game.engine().screen().area.bottom - 6, 1);
    game.show("consent_button");
    // Clears the journal, so that the calls made at the start do not count in the exact list
    // below.
    game.forget();

    // A press that slides 60 away before it is let go is no tap. The single button sound and
    // single display call below belong to the real tap that follows.
    game.down(button.centre());
    game.move(button.centre() + Vec2{0, -60});
    game.up();
    game.tap("gdpr_icon.png");
    game.wait(300ms);
    EXPECT_THAT(game.names("sdk"), ElementsAre("consent.display_consent"));
    EXPECT_EQ(game.times_heard("button_sound"), 1);
    game.tap("play_unactive.png");
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_main") << "the title's buttons work again";
}

TEST(Consent, NoButtonWhereTheLawDoesNotApplyAndNoPlatformWithoutAdverts) {
    for (const Target target : {Target::kPlay, Target::kAmazon}) {
        Game game({.target = target});
        use_consent(game, {});
        game.start();
        game.wait(200ms);
        EXPECT_FALSE(game.sees("gdpr_icon.png"));
        EXPECT_THAT(sdk_calls(game), Not(HasSubstr("display_consent")));
        // Neither target shows the button, but on the Play Store the platform is still started and
        // asked; on Amazon it is not started at all.
        EXPECT_EQ(sdk_calls(game).find("consent.init") != std::string::npos, target == Target::kPlay);
    }
}

TEST(Consent, TheSimulatorHasNoPlatformButShowsWhereTheButtonStands) {
    Options options;
    options.system.is_simulator = true;
    Game game(options);
    game.start();
    game.wait(200ms);
    EXPECT_TRUE(game.sees("gdpr_icon.png"));
    EXPECT_THAT(sdk_calls(game), Not(HasSubstr("consent")));
}

TEST(Consent, AnAnswerThatComesAfterItsViewHasGoneTouchesNothing) {
    Game game;
    use_consent(game, {.subject_to_gdpr = true});
    game.start();
    game.wait(200ms);
    game.forget();
    // The group is destroyed between the question and its answer on the next tick. The answer has
    // to notice this, or it would add a button to a group that has gone. The one icon left is the
    // title's own.
    Group& doomed = game.stage().add_group();
    game.context().services->init_consent({.group = doomed, .offset_y = 6});
    doomed.destroy();
    game.wait(200ms);
    EXPECT_EQ(game.find_all("gdpr_icon.png").size(), 1);
    EXPECT_THAT(sdk_calls(game), Not(HasSubstr("display_consent")));
}

}  // namespace
}  // namespace nuffo
