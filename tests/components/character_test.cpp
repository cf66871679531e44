/*
 * Plays animals through their clips and checks what they choose, say, show and report. Two ways of
 * moving time are used: engine ticks, which update each animal by its own clock, and direct calls
 * of update() with a step longer than a clip, which jump from one choice to the next. Choices are
 * random, so the tests match patterns over long runs instead of fixed lists. The last tests check
 * the shared skeleton data and the trim table, where a missing name would otherwise pass
 * unnoticed.
 */
#include "components/characters/character.h"

#include <fmt/format.h>

#include <set>

#include "components/popup_y_offsets.h"
#include "engine/particles/particles.h"
#include "engine/render/renderer.h"
#include "support/game.h"

namespace nuffo {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

constexpr Vec2 kSeat{200, 260};
// Up the screen is negative y, so this point lies 90 units above the seat. It is where the tests
// touch an animal.
constexpr Vec2 kFace = kSeat + Vec2{0, -90};
constexpr OrderId kBurger{Food::kBurgers, 2};
// In seconds, and longer than a clip. One update by this much ends the running clip and starts
// just one other, which is what picks() counts on.
constexpr double kWholeAnimation = 100;

// Animals on an empty stage, advanced on every tick as a scene would.
class Animals : public Test {
protected:
    // Runs before the members are destroyed, so the characters end while the context and the
    // engine still exist.
    ~Animals() override { game.stage().clear(); }

    Character& add(int animal) {
        auto& character = game.stage().add<Character>(animal);
        character.position = kSeat;
        character.set_scale(0.7);
        // The clock lives inside the callback, so each animal measures its own time between ticks.
        // A test that calls update() itself needs no tick.
        character.each_tick("animal", [&character, this, clock = CharacterClock{}]() mutable {
            character.update(clock.step(game.engine().now()));
        });
        return character;
    }

    // The id matters for sound: without one an animal that is not the chef has no voice.
    Character& guest(int animal = 3, int id = 1) {
        Character& guest = add(animal);
        guest.id = CharacterId{id};
        return guest;
    }

    Character& chef() {
        Character& chef = add(1);
        chef.make_chef();
        chef.add_shadow();
        return chef;
    }

    // What the director picks at each of the next completions.
    static Names picks(Character& character, int count) {
        // The clip that is running at the time of the call is not in the list; the first name is
        // the one chosen after it.
        Names names;
        while (std::ssize(names) < count) {
            character.update(kWholeAnimation);
            names.push_back(character.animation());
        }
        return names;
    }

    // Checks many queues' worth: a lively clip second or third, another fifth or sixth, and otherwise fillers.
    static void expect_routine(Character& character, int length, const std::string& filler, const std::string& lively,
                               std::size_t kinds) {
        // `length` must be the length of one whole queue, so that each round starts where a queue
        // starts. Each clip becomes a letter: idle, wave, idle, idle, wave, idle reads "fLffLf",
        // which fits the pattern. A '?' fits nowhere, so an unexpected clip fails the round.
        std::set<std::string> seen;
        for (int round = 0; round < 60; ++round) {
            std::string shape;
            for (const auto& name : picks(character, length)) {
                const bool is_lively = Value(name, MatchesRegex(lively));
                // Sixty rounds with two lively clips each make 120 draws, enough to expect every
                // kind to turn up. The final count must be exact, so a kind too many or too few
                // fails.
                if (is_lively) seen.insert(name);
                shape += is_lively                               ? 'L'
                         : name.starts_with(filler)              ? 'f'
                         : name.starts_with("sitting_chat_idle") ? 'i'
                                                                 : '?';
            }
            // A failed assertion leaves only this helper, so the count of kinds is skipped while
            // the calling test goes on.
            ASSERT_THAT(shape,
                        MatchesRegex(filler == "sitting_chat_chat" ? "f(Lf|fL)f(Lf|fL)i" : "f(Lf|fL)f(Lf|fL)f?"));
        }
        EXPECT_EQ(seen.size(), kinds);
    }

