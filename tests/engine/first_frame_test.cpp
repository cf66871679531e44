#include <future>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "support/game.h"
#include "support/swatch.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Vec2 kButton{300, 200};
// Where the scenes show only their backdrop.
constexpr Vec2 kBackdrop{400, 60};

// A red picture that is read only once the test lets it be.
class SlowPicture {
    std::promise<void> letting_go_;
    std::shared_future<void> let_go_ = letting_go_.get_future().share();
    bool let_go_once_ = false;

public:
    explicit SlowPicture(int width = 40, int height = 40)
        : texture(std::make_shared<Texture>("slow", width, height, 1, [width, height, let_go = let_go_] {
              let_go.wait_for(30s);
              Bitmap red = Bitmap::blank(width, height);
              std::ranges::fill(red.pixels, kRedPixel);
              return red;
          })) {}
    SlowPicture(const SlowPicture&) = delete;
    ~SlowPicture() { let_go(); }

    void let_go() {
        if (!std::exchange(let_go_once_, true)) letting_go_.set_value();
    }

    const std::shared_ptr<Texture> texture;
};

Pixel at(const Bitmap& frame, Vec2 point) { return frame.at(static_cast<int>(point.x), static_cast<int>(point.y)); }

// The renderer of a game whose first frame of all has been shown, so that no frame after it waits for a picture.
Renderer& shown_renderer(TestEngine& test) {
    Renderer& renderer = test.engine().renderer();
    EXPECT_TRUE(renderer.capture_as_seen());
    return renderer;
}

// Two scenes in a game whose frames the player sees, as in the window: the hall, green all over, and the room, blue,
// with a slow picture at its top left and a button at `kButton`. Each says what it hears of the finger, and the room
// plays a sound as it comes.
class FirstFrame : public testing::Test {
protected:
    struct Hall : Scene {
        Hall(Group& parent, FirstFrame& test) : Scene(parent) {
            add_rect({480, 320}, {240, 160}, {0, 1, 0});
            on_touch(*this, [&test](const Touch& touch) { return test.hear("hall", touch), true; });
        }
    };
    struct Room : Scene {
        Room(Group& parent, FirstFrame& test) : Scene(parent) {
            add_rect({480, 320}, {240, 160}, {0, 0, 1});
            add<Swatch>(test.slow_.texture, Rect{0, 0, 40, 40});
            on_touch(add_rect({40, 40}, kButton),
                     [&test](const Touch& touch) { return test.hear("room", touch), true; });
            engine().audio().play("room", "sfx/snd_generic.caf",
                                  {.owner = this, .on_complete = [&test] { test.sound_over_ = test.ticks_; }});
        }
    };

    FirstFrame() {
        engine_.scenes().add("hall", [this](Group& parent) -> Scene& { return parent.add<Hall>(*this); });
        engine_.scenes().add("room", [this](Group& parent) -> Scene& { return parent.add<Room>(*this); });
        engine_.scenes().go_to("hall");
        test_.tick();
        EXPECT_TRUE(frame());
        test_.after_tick = [this] { ++ticks_; };
    }

    void hear(const char* scene, const Touch& touch) {
        constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
        heard_.push_back(scene + std::string(kPhases[static_cast<int>(touch.phase)]));
    }

    // One frame as the window shows it, and the reading between frames; nothing when it is held.
    std::optional<Bitmap> frame() {
        std::optional<Bitmap> shown = renderer_.capture_as_seen();
        renderer_.warm_up();
        return shown;
    }
    std::optional<Bitmap> first_shown() {
        std::optional<Bitmap> shown;
        EXPECT_TRUE(repeat_until([&] { shown = frame(); }, [&] { return shown.has_value(); }));
        return shown;
    }

    TestEngine test_{{.width = 480, .height = 320}};
    Engine& engine_ = test_.engine();
    Renderer& renderer_ = engine_.renderer();
    SlowPicture slow_;
    std::vector<std::string> heard_;
    int ticks_ = 0;
    std::optional<int> sound_over_;
};

