/*
 * Pins down how the engine behaves over time: when callbacks run, in which order, and what ends
 * together with a node. The tests start something on a node, move a simulated clock on by ticks or
 * waits, and compare a log of the callbacks that ran. Nodes own their timers, tweens, listeners,
 * sounds and requests, so many tests end a node and expect silence. Reading a JSON answer happens
 * on another thread, but its callback comes during a tick of the game thread.
 */
#include <algorithm>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/network/network.h"
#include "engine/particles/particles.h"
#include "engine/scenes/scenes.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/scroll_view.h"
#include "support/game.h"
#include "support/loopback_server.h"
#include "support/thread_hold.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A short sound: it ends by itself within the 2 s that the first Lifetime test waits for its
// completion.
constexpr const char* kClick = "sfx/snd_generic.caf";

// The rate of 5 gives five particles, both for a stream and for a burst. Each lives half a second
// at speed 100 and so travels 50 units.
ParticlePreset sparks() {
    return {.emitter = "sparks",
            .type = "spark",
            .emission = {.rate = 5},
            .look = {.pictures = {"images/effects/star1.png"}, .size = {8, 8}, .life = 500ms, .speed = 100}};
}

// The aliases below give this one fixture several suite names. test_ is declared first because
// engine_ and node_ refer into it.
class Running : public testing::Test {
protected:
    // The text is copied into the callback, while the log is reached through the fixture.
    Callback note(std::string what) {
        return [this, what] { log_.push_back(what); };
    }
    // Empties the log as well, so that the next check sees only what happened since.
    std::vector<std::string> take_log() { return std::exchange(log_, {}); }

    TestEngine test_;
    Engine& engine_ = test_.engine();
    Group& node_ = test_.stage().add_group();
    std::vector<std::string> log_;
};

using Lifetime = Running;
using Tweens = Running;
using Touches = Running;
using Events = Running;
using Channels = Running;
using Emitters = Running;
using Widgets = Running;

TEST_F(Lifetime, ANodeMayEndInsideAnyOfItsCallbacksAndNoneRunsAfterwards) {
    LoopbackServer server;
    server.serve("/answer", {.body = "{\"a\": [{}, {}]}"});
    using Start = std::function<void(Group&, Callback)>;
    // Each entry starts one kind of work on the node and hands it the callback. A new kind of
    // callback that a node can own belongs in this list.
    const Start kinds[] = {
        [](Group& node, Callback call) {
            node.on_touch(node.add_rect({50, 50}), [call](const Touch&) { call(); });
        },
        [](Group& node, Callback call) { node.animate().to({.x = 5}, 50ms).then(call).forever(); },
        [](Group& node, Callback call) { node.every("", 5ms, call); },
        [](Group& node, Callback call) { node.each_tick("", call); },
        [](Group& node, Callback call) {
            node.engine().audio().play("", kClick, {.owner = &node, .on_complete = call});
        },
        [](Group& node, Callback call) { node.engine().network().get(node, "", [call](const auto&) { call(); }); },
        // The answer is read on another thread while the node ends.
        [&server](Group& node, Callback call) {
            node.engine().network().get_json(node, server.address("/answer"), 100,
                                             [call](const HttpResponse&, const auto& json) {
                                                 EXPECT_TRUE(json);
                                                 call();
                                             });
        },
        [](Group& node, Callback call) {
            Emitter& emitter = node.engine().particles().obtain(sparks()).place(node, {});
            emitter.on_particle_end(node, [call](const ParticleEnd&) { call(); });
            emitter.burst();
        }};
    // Taken before the first kind starts; every round has to come back to these same counts.
    const Engine::Census before = engine_.census();
    for (const Start& kind : kinds) {
        // The index of the kind in the array, which works because the loop runs by reference.
        SCOPED_TRACE(&kind - kinds);
        Group& parent = node_.add_group();
        Group& node = parent.add_group();
        int calls = 0;
        // Ends the node through its parent and then once more directly, so a repeated end must do
        // no harm. The ended node is still used within the callback: what is started on it there
        // must neither crash nor ever run.
        const Callback end = [&] {
            ++calls;
            parent.destroy();
            node.destroy();
            node.add_group().after(0ms, [&] { ++calls; });
            node.animate().to({.x = 1}, 0ms).then([&] { ++calls; });
        };
        kind(node, end);
        // The same work is started twice on one node. The first callback ends the node, so the
        // second must stay silent and the count stays at 1.
        kind(node, end);
        // Only the touch kind needs the tap; the others come to their callback during the wait.
        test_.tap(Vec2{});
        test_.wait(2s);
        EXPECT_EQ(calls, 1);
        const Engine::Census after = engine_.census();
        // All four counts must match, so neither the ended nodes nor the work added to them may
        // linger.
        EXPECT_EQ(std::tie(after.nodes, after.tweens, after.timers, after.listeners),
                  std::tie(before.nodes, before.tweens, before.timers, before.listeners));
    }
}