    TestEngine game;
    Context context{game.engine(), {}};
};

TEST_F(Animals, AGuestWavesThenWaitsThenTalksAndListens) {
    Character& cat = guest(1);
    expect_routine(cat, 6, "sitting_idle", "sitting_wave[123]", 3);
    // The flags change only after whole queues have been played, so the next routine starts with a
    // fresh queue and its pattern lines up.
    cat.has_ordered = true;
    expect_routine(cat, 6, "sitting_idle", "sitting_(looking|newspaper|book|candy|phone|skratching|sleeping|watch)", 8);
    cat.start_listening = true;
    expect_routine(cat, 7, "sitting_chat_idle", "sitting_chat_(agree[12]|iknow|laugh[12])", 5);
    cat.start_speaking = true;
    expect_routine(cat, 7, "sitting_chat_chat", "sitting_chat_(talking|iknow|laugh1|angry)", 4);

    // The callback ends the cat's turn. Six clips leave it speaking; the seventh, an idle, is the
    // one that passes the turn.
    cat.done_speaking_callback = [&cat] { cat.start_speaking = false; };
    picks(cat, 6);
    EXPECT_TRUE(cat.start_speaking);
    EXPECT_THAT(picks(cat, 1), ElementsAre(StartsWith("sitting_chat_idle")));
    EXPECT_FALSE(cat.start_speaking) << "the turn passes as the seventh clip starts";
}

TEST_F(Animals, OverridesPutIdlesBeforeTheQueue) {
    Character& cat = guest(1);
    cat.has_ordered = cat.start_listening = cat.force_excited = true;
    // With the excitement forced on, a plain idle comes first and a chat idle second, ahead of the
    // listening clips.
    EXPECT_THAT(picks(cat, 2), ElementsAre(StartsWith("sitting_idle"), StartsWith("sitting_chat_idle")));
    cat.force_idle = true;
    // Eight picks are more than the seven clips of a chat queue, so the forced idle has to last
    // beyond one queue. Eating then overrides even this.
    EXPECT_THAT(picks(cat, 8), Each(StartsWith("sitting_idle")));
    cat.start_eating();
    EXPECT_THAT(picks(cat, 1), ElementsAre(StartsWith("sitting_eating")));
}

TEST_F(Animals, AMealHasThreeBitesAndTakesAbout25Seconds) {
    Character& pig = guest();
    game.tick();
    Names steps;
    int endings = 0;
    pig.has_ordered = true;
    // Reads the front of the list, so the callback must run before the step is taken off it.
    // Comparing `steps` with the whole meal later proves that no step is skipped or reported
    // twice.
    pig.eating_anim_callback = [&] { steps.push_back(pig.eating_animations.front()); };
    pig.eating_done_callback = [&] { ++endings; };
    pig.bite_callback = [&] {
        pig.start_eating_particles(game.stage(), 1, std::array{kWhite, kBlack, kWhite, kBlack});
    };
    pig.start_eating();
    // A copy, because the list on the pig shrinks as the meal goes on.
    const Names meal = pig.eating_animations;
    // Three bites, each followed by three to five chews, then a cheer and an idle: between 14 and
    // 20 clips in all.
    EXPECT_THAT(fmt::format("{}", fmt::join(meal, " ")),
                MatchesRegex("(sitting_eating[12] (sitting_chewing[12] ){3,5}){3}sitting_yay sitting_idle[12]"));

    // The counter ends one above the number of bites: three bites bring it to 4.
    ASSERT_TRUE(game.wait_until([&] { return pig.nr_bites == 2; }));
    game.tap(kFace);
    EXPECT_THAT(pig.animation(), StartsWith("sitting_eating")) << "a bite is not interrupted";
    game.wait(500ms);
    EXPECT_GT(game.engine().particles().live_count(), 0);

    ASSERT_TRUE(game.wait_until([&] { return pig.is_done; }, 30s));
    EXPECT_GT(game.engine().now(), 20s);
    EXPECT_EQ(steps, meal);
    EXPECT_EQ(pig.nr_bites, 4);
    // Runs on well past the end, to show that the ending is reported once and that the last crumbs
    // die away.
    game.wait(7s);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game.engine().particles().live_count(), 0);
}