// Until its first frame is shown, a scene that has come hears nothing of the finger: what was meant for the picture
// before it is dropped. A finger held through the change is let go, as when the window loses the pointer, and one that
// comes down meanwhile is not down for the new scene, which hears nothing of it when it moves or lifts once shown.
TEST_F(FirstFrame, NoTouchReachesASceneBeforeItIsShown) {
    test_.down({100, 100});
    engine_.scenes().go_to("room");
    test_.tick();
    EXPECT_THAT(heard_, ElementsAre("hall began", "hall cancelled"));
    test_.move(kButton);
    test_.up();
    test_.tap(kButton);
    test_.down(kButton);
    ASSERT_FALSE(frame()) << "the room's first frame lacks its slow picture";
    test_.tap(kButton);
    slow_.let_go();
    ASSERT_TRUE(first_shown());
    EXPECT_THAT(heard_, ElementsAre("hall began", "hall cancelled"));

    test_.move(kButton + Vec2{5, 0});
    test_.up();
    test_.tap(kButton);
    EXPECT_THAT(heard_, ElementsAre("hall began", "hall cancelled", "room began", "room ended"));
}

// The scene's clock starts when its first frame is shown, and so does what it starts as it comes: the cross-fade into
// it, seen whole from its start, and its sound, which is not heard over a frame that the child cannot see.
TEST_F(FirstFrame, ASceneAndItsOpeningStartWhenItsFirstFrameIsShown) {
    engine_.scenes().go_to("room", 300ms);
    test_.tick();
    const Millis came = engine_.now();
    test_.wait(2s);
    ASSERT_FALSE(frame());
    EXPECT_EQ(engine_.now(), came);
    EXPECT_FALSE(sound_over_) << "the sound runs out unheard";
    slow_.let_go();
    const std::optional<Bitmap> shown = first_shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(at(*shown, kBackdrop), kGreenPixel) << "the cross-fade begins with the hall";

    const int shown_at = ticks_;
    std::optional<int> alone_over;
    engine_.audio().play("alone", "sfx/snd_generic.caf",
                         {.owner = &test_.stage(), .on_complete = [&] { alone_over = ticks_; }});
    test_.wait(150ms);
    const Pixel halfway = at(frame().value(), kBackdrop);
    EXPECT_NEAR(halfway.g, 128, 8);
    EXPECT_NEAR(halfway.b, 128, 8);
    test_.wait(150ms);
    EXPECT_EQ(at(frame().value(), kBackdrop), kBluePixel);
    EXPECT_EQ(engine_.now(), came + 300ms);

    ASSERT_TRUE(test_.wait_until([&] { return alone_over.has_value(); }));
    test_.tick();
    ASSERT_TRUE(sound_over_);
    EXPECT_EQ(*sound_over_, *alone_over) << "started " << shown_at;
}

// A first frame that lacks a picture is held for no longer than a second; then it is shown with the rest, and the game
// goes on.
TEST_F(FirstFrame, AHeldFrameIsShownAfterASecondWithoutWhatItLacks) {
    engine_.scenes().go_to("room");
    test_.tick();
    const auto held = std::chrono::steady_clock::now();
    ASSERT_FALSE(frame());
    const std::optional<Bitmap> shown = first_shown();
    ASSERT_TRUE(shown);
    EXPECT_GE(std::chrono::steady_clock::now() - held, 1s);
    EXPECT_EQ(at(*shown, {20, 20}), kBluePixel) << "the slow picture is left out";
    EXPECT_EQ(at(*shown, kBackdrop), kBluePixel);
    const Millis before = engine_.now();
    test_.tick();
    EXPECT_EQ(engine_.now(), before + kTick);
    test_.tap(kButton);
    EXPECT_THAT(heard_, ElementsAre("room began", "room ended"));
}