TEST_F(Lifetime, ATweenEndsWithItsTargetAndACancelledRequestNeverAnswers) {
    // The target is not a child of node_, which owns the tween. It can therefore end while the
    // owner lives on.
    Group& target = test_.stage().add_group();
    const Weak<Group> weak = target;
    node_.animate(target).to({.x = 9}).then(note("arrived"));
    engine_.network().get(node_, "", [this](const auto&) { log_.push_back("answered"); }).cancel();
    target.destroy();
    test_.wait(1s);
    EXPECT_FALSE(weak);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(Lifetime, AnAnswerThatIsBeingReadMayStillBeCancelled) {
    LoopbackServer server;
    server.serve("/answer", {.body = "[]"});
    // Declared before the first request because that request's callback refers to it. It is
    // assigned before any tick, and answers come only during ticks.
    Handle second;
    engine_.network().get_json(node_, server.address("/answer"), 100, [&](const HttpResponse&, const auto&) {
        log_.push_back("first");
        second.cancel();
    });
    second = engine_.network().get_json(node_, server.address("/answer"), 100,
                                        [this](const HttpResponse&, const auto&) { log_.push_back("second"); });
    test_.wait(1s);
    EXPECT_THAT(log_, ElementsAre("first"));
}

// An answer is read as JSON on a thread of its own: while that thread is held, the ticks go on and the answer waits,
// and it comes once the thread is let go.
TEST_F(Lifetime, AnAnswerIsReadOffTheGameThread) {
    LoopbackServer server;
    // Four megabytes of empty objects, which take a while to read.
    std::string body = "[{}";
    while (body.size() < (std::size_t{4} << 20)) body += ",{}";
    body += "]";
    // "[{}" and each ",{}" take three characters and "]" takes one, so "[{},{}]" with its 7
    // characters holds (7 - 1) / 3 = 2 objects. The body here holds 1398102.
    const std::size_t objects = (body.size() - 1) / 3;
    server.serve("/answer", {.body = body});
    // As in a window, the ticks go on while the answer is read.
    engine_.network().set_patience(0ms);
    // The first thread of a process may bring one of the runtime's own with it: it is there before they are counted.
    std::thread([] {}).join();
    // Taken before the request is made, so that a thread missing from this set counts as started
    // for the answer.
    const std::set<pid_t> before = threads_of_this_process();
    std::optional<std::size_t> read;
    // An answer that is not JSON gives 0, which ends the waiting and then fails the final
    // comparison instead of running into the time limit.
    engine_.network().get_json(
        node_, server.address("/answer"), body.size(),
        [&](const HttpResponse&, const std::optional<Json>& json) { read = json ? json->size() : 0; });
    std::vector<pid_t> started;
    ASSERT_TRUE(test_.wait_until(
        [&] {
            // set_difference appends, so the result of the last attempt has to go first. It also
            // needs sorted input, which both sets are.
            started.clear();
            std::ranges::set_difference(threads_of_this_process(), before, std::back_inserter(started));
            // Stops at the answer as well: if it were read on the game thread, no new thread would
            // ever appear.
            return read || !started.empty();
        },
        60s));
    ASSERT_FALSE(read) << "the answer was read on the game thread";
    ASSERT_EQ(started.size(), 1u) << "it is read on a thread of its own";
    ThreadHold hold(started.front());
    ASSERT_TRUE(hold.held()) << "its reading is held before it ends";

    // Should the game thread wait for the reading, it is let go after a while, and the test fails rather than hangs.
    std::promise<void> went_on;
    // Nothing may return from the test between here and the join, since destroying a thread that
    // was not joined ends the process. The thread refers to `hold`, which therefore has to outlive
    // it.
    std::thread unstick([&hold, went_on = went_on.get_future()] {
        if (went_on.wait_for(20s) != std::future_status::ready) hold.let_go();
    });
    // These ticks must go by although the reading stands still.
    test_.wait(1s);
    // The result tells whether the helper thread had to let go first, which happens only if the
    // ticks above were stuck for 20 s.
    const bool waited = hold.let_go();
    // Has to come before the join, or the helper would sit out the rest of its 20 s.
    went_on.set_value();
    unstick.join();
    EXPECT_FALSE(waited) << "the game thread waited for the reading to end";
    // No tick has run since the thread was let go, so the answer cannot have been delivered yet,
    // even if its reading has ended by now.
    EXPECT_FALSE(read) << "no answer comes while it is being read";
    EXPECT_TRUE(repeat_until([this] { test_.tick(); }, [&] { return read.has_value(); }));
    EXPECT_EQ(read, objects);
}

TEST_F(Lifetime, AnExceptionIsReportedAndTheGameGoesOn) {
    // Throws when the base node and one child already exist, so the failed add must take both out
    // of the tree again.
    struct Faulty : Group {
        explicit Faulty(Group& parent) : Group(parent) {
            add_group();
            throw std::runtime_error("half built");
        }
    };
    node_.listen<ErrorEvent>("", [this](const ErrorEvent& error) { log_.push_back(error.message); });
    node_.next_tick([this] { node_.add<Faulty>(); });
    // Queued behind the faulty callback, it shows that one exception does not cost the others
    // their turn.
    node_.next_tick(note("next"));
    test_.tick();
    EXPECT_THAT(log_, ElementsAre("half built", "next"));
    EXPECT_THAT(node_.children(), IsEmpty());
    EXPECT_THAT(test_.take_faults(), ElementsAre("error: half built"));
}

TEST_F(Tweens, ToReadsItsStartAfterTheDelayAndFromAppliesItsStartAtOnce) {
    node_.animate().wait(100ms).to({.x = 100}, 100ms);
    node_.animate().wait(100ms).from({.alpha = 0}, 100ms, Ease::out_elastic);
    EXPECT_EQ(node_.alpha, 0);
    // Moved during the delay. The tween starts from here, so halfway through it stands at 50 +
    // (100 - 50) / 2 = 75; a start read at the call would have given 50.
    node_.position.x = 50;
    test_.wait(150ms);
    EXPECT_NEAR(node_.position.x, 75, 1e-6);
    test_.wait(50ms);
    EXPECT_EQ(node_.position.x, 100);
    EXPECT_EQ(node_.alpha, 1);
}

TEST_F(Tweens, CancellingFreezesTheLatestOfThatNameOnly) {
    node_.animate("move").to({.x = 100}).then(note("first"));
    node_.animate("move").to({.y = 100}).then(note("second"));
    test_.wait(250ms);
    node_.cancel_transition("move");
    // The latest "move" is already cancelled, and this second call must not fall back on the
    // earlier one of the same name.
    node_.cancel_transition("move");
    test_.wait(250ms);
    // Half of the default 500 ms had passed at the cancel, so y stays at 50 while x goes on to
    // 100.
    EXPECT_EQ(node_.position, (Vec2{100, 50}));
    EXPECT_THAT(log_, ElementsAre("first"));
}

TEST_F(Tweens, WhatTakesNoTimeHappensOnTheNextTickInOrder) {
    // "later" is asked for during the first tick and so comes in the second, even though its delay
    // is zero.
    node_.animate().to({.x = 1}, 0ms).then([this] { node_.after(0ms, note("later")); }).then(note("tween"));
    node_.after(0ms, note("timer"));
    // A loop that takes no time must still let the tick come to its end. How often it goes round
    // is left open, hence the loose comparison below.
    node_.sequence().then(note("loop")).forever();
    test_.tick();
    EXPECT_THAT(take_log(), testing::IsSupersetOf({"tween", "timer", "loop"}));
    test_.tick();
    EXPECT_EQ(take_log().back(), "later");
}

TEST_F(Tweens, LongChainsDoNotDrift) {
    // 70 ms is no whole number of ticks. If each step began at the tick that noticed the end of
    // the last, the remainders would add up over 100 steps; instead the chain has to end at 7000
    // ms sharp.
    node_.animate().by({.x = 1}, 70ms).repeat(100).then(note("chain"));
    int steps = 0;
    // Waits again until the hundredth call. The cast to void gives both branches the same type,
    // and `step` can name itself because it is captured by reference.
    const Callback step = [&] { ++steps < 100 ? void(node_.after(70ms, step)) : log_.push_back("timers"); };
    node_.after(70ms, step);
    test_.wait(7000ms - kTick);
    EXPECT_THAT(log_, IsEmpty());
    test_.tick();
    EXPECT_THAT(log_, ElementsAre("chain", "timers"));
    EXPECT_EQ(node_.position.x, 100);
}

TEST_F(Tweens, SuspendStopsTheGameButNotTheCalendar) {
    const auto date = engine_.unix_time();
    node_.after(100ms, note("timer"));
    test_.suspend();
    test_.wait(60s);
    test_.resume();
    EXPECT_THAT(log_, IsEmpty());
    // The whole minute brings the game clock just one tick further, so the timer of 100 ms is
    // still waiting.
    EXPECT_EQ(engine_.now(), kTick);
    EXPECT_EQ(engine_.unix_time(), date + 60);
}

TEST_F(Touches, GoFrontToBackThroughAncestorsUntilConsumed) {
    const auto listen = [this](Node& node, std::string name, bool consumes) -> Node& {
        node.on_touch([=, this](const Touch& touch) {
            // A tap also brings an end, which is left out so that each name appears once.
            if (touch.began()) log_.push_back(name);
            return consumes;
        });
        return node;
    };
    listen(node_.add_rect({100, 100}), "bottom", true);
    listen(node_.add_rect({100, 100}), "beneath", true);
    Group& parent = node_.add_group();
    listen(parent, "parent", false);
    listen(parent.add_touch_area({100, 100}), "unseen", false);
    listen(parent.add_rect({100, 100}), "transparent", true).alpha = 0;
    listen(parent.add_rect({100, 4}), "turned", false).rotation = 45;
    listen(parent.add<Container>(Vec2{10, 10}).add_rect({100, 100}), "clipped", true);
    parent.add_rect({100, 100});
    // The plain rectangle in front has no listener, and "clipped" is cut to its small container.
    // The point lies on the diagonal that "turned" covers. A rectangle with alpha 0 gets nothing,
    // but a touch area does. The parent follows its children, and "beneath" consumes the touch
    // before it reaches "bottom".
    test_.tap({20, 20});
    EXPECT_THAT(log_, ElementsAre("turned", "unseen", "parent", "beneath"));
}

TEST_F(Touches, FocusTakesEverythingUntilItIsLost) {
    Shape& piece = node_.add_rect({10, 10});
    std::vector<Touch::Phase> phases;
    piece.on_touch([&](const Touch& touch) {
        phases.push_back(touch.phase);
        if (touch.began()) piece.take_focus();
    });
    using enum Touch::Phase;
    test_.down({0, 0});
    // The focus has to survive the move to another parent.
    test_.stage().add_group().insert(piece);
    // The finger is already down, so this second beginning is dropped, and the two moves that
    // follow arrive as one.
    engine_.queue_touch(began, {50, 50});
    engine_.queue_touch(moved, {90, 90});
    test_.move({100, 100});
    test_.up();
    // Far outside the piece, yet it still gets the touch: lifting the finger does not end the
    // focus, only the suspend does.
    test_.down({200, 200});
    test_.suspend();
    EXPECT_THAT(phases, ElementsAre(began, moved, ended, began, cancelled));
    EXPECT_EQ(engine_.focus(), nullptr);
}

TEST_F(Events, ListenersMayComeAndGoDuringAnEventAndKeysStopWhenConsumed) {
    Handle second;
    // The back key sends a press and a release, so this runs twice. On the press "second" is
    // cancelled before its turn and "late" is too new to be called. On the release "late" exists,
    // but "third" stands before it and consumes the key.
    node_.on_key("first", [&](const KeyEvent&) {
        second.cancel();
        node_.on_key("late", [this](const KeyEvent&) { return log_.push_back("late"), true; });
        return false;
    });
    second = node_.on_key("second", [this](const KeyEvent&) { return log_.push_back("second"), true; });
    node_.on_key("third", [this](const KeyEvent& key) { return log_.push_back("third"), !key.down; });
    test_.back();
    EXPECT_THAT(log_, ElementsAre("third", "third"));
}

TEST_F(Events, AChangeOfSceneFromAHandlerWaitsForItsEndAndKeepsTheOrderOfPhases) {
    struct Room : Scene {
        Room(Group& parent, std::vector<std::string>& log) : Scene(parent) {
            log.push_back("create after " + engine().scenes().previous_name());
            on_touch(add_rect({50, 50}), [this, &log](const Touch&) {
                // The change is only asked for here: "handled" is logged before "a will hide".
                engine().scenes().go_to("b", 100ms);
                log.push_back("handled");
            });
        }
    };
    for (const char* name : {"a", "b"}) {
        engine_.scenes().add(name, [this](Group& parent) -> Scene& { return parent.add<Room>(log_); });
    }
    engine_.scenes().go_to("a");
    test_.tick();
    take_log();
    node_.listen<SceneEvent>("", [this](const SceneEvent& event) {
        // Indexed by the value of the phase, so the order must match that of the enum.
        constexpr const char* kPhases[] = {" will show", " did show", " will hide", " did hide"};
        log_.push_back(event.scene + kPhases[static_cast<int>(event.phase)]);
    });
    test_.tap(Vec2{});
    // This falls into the 100 ms of the change and must reach neither room, or "handled" would be
    // logged again.
    test_.tap(Vec2{});
    EXPECT_THAT(take_log(), ElementsAre("handled", "a will hide", "create after a", "b will show"));
    test_.wait(100ms);
    EXPECT_THAT(take_log(), ElementsAre("a did hide", "b did show"));
}

TEST_F(Channels, AHandleStopsOnlyItsOwnPlayingAndCompletionFollowsAStop) {
    Audio& audio = engine_.audio();
    const Sound first = audio.play("first", kClick, {.volume = 0.25, .owner = &node_, .on_complete = note("over")});
    audio.play("loop", kClick, {.loops = kForever, .owner = &node_});
    first.stop();
    // The lowest free channel is used again. It keeps the volume of 0.25 that the first sound gave
    // it.
    EXPECT_EQ(audio.play("third", kClick).channel(), 1);
    EXPECT_EQ(audio.volume(1), 0.25);
    // Channel 1 now plays "third", so the old handle must leave it alone.
    first.stop();
    // The completion is not called from within stop() but waits for the next tick.
    EXPECT_THAT(log_, IsEmpty());
    test_.tick();
    EXPECT_THAT(log_, ElementsAre("over"));
    EXPECT_THAT(test_.playing(), ElementsAre("third", "loop"));
    test_.wait(3s);
    EXPECT_THAT(test_.playing(), ElementsAre("loop"));
    node_.destroy();
    EXPECT_THAT(test_.playing(), IsEmpty());
}

TEST_F(Channels, PauseHoldsASoundAndFadesEndWhereTheyShould) {
    Audio& audio = engine_.audio();
    audio.play("held", kClick);
    audio.pause(1);
    audio.play("dying", kClick, {.loops = kForever}).fade_out(500ms);
    // Nothing plays on channel 9, but its volume fades all the same: after 3 s of 4 it has gone
    // from 1 to 0.25.
    audio.fade(9, 0, 4s);
    test_.wait(3s);
    EXPECT_THAT(test_.playing(), ElementsAre("held"));
    // The fade has stopped the looping sound and given the channel its full volume back.
    EXPECT_EQ(audio.volume(2), 1);
    EXPECT_NEAR(audio.volume(9), 0.25, 1e-6);
    for (int i = 0; i < 40; ++i) audio.play("crowd", kClick);
    // The held sound and 31 of the crowd fill the 32 channels; the other calls to play() start
    // nothing.
    EXPECT_EQ(test_.playing().size(), 32u);
}

TEST_F(Emitters, StreamAtTheirRateAndReportWhereEachParticleEnds) {
    Particles& particles = engine_.particles();
    node_.position = {100, 0};
    Emitter& emitter = particles.obtain(sparks()).place(node_, {0, 200});
    emitter.direction = 90;
    std::vector<Vec2> ends;
    emitter.on_particle_end(node_, [&](const ParticleEnd& end) { ends.push_back(end.on_screen); });
    emitter.start();
    test_.wait(2s);
    ASSERT_EQ(ends.size(), 5u);
    // The emitter stands at (100, 0) + (0, 200) on the screen. Direction 90 points to the right,
    // and 50 units of travel end at (150, 200).
    EXPECT_LT(distance(ends.back(), {150, 200}), 1e-6);
    EXPECT_FALSE(emitter.active());

    emitter.burst();
    EXPECT_EQ(particles.live_count(), 5);
    // Takes the emitter out of the tree too, so `emitter` must not be used after this.
    particles.clean_up();
    EXPECT_EQ(particles.emitter("sparks"), nullptr);
    EXPECT_THAT(node_.children(), IsEmpty());
}

TEST_F(Widgets, AScrollViewTakesOverATouchGlidesAndStaysWithinItsContent) {
    auto& view = node_.add<ScrollView>({.size = {100, 100}, .at = {50, 50}, .margin_end = 20});
    Shape& row = view.content().add_rect({100, 400}, {50, 200});
    // The row gets the touch first and hands it to the view once the finger moves. A plain tap
    // would stay with the row.
    row.on_touch([&](const Touch& touch) {
        if (touch.moved()) view.take_touch(touch);
    });
    test_.drag({50, 90}, {50, 10}, 100ms);
    const double at_release = view.offset();
    test_.wait(100ms);
    EXPECT_GT(view.offset(), at_release + 20);
    test_.wait(5s);
    // 400 of content and a margin of 20, less the 100 in view, leave 320 as the furthest offset,
    // where the glide has to stop.
    EXPECT_NEAR(view.offset(), 320, 1e-6);
    EXPECT_FALSE(view.moving());
}

TEST_F(Widgets, AnAlertKeepsTouchesAndKeysToItselfAndGoesWithItsOwner) {
    node_.on_touch(node_.add_rect({2000, 2000}), [this](const Touch&) { log_.push_back("touch"); });
    node_.on_key("", [this](const KeyEvent&) { return log_.push_back("key"), true; });
    const auto ask = [this] {
        show_alert(node_, "Title", "Sure?", {"No", "Yes"},
                   [this](int button) { log_.push_back(std::to_string(button)); });
    };
    ask();
    // Lies outside the buttons: the alert stays open, and the large rectangle underneath must not
    // notice the touch.
    test_.tap({5, 5});
    test_.tap("Yes");
    ask();
    test_.back();
    ask();
    node_.destroy();
    // Buttons count from 1, so "Yes" gives 2, and the back key gives 0. The third alert ends with
    // its owner and reports no button at all.
    EXPECT_THAT(log_, ElementsAre("2", "0"));
    EXPECT_FALSE(test_.sees("Sure?"));
}

}  // namespace
}  // namespace nuffo