TEST_F(Animals, ARestoredMealGoesOnUnlessOnlyItsLastStepIsLeft) {
    // The flag says whether continue_eating() ends the meal at once. It does so for an empty list,
    // for a lone last step and for a list that begins with an unknown clip; with the cheer still
    // to come the meal goes on.
    const std::pair<Names, bool> cases[] = {{{"sitting_yay", "sitting_idle1"}, false},
                                            {{"sitting_idle1"}, true},
                                            {{"no_such_clip", "sitting_idle1"}, true},
                                            {{}, true}};
    for (const auto& [left, ends_at_once] : cases) {
        Character& pig = guest();
        bool ended = false;
        // The state is filled in by hand, as if loaded, and start_eating() is not called because
        // it would make a new list.
        pig.has_ordered = pig.is_eating = true;
        pig.eating_animations = left;
        pig.eating_done_callback = [&ended] { ended = true; };
        pig.continue_eating();
        EXPECT_EQ(ended, ends_at_once);
        // One clip is enough to finish in each case. After the cheer only the last idle is left,
        // and the meal counts as done without playing it out.
        pig.update_without_transform(kWholeAnimation);
        EXPECT_TRUE(ended && pig.is_done && !pig.is_eating);
    }
}

TEST_F(Animals, EachSpeaksInItsOwnVoiceOnItsOwnChannel) {
    const auto cheers = [this](Character& character, int channel) {
        // Empties the channel first, so a sound left from an earlier cheer is not taken for a new
        // one. An empty result means that the animal kept silent.
        game.engine().audio().stop(channel);
        character.play("sitting_yay");
        character.update(0.5);
        return std::string(game.engine().audio().sound_id(channel));
    };
    Character& fox = add(7);
    cheers(fox, 32);
    EXPECT_THAT(game.names("sound"), IsEmpty()) << "no id, no voice";
    fox.id = CharacterId{14};
    // The first letter of the sound follows the animal's number: animal 7 speaks with "g", the
    // seventh letter, and the chef, animal 1, with "a".
    EXPECT_THAT(cheers(fox, 18), StartsWith("g_yay_16"));
    // Turning on the following eyes cuts off the cheer that is sounding. A hidden animal stays
    // silent as well, and so does the chef when he stands at the left edge of the screen.
    fox.set_follow_eyes(true);
    EXPECT_THAT(game.playing(), IsEmpty());
    fox.visible = false;
    EXPECT_EQ(cheers(fox, 18), "");

    Character& nuffo = chef();
    EXPECT_THAT(cheers(nuffo, 32), StartsWith("a_yay_16"));
    nuffo.position.x = game.engine().screen().whole.left;
    EXPECT_EQ(cheers(nuffo, 32), "");
}

TEST_F(Animals, ATouchGetsAReactionAndGoesOnToWhatLiesBehind) {
    int behind = 0;
    int reported = 0;
    // Added before the animals, so it lies behind them. It counts only the start of a touch, which
    // makes one tap count once.
    game.stage().add_touch_area({900, 900}).on_touch([&](const Touch& touch) { behind += touch.began(); });
    Character& pig = guest();
    pig.char_touch_callback = [&](Character&) { ++reported; };
    game.tap(kFace);
    EXPECT_THAT(pig.animation(), MatchesRegex("sitting_push[123]"));
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(reported, 1);

    // The chef stands on the same seat and was added later, so he is in front of the pig and gets
    // the tap.
    Character& nuffo = chef();
    game.engine().audio().set_volume(32, 0);
    game.tap(kFace);
    EXPECT_THAT(nuffo.animation(), MatchesRegex("standing_(jump|push|smile|yay)"));
    // The touch also brings his muted channel back to full volume, or his answer could not be
    // heard.
    EXPECT_EQ(game.engine().audio().volume(32), 1);
}