// A picture that comes into a scene already shown holds no frame: the rest is drawn, and the picture once it is in.
TEST_F(FirstFrame, APictureThatAppearsInAShownSceneHoldsNoFrame) {
    slow_.let_go();
    engine_.scenes().go_to("room");
    test_.tick();
    ASSERT_TRUE(first_shown());
    SlowPicture later;
    test_.stage().add<Swatch>(later.texture, Rect{100, 100, 140, 140});
    for (int i = 0; i < 60; ++i) {
        const std::optional<Bitmap> shown = frame();
        ASSERT_TRUE(shown) << "frame " << i << " is held";
        EXPECT_EQ(at(*shown, {120, 120}), kBluePixel);
        EXPECT_EQ(at(*shown, {20, 20}), kRedPixel);
        test_.tick();
    }
    later.let_go();
    EXPECT_TRUE(repeat_until([&] { frame(); }, [&] { return renderer_.is_on_device(*later.texture); }));
    EXPECT_EQ(at(frame().value(), {120, 120}), kRedPixel);
}

// A scene is first shown as its first tick leaves it: its figures posed and placed by what it does on every tick, and
// its opening, a tween and a timer it starts as it comes, at its start, whether it was asked for before the tick or by
// a timer in it. Then they move, with the scene's time.
TEST_F(FirstFrame, ASceneIsFirstShownAsItsFirstTickLeavesIt) {
    static constexpr Vec2 kStanding{100, 100};
    static constexpr Vec2 kSeated{100, 250};
    struct Posed : Scene {
        Posed(Group& parent, bool& rang) : Scene(parent) {
            add_rect({480, 320}, {240, 160}, {0, 0, 1});
            // A figure that its per-tick listener places, as the guests are posed on their chairs.
            Shape& figure = add_rect({40, 40}, kStanding, {1, 0, 0});
            each_tick("pose", [&figure] { figure.position = kSeated; });
            Shape& sliding = add_rect({40, 40}, {300, 100}, {0, 1, 0});
            animate(sliding).to({.x = 400}, 300ms);
            after(0ms, [&rang] { rang = true; });
        }
    };
    bool rang = false;
    engine_.scenes().add("posed", [&rang](Group& parent) -> Scene& { return parent.add<Posed>(rang); });
    for (const bool by_a_timer : {false, true}) {
        SCOPED_TRACE(by_a_timer ? "asked for by a timer" : "asked for before the tick");
        engine_.scenes().go_to("hall");
        test_.tick();
        ASSERT_TRUE(first_shown());
        rang = false;
        if (by_a_timer) {
            test_.stage().after(0ms, [this] { engine_.scenes().go_to("posed"); });
        } else {
            engine_.scenes().go_to("posed");
        }
        ASSERT_TRUE(repeat_until([&] { test_.tick(); }, [&] { return engine_.scenes().current_name() == "posed"; }));
        const Millis came = engine_.now();
        const std::optional<Bitmap> shown = frame();
        ASSERT_TRUE(shown);
        EXPECT_EQ(at(*shown, kSeated), kRedPixel) << "the figure is posed";
        EXPECT_EQ(at(*shown, kStanding), kBluePixel) << "the figure is posed";
        EXPECT_EQ(at(*shown, {285, 100}), kGreenPixel) << "the tween is at its start";
        EXPECT_FALSE(rang);
        EXPECT_EQ(engine_.now(), came);

        test_.wait(150ms);
        EXPECT_TRUE(rang);
        EXPECT_EQ(at(frame().value(), {285, 100}), kBluePixel) << "the tween moves";
    }
}

// While a scene's first frame is held, nothing that was under way when it came moves: a tween, and a timer that rings
// on every tick. Both go on once the frame is shown.
TEST_F(FirstFrame, NothingMovesWhileAFirstFrameIsHeld) {
    Shape& moving = test_.stage().add_rect({10, 10}, {0, 300});
    test_.stage().animate(moving).to({.x = 480}, 10s);
    int rung = 0;
    test_.stage().every("every tick", 0ms, [&rung] { ++rung; });
    test_.tick();
    engine_.scenes().go_to("room");
    test_.tick();
    const int rung_as_it_came = rung;
    const double x_as_it_came = moving.position.x;
    for (int tick = 0; tick < 30; ++tick) {
        ASSERT_FALSE(frame()) << "the room's first frame lacks its slow picture";
        test_.tick();
    }
    EXPECT_EQ(rung, rung_as_it_came);
    EXPECT_EQ(moving.position.x, x_as_it_came);
    slow_.let_go();
    ASSERT_TRUE(first_shown());
    test_.tick();
    EXPECT_EQ(rung, rung_as_it_came + 1);
    EXPECT_GT(moving.position.x, x_as_it_came);
}

// What the opening of a scene brings into view, here by sliding a layer along, is read before the opening starts: the
// first frame waits for a picture that only the slide shows, and the slide then shows it in every frame that it is in
// view, each at its own tick.
TEST_F(FirstFrame, WhatAnOpeningBringsIntoViewIsReadBeforeItStarts) {
    struct Sliding : Scene {
        Sliding(Group& parent, const std::shared_ptr<Texture>& picture) : Scene(parent) {
            add_rect({480, 320}, {240, 160}, {0, 0, 1});
            Group& layer = add_group();
            layer.add<Swatch>(picture, Rect{600, 100, 640, 140});
            animate(layer).to({.x = -400}, 100ms);
        }
    };
    engine_.scenes().add("sliding", [this](Group& parent) -> Scene& { return parent.add<Sliding>(slow_.texture); });
    engine_.scenes().go_to("sliding");
    test_.tick();
    ASSERT_FALSE(frame()) << "the first frame waits for what the slide shows";
    slow_.let_go();
    std::optional<Bitmap> shown = first_shown();
    int in_view = 0;
    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(shown);
        const double left = 600 - 400 * std::min(1.0, (tick - 1) * kTick / 100ms);
        if (left < 470) {
            ++in_view;
            EXPECT_EQ(at(*shown, {left + 5, 120}), kRedPixel) << left;
        }
        test_.tick();
        shown = frame();
    }
    EXPECT_GE(in_view, 3);
}

// The first frame of all, which shows what the game puts on the stage as it starts, such as a launch picture, waits
// for it as a scene's first frame does: the picture is seen whole from the first, not the ground where it lies.
TEST(FirstFrameOfAll, WaitsForWhatTheStageShows) {
    TestEngine test({.width = 480, .height = 320});
    Renderer& renderer = test.engine().renderer();
    test.stage().add_rect({480, 320}, {240, 160}, {0, 0, 1});
    SlowPicture launch;
    test.stage().add<Swatch>(launch.texture, Rect{0, 0, 40, 40});
    test.tick();
    ASSERT_FALSE(renderer.capture_as_seen()) << "the first frame is shown without the picture";
    renderer.warm_up();
    const Millis held = test.engine().now();
    test.tick();
    EXPECT_EQ(test.engine().now(), held) << "time passes before the first frame is seen";
    launch.let_go();
    std::optional<Bitmap> shown;
    const auto frame = [&] {
        shown = renderer.capture_as_seen();
        renderer.warm_up();
    };
    ASSERT_TRUE(repeat_until(frame, [&] { return shown.has_value(); }));
    EXPECT_EQ(at(*shown, {20, 20}), kRedPixel);
    EXPECT_EQ(at(*shown, kBackdrop), kBluePixel);
}