TEST_F(Animals, TheBubbleShowsTheWishAndLaterTheFinishedDish) {
    Character& pig = guest();
    // Mirrors the pig. The bubble must still come out at its own width, 108 * 0.8 = 86.4, with its
    // centre about 75 units left of the seat.
    pig.scale.x = -0.7;
    int taps = 0;
    pig.bubble_touch_callback = [&](Character&) { ++taps; };
    pig.char_touch_callback = [](Character&) { ADD_FAILURE() << "the bubble keeps its touches"; };
    pig.add_bubble(kBurger);
    EXPECT_FALSE(game.sees("bubble.png"));
    // The bubble is asked for on every tick, so repeating the same request must not start its
    // appearance over again.
    pig.each_tick("bubble", [&pig] { pig.show_bubble(true); });
    game.wait(1100ms);
    EXPECT_NEAR(game.find("bubble.png").value().bounds.width(), 108 * 0.8, 0.01);
    EXPECT_NEAR(game.centre_of("bubble.png").x, kSeat.x - 75, 15);
    game.tap("mg_8/food_2.png");
    EXPECT_EQ(taps, 1);

    // Once the guest has ordered, the wish is no longer shown, and adding it again brings nothing
    // up until the dish is cooked. The bubble then carries the finished mark in place of the dish.
    pig.has_ordered = true;
    pig.add_bubble(kBurger);
    game.wait(1100ms);
    EXPECT_FALSE(game.sees("bubble.png"));
    pig.has_cooked = true;
    pig.add_bubble(kBurger);
    game.wait(1100ms);
    EXPECT_TRUE(game.sees("bubble_done.png"));
    EXPECT_FALSE(game.sees("mg_8/food_2.png"));
}

TEST_F(Animals, TheChefWarnsWithEveryHintButHisFirst) {
    Character& nuffo = chef();
    for (const auto& [hint, clip] : {std::pair{ChefHint::todo, "standing_idle"}, {ChefHint::dirt, "warning"}}) {
        // Hiding a bubble removes it at once, so each round has to add its own.
        nuffo.add_bubble(hint);
        nuffo.show_bubble(true);
        EXPECT_THAT(nuffo.animation(), StartsWith(clip));
        nuffo.show_bubble(false);
        EXPECT_EQ(nuffo.bubble(), nullptr);
    }
    nuffo.add_bubble(ChefHint::money);
    // While he counts money the bubble exists but stays hidden, even when it is asked for.
    nuffo.start_counting_money(true);
    nuffo.show_bubble(true);
    EXPECT_FALSE(nuffo.bubble()->visible);
}

TEST_F(Animals, TheChefKeepsToHisWorkUntilHeIsPickedUp) {
    Character& nuffo = chef();
    // Each name is followed by a space, so the pattern can count whole names. A hundred picks may
    // stop in the middle of a run of idles, which is why up to nine may trail at the end.
    const std::string routine = fmt::format("{} ", fmt::join(picks(nuffo, 100), " "));
    EXPECT_THAT(routine, MatchesRegex("((standing_idle[12] ){4,9}standing_(looking|waving|trip|mmm|flirt|dance) )+"
                                      "(standing_idle[12] ){0,9}"));
    nuffo.play("standing_jump");
    nuffo.update(0.5);
    // Half a second into the jump the shadow has faded to half.
    EXPECT_NEAR(nuffo.shadow()->alpha, 0.5, 0.01);

    nuffo.start_washing(true);
    EXPECT_THAT(picks(nuffo, 3), Each("washing_dishes"));
    EXPECT_FALSE(nuffo.shadow()->visible);
    // Hanging starts although washing was never switched off: the later job takes over. Ending it
    // puts him straight into a standing clip, without waiting for the current one to finish.
    nuffo.start_hanging(true);
    EXPECT_THAT(picks(nuffo, 3), Each("hanging"));
    nuffo.start_hanging(false);
    EXPECT_EQ(nuffo.animation(), "standing_looking");
    nuffo.start_counting_money(true);
    EXPECT_THAT(picks(nuffo, 9), Each(MatchesRegex("money_counting[1-4]")));
}