// While a first frame is held, what it lacks goes to the device sixteen megabytes at a time, between two frames and in
// each: a picture of six megabytes goes whole as soon as it is read.
TEST(HeldFrame, WhatItLacksIsSentSixteenMegabytesAtATime) {
    for (const bool between_frames : {true, false}) {
        SCOPED_TRACE(between_frames ? "between frames" : "in a frame");
        TestEngine test({.width = 480, .height = 320});
        Renderer& renderer = test.engine().renderer();
        test.engine().scenes().add("large", [](Group& parent) -> Scene& { return parent.add<Scene>(); });
        ASSERT_TRUE(renderer.capture_as_seen());
        test.engine().scenes().go_to("large");
        test.tick();
        SlowPicture large(1500, 1000);
        test.engine().scenes().current()->add<Swatch>(large.texture, Rect{0, 0, 1500, 1000});
        ASSERT_FALSE(renderer.capture_as_seen());
        renderer.warm_up();
        large.let_go();
        ASSERT_TRUE(repeat_until([] {}, [&] { return renderer.is_read(*large.texture); }));
        if (between_frames) {
            renderer.warm_up();
            EXPECT_TRUE(renderer.is_on_device(*large.texture));
        } else {
            const std::optional<Bitmap> shown = renderer.capture_as_seen();
            ASSERT_TRUE(shown);
            EXPECT_EQ(at(*shown, {20, 20}), kRedPixel);
        }
    }
}

// A picture that has just come is shown whole or not at all for its first thirty frames, as a scene's are as it opens:
// its small copy stands in for it only from then on.
TEST(SmallCopies, StandInForAPictureOnlyAfterItsFirstThirtyFrames) {
    for (const auto& [frames, small] : {std::pair{30, false}, {31, true}}) {
        SCOPED_TRACE(frames);
        TestEngine test({.width = 480, .height = 320});
        Renderer& renderer = shown_renderer(test);
        const auto texture = test.engine().textures().load("images/ui/splash_screen/bg.png");
        // Far from the view, it is not read; its small copy is.
        Picture& picture = test.stage().add_picture("images/ui/splash_screen/bg.png", {480, 320}, {5000, 160});
        int frame = 0;
        for (; frame < frames && !renderer.has_small_copy(*texture); ++frame) {
            renderer.warm_up();
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_LT(frame, 30) << "its small copy is not read";
        for (; frame < frames; ++frame) renderer.warm_up();
        ASSERT_FALSE(renderer.is_on_device(*texture));
        picture.position = {240, 160};
        const std::optional<Bitmap> shown = renderer.capture_as_seen();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->at(240, 160) != kBlackPixel, small);
    }
}