TEST_F(Animals, EyesFollowAThingUntilItIsGone) {
    Character& nuffo = chef();
    nuffo.scale = {-1, 1};
    const Vec2 eye{16, -123};
    // Restarts the same idle and advances it by nothing, so the clip's own motion adds nothing and
    // the difference from the resting point is the pull of the target alone.
    const auto gaze = [&] {
        nuffo.play("standing_idle1");
        nuffo.update(0);
        return nuffo.skeleton().find_bone("EYE r").world.origin - eye;
    };
    Group& spoon = game.stage().add_group();
    nuffo.eyes_target = spoon;
    nuffo.set_follow_eyes(true);
    // Offset of the target, then the expected shift of the eye, which is at most 8 long. An offset
    // of 3 is followed in full and 20 is cut to 8; (-60, -80) is 100 long, so it shrinks by 0.08
    // to (-4.8, -6.4).
    const std::pair<Vec2, Vec2> cases[] = {{{3, 0}, {3, 0}}, {{0, 20}, {0, 8}}, {{-60, -80}, {-4.8, -6.4}}, {{}, {}}};
    for (const auto& [offset, expected] : cases) {
        spoon.position = nuffo.to_screen(eye + offset);
        EXPECT_LT(distance(gaze(), expected), 0.01) << offset;
    }

    // Moved away first, so that eyes still drawn to the old target would show a shift.
    spoon.position = {};
    spoon.destroy();
    EXPECT_LT(length(gaze()), 0.01);
    EXPECT_FALSE(nuffo.follow_eyes());
}

TEST_F(Animals, EveryOutfitIsThereAndACrowdIsOneBatch) {
    const SkeletonData& data = guest().skeleton().data();
    EXPECT_EQ(data.bones.size(), 32);
    for (const auto& [kind, count] :
         {std::pair{"animal", 8}, {"accessories1", 19}, {"accessories2", 11}, {"ring", 3}, {"dish", 5}, {"money", 5}}) {
        for (int n = 1; n <= count; ++n) EXPECT_TRUE(data.find_skin(fmt::format("{}_{}", kind, n))) << kind << n;
    }
    // Every animal, each with a different hat, has to fit into one draw call. A picture on a
    // separate texture would split the batch and raise the count.
    for (int animal = 1; animal <= kAnimalCount; ++animal) guest(animal).set_hat(animal);
    game.tick();
    game.engine().renderer().draw_unseen();
    EXPECT_EQ(game.engine().renderer().draw_calls(), 1);
}

// A slip of the pen in a clip would otherwise only be a silence, or a paw with nothing in it.
TEST_F(Animals, ClipsAskOnlyForSoundsAndPicturesThatExist) {
    const SkeletonData& data = guest().skeleton().data();
    // Gathers the pictures of all skins together, because a clip may show a slot that only one of
    // the skins fills.
    std::set<AttachmentKey> drawn;
    for (const auto& [name, skin] : data.skins) {
        for (const Attachment& attachment : skin) drawn.insert(attachment.key);
    }
    for (const auto& [name, clip] : data.animations) {
        SCOPED_TRACE(name);
        // The comparison gives 1 for an eating clip and 0 for any other, so an eating clip must
        // hold exactly one bite. The three bites of a meal depend on this.
        EXPECT_EQ(std::ranges::count(clip.events, "bite", &Animation::Event::name), name.starts_with("sitting_eating"));
        for (const auto& [time, event, value] : clip.events) {
            // Keeps the underscore: "animal_yay" becomes "a_yay", the group of the first voice.
            const std::string group = event.starts_with("animal_") ? "a" + event.substr(6) : event;
            EXPECT_TRUE(event == "bite" || sound_table().groups.contains(group)) << event;
            EXPECT_LE(time, clip.length);
        }
        for (const auto& slot : clip.switches) {
            // A key may be empty, which leaves the slot with no picture at that moment.
            for (const auto& key : slot.keys) EXPECT_TRUE(!key || drawn.contains(*key)) << data.slots[slot.slot].name;
        }
    }
}

TEST(TrimTable, KnowsEveryDishOnTheMenuAndNoOther) {
    TestEngine game;
    const auto trim = popup_y_offsets(game.engine().folders(), {Food::kCakes, 5});
    ASSERT_TRUE(trim);
    EXPECT_EQ(trim->source_size, (Vec2{96, 125}));
    EXPECT_THAT(trim->height_from_bottom(), AllOf(Ge(trim->visible.height()), Gt(40), Le(125)));
    // A dish beyond the last one gives no entry at all, so callers have to test the result before
    // using it.
    EXPECT_FALSE(popup_y_offsets(game.engine().folders(), {Food::kCakes, 6}));
}

}  // namespace
}  // namespace nuffo