// A picture that a frame draws from its small copy is read at once, even while what is read ahead beside the view takes
// all the room there is for reading ahead.
TEST(SmallCopies, APictureDrawnSmallIsReadWhateverIsReadAhead) {
    TestEngine test({.width = 480, .height = 320});
    Renderer& renderer = shown_renderer(test);
    const auto texture = test.engine().textures().load("images/ui/splash_screen/bg.png");
    Picture& picture = test.stage().add_picture("images/ui/splash_screen/bg.png", {480, 320}, {5000, 160});
    // Read ahead, as the next scene's pictures are, it takes all the room there is.
    SlowPicture beside(1100, 1000);
    renderer.read_soon(beside.texture);
    for (int frame = 0; frame < 31 || !renderer.has_small_copy(*texture); ++frame) {
        ASSERT_LT(frame, 300) << "its small copy is not read";
        renderer.warm_up();
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(renderer.is_reading());
    ASSERT_FALSE(renderer.is_on_device(*texture));
    picture.position = {240, 160};
    EXPECT_TRUE(repeat_until(
        [&] {
            ASSERT_TRUE(renderer.capture_as_seen());
            renderer.warm_up();
        },
        [&] { return renderer.is_on_device(*texture); }));
    EXPECT_FALSE(renderer.is_on_device(*beside.texture));
}

// Of the pictures read ahead, the one that the view will show first goes to the device first, whatever order they were
// started in: one in the view before one beside it; and on a way whose end is known, as after a fling, one on the way a
// screen and a half ahead before one where the view comes to rest, ten screens on.
TEST(ReadAhead, WhatTheViewShowsFirstGoesToTheDeviceFirst) {
    struct Case {
        const char* name;
        Rect sooner;
        Rect later;
        std::optional<Vec2> move;
    };
    for (const auto& [name, sooner_area, later_area, move] :
         {Case{"beside the view", {0, 0, 600, 500}, {700, 0, 1300, 500}, std::nullopt},
          Case{"on the way", {960, 0, 1560, 500}, {4800, 0, 5400, 500}, Vec2{-4800, 0}}}) {
        SCOPED_TRACE(name);
        TestEngine test({.width = 480, .height = 320});
        Renderer& renderer = test.engine().renderer();
        Group& layer = test.stage().add_group();
        // Each more than the four megabytes that go to the device between two frames while the view is on its way.
        SlowPicture sooner(1100, 1000);
        SlowPicture later(1100, 1000);
        layer.add<Swatch>(sooner.texture, sooner_area);
        layer.add<Swatch>(later.texture, later_area);
        if (move) renderer.expect_move(layer, *move);
        renderer.read_soon(later.texture);
        renderer.read_soon(sooner.texture);
        // Where each lies is looked at meanwhile.
        for (int i = 0; i < 10; ++i) renderer.warm_up();
        later.let_go();
        sooner.let_go();
        ASSERT_TRUE(
            repeat_until([] {}, [&] { return renderer.is_read(*later.texture) && renderer.is_read(*sooner.texture); }));
        const auto either = [&] {
            return renderer.is_on_device(*later.texture) || renderer.is_on_device(*sooner.texture);
        };
        ASSERT_TRUE(repeat_until([&] { renderer.warm_up(); }, either));
        EXPECT_TRUE(renderer.is_on_device(*sooner.texture));
        EXPECT_FALSE(renderer.is_on_device(*later.texture));
    }
}

// While the view is on its way, as after a fling, what is read for the way goes to the device between two frames as
// fast as what a frame shows small, so that the pictures read wait for no more frames than those drawn small: a
// fast fling brings a screen of new ones every few frames.
TEST(ReadAhead, WhatIsReadForTheWayGoesToTheDeviceAsFastAsWhatIsShown) {
    TestEngine test({.width = 480, .height = 320});
    Renderer& renderer = test.engine().renderer();
    Group& layer = test.stage().add_group();
    // Each more than the megabyte that goes to the device between two frames at rest.
    SlowPicture first(600, 500);
    SlowPicture second(600, 500);
    layer.add<Swatch>(first.texture, Rect{500, 0, 1100, 500});
    layer.add<Swatch>(second.texture, Rect{1100, 0, 1700, 500});
    renderer.expect_move(layer, {-4800, 0});
    renderer.read_soon(first.texture);
    renderer.read_soon(second.texture);
    first.let_go();
    second.let_go();
    ASSERT_TRUE(
        repeat_until([] {}, [&] { return renderer.is_read(*first.texture) && renderer.is_read(*second.texture); }));
    renderer.warm_up();
    EXPECT_TRUE(renderer.is_on_device(*first.texture));
    EXPECT_TRUE(renderer.is_on_device(*second.texture));
}

// Everything that a frame draws is needed at once, and what it lacks goes to the device the smaller first: a large
// picture that takes the frame's whole share holds back none of the small ones before it.
TEST(SmallCopies, WhatAFrameLacksIsSentTheSmallerFirst) {
    TestEngine test({.width = 480, .height = 320});
    Renderer& renderer = shown_renderer(test);
    // More than the four megabytes that a frame sends of what it lacks.
    SlowPicture large(1100, 1000);
    SlowPicture small(40, 40);
    test.stage().add<Swatch>(large.texture, Rect{0, 0, 480, 320});
    test.stage().add<Swatch>(small.texture, Rect{400, 200, 440, 240});
    ASSERT_TRUE(renderer.capture_as_seen());
    large.let_go();
    small.let_go();
    ASSERT_TRUE(
        repeat_until([] {}, [&] { return renderer.is_read(*large.texture) && renderer.is_read(*small.texture); }));
    const std::optional<Bitmap> shown = renderer.capture_as_seen();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(renderer.is_on_device(*small.texture));
    EXPECT_EQ(shown->at(420, 220), kRedPixel);
    EXPECT_FALSE(renderer.is_on_device(*large.texture));
}

}  // namespace
}  // namespace nuffo
