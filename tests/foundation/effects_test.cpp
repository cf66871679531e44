/*
 * Runs the bounce, shake, note and shader effects on a test engine and checks them at chosen
 * moments. Waiting moves the game's time on, so the waits are picked to fall just before, at or
 * halfway through a step. The bounce and shake tests also collect callbacks in a string or list,
 * to show which ones ran and in what order. The shader tests compare screenshots pixel by pixel,
 * with the effect and without it or against an uncut copy.
 */
#include <cmath>
#include <numbers>
#include <ranges>

#include "engine/display/effect.h"
#include "foundation/osd.h"
#include "foundation/shaders/shaders.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

TEST(Bounce, AReplacedOrStoppedChainNeverCallsBack) {
    TestEngine world;
    Node& node = world.stage().add_rect({10, 10});
    // Hidden at first, to show that a bounce makes its node visible.
    node.visible = false;
    std::string calls;
    bounce(node, {{100ms, 2}}, {.callback = [&] { calls += "replaced "; }});
    // Starts before any time has passed and replaces the chain above, whose callback must stay
    // silent. The last step is 1.1, and flipped turns the x scale into -1.1. Of the two steps,
    // on_step tells one, with 1, and the end is told by the callback.
    bounce(node, {{50ms, 0.9}, {50ms, 1.1}},
           {.flipped = -1,
            .on_step = [&](int step) { calls += std::to_string(step); },
            .callback = [&] { calls += "!"; }});
    world.wait(200ms);
    EXPECT_TRUE(node.visible);
    EXPECT_EQ(node.scale, (Vec2{-1.1, 1.1}));

    bounce(node, {{100ms, 2}}, {.callback = [&] { calls += "stopped"; }});
    world.wait(50ms);
    // Stopped halfway through its 100 ms. The scale goes to 1 on both axes, so the flip left by
    // the earlier chain is gone too.
    stop_bounce(node);
    world.wait(200ms);
    EXPECT_EQ(node.scale, (Vec2{1, 1}));
    EXPECT_EQ(calls, "1!");
}

TEST(Shake, SwingsDieDownAndThePivotComesBack) {
    TestEngine world;
    Node& bell = world.stage().add_rect({20, 40}, {5, 5});
    std::vector<double> turns;
    bool rung = false;
    // Two loops of 250 ms take 500 ms, so the effect is still running at 480 and over at 500. Each
    // loop has two turns, and each turn is half the one before on the other side: 32, -16, 8, -4.
    shake(bell, {.angle = 32,
                 .time = 250ms,
                 .loops = 2,
                 .angle_decrease_factor = 0.5,
                 .pivot_offset = {0, -20},
                 .turn_callback = [&] { turns.push_back(bell.rotation); },
                 .callback = [&] { rung = true; }});
    world.wait(480ms);
    EXPECT_FALSE(rung);
    world.wait(20ms);
    EXPECT_TRUE(rung);
    EXPECT_THAT(turns, testing::ElementsAre(32, -16, 8, -4));
    // The pivot was moved by 20 for the swing, so equal bounds show that both the rotation and the
    // pivot have been put back.
    EXPECT_EQ(bell.bounds(), Rect::around({5, 5}, {20, 40}));
}

TEST(Shake, EachSwingTakesTheEasingOfItsPhase) {
    TestEngine world;
    Node& bell = world.stage().add_rect({20, 40}, {5, 5});
    // One loop of 400 ms is 100 out, 200 across and 100 back. The waits below therefore stop at
    // 50, 200 and 350 ms, the middle of each swing.
    shake(bell, {.angle = 20, .time = 400ms, .loops = 1, .easings = {Ease::in_sine, Ease::linear, Ease::out_sine}});
    std::vector<double> halfway;  // through the swings out, across and back: linear would give 10, 0 and -10
    for (const Millis wait : {50ms, 150ms, 150ms}) {
        world.wait(wait);
        halfway.push_back(bell.rotation);
    }
    // Halfway, in_sine has covered 1 - cos(45°), about 0.29, so the angle is 5.86 and not 10.
    // Coming back, out_sine has already covered 0.71 of the way from -20, which leaves -5.86.
    const double eased = 20 * (1 - std::cos(std::numbers::pi / 4));
    EXPECT_THAT(halfway, testing::Pointwise(testing::DoubleNear(0.01), {eased, 0.0, -eased}));
}

// A stopped effect leaves its node as it found it, and says so on the next tick rather than in the stopping call.
TEST(Effects, AStopRestoresTheNodeAndCallsBackOnTheNextTick) {
    TestEngine world;
    Node& bell = world.stage().add_rect({20, 40}, {5, 5});
    const Rect upright = bell.bounds();
    const Vec2 anchor = bell.anchor;
    std::string calls;
    shake(bell, {.pivot_offset = {0, -20}, .callback = [&] { calls += "shake ended "; }});
    bounce(bell, {{400ms, 1.5}}, {.callback = [&] { calls += "bounce ended "; }});
    world.wait(60ms);
    // Without a rotation under way, the checks after the stop would pass with nothing to undo.
    ASSERT_NE(bell.rotation, 0);

    // The stop is given the same pivot offset as the shake was, and both the anchor and the bounds
    // must come back to their first values.
    stop_shake(bell, {.pivot_offset = {0, -20}, .callback = [&] { calls += "shake stopped "; }});
    stop_bounce(bell, {1, 1}, kBounce, [&] { calls += "bounce stopped"; });
    EXPECT_EQ(calls, "");
    EXPECT_EQ(bell.rotation, 0);
    EXPECT_EQ(bell.anchor, anchor);
    EXPECT_EQ(bell.bounds(), upright);
    // Longer than the bounce's 400 ms, so a step or callback left over from either effect would
    // show up here.
    world.wait(1s);
    EXPECT_EQ(calls, "shake stopped bounce stopped");
    EXPECT_EQ(bell.bounds(), upright);
}

TEST(Notes, ComeOneAfterAnotherAndRemoveThemselves) {
    TestEngine world;
    // Counted before the first note, so a leftover helper node would be noticed as well as a
    // leftover text.
    const int nodes = world.engine().census().nodes;
    // The notes appear at 100, 300 and 500 ms, so two are there at 400. The last one is gone by
    // 1100 ms, well before the final count at 1400.
    show_note(world.stage(), {.text = "hi", .delay = 100ms, .count = 3, .count_delay = 200ms});
    world.wait(400ms);
    EXPECT_EQ(world.find_all("hi").size(), 2u);
    world.wait(1s);
    EXPECT_EQ(world.engine().census().nodes, nodes);
}

TEST(Notes, RiseAsTheyFadeUnlessFixed) {
    TestEngine world;
    for (const bool fixed : {false, true}) {
        show_note(world.stage(), {.text = "up", .at = {100, 200}, .distance = 40, .fixed = fixed});
        world.wait(500ms);  // of its 600 ms
        ASSERT_EQ(world.find_all("up").size(), 1u);
        // After 500 of 600 ms a rising note has covered 5/6 of its 40, about 33, and stands near
        // 166.7. The fixed one is still at 200.
        EXPECT_NEAR(world.find("up")->bounds.centre().y, fixed ? 200 : 200 - 40 * 5 / 6.0, 1.5) << fixed;
        // Brings the note past its 600 ms, so the next pass of the loop finds just its own.
        world.wait(200ms);
        EXPECT_TRUE(world.find_all("up").empty());
    }
}

TEST(Shaders, EachOneChangesWhatIsDrawn) {
    BlankGame game;
    game.root().add_rect({600, 400}, kContentCentre, Color::hex(0x304050));
    const std::string_view effects[] = {kFlagShader,      kFlagShaderH,         kWaterShader, kBbqShader,
                                        kParticlesShader, kLessParticlesShader, kFireShader};
    int place = 0;
    for (const auto name : effects) {
        const bool sparks = name == kParticlesShader || name == kLessParticlesShader;
        // Integer division lays the pictures out four to a row: the sixth, with place 5, goes to
        // column 1 of row 1, at (175, 200).
        Picture& picture = game.root().add_picture(sparks ? "images/effects/noise.png" : "images/ui/lock.png",
                                                   {120, 120}, {45.0 + place % 4 * 130, 80.0 + place / 4 * 120});
        ++place;
        // Three shots are taken: with the bare picture, without it, and with the effect. Differing
        // from the first shows that the shader does something, and differing from the second that
        // the picture has not simply vanished.
        const auto plain = game.screenshot().pixels;
        picture.visible = false;
        const auto absent = game.screenshot().pixels;
        picture.visible = true;
        Effect& effect = picture.set_effect(name);
        // The time is set by hand, so the sparks are drawn at a chosen moment of their course.
        if (sparks) effect.parameter("time") = 0.12;
        if (sparks || name == kFireShader) picture.scale = sparks ? Vec2{8, -8} : Vec2{2.5, -2.5};
        const auto shaded = game.screenshot().pixels;
        EXPECT_TRUE(shaded != plain && shaded != absent) << name;
    }
    game.show("shaders");
}

// An effect that says how far it reads the picture is left out where all within that reach is clear. Beside a copy
// that may show something anywhere, and so is drawn whole, no pixel may change at any moment (beyond the rounding of
// a sampling point where a picture's edge is steep).
TEST(Shaders, TheClearPartsLeftOutAroundThemChangeNoPixel) {
    BlankGame game;
    Bitmap specks = Bitmap::blank(100, 100);
    // Dots on both diagonals, for example (2, 98) and (2, 2), leave most of the picture clear and
    // put some content close to the edges. Each value must lie between 1 and 99, since 100 - at is
    // used as a row too.
    for (const int at : {2, 30, 55, 97}) specks.at(at, 100 - at) = specks.at(at, at) = {255, 200, 40, 255};
    const std::string specks_file = game.engine().folders().temporary / "specks.png";
    ASSERT_TRUE(save_png(specks, specks_file));

    // The parameters are written over the effect's first ones in order; an empty list keeps the
    // defaults.
    struct Case {
        std::string_view effect;
        std::string picture;
        Vec2 size;
        std::vector<double> parameters;
    };
    const Case cases[] = {
        {kWaterShader, "images/main_scene/vip_waves/waves_1.png", {1344, 120}, {}},
        {kFlagShader, specks_file, {260, 260}, {0.25, 10, 2, 0}},
        {kBbqShader, specks_file, {260, 260}, {0.4, 8, 2, 10}},
    };
    Effects& effects = game.engine().effects();
    for (const Case& one : cases) {
        const EffectProgram& program = *effects.find(one.effect);
        const std::string everywhere = program.name + " everywhere";
        // Same source and parameters under another name, but with no word on how far it reads,
        // which makes it the uncut copy.
        effects.define({everywhere, program.parameters, program.source});
        Picture& picture = game.root().add_picture(one.picture, one.size, kContentCentre);
        picture.blend = Blend::add;
        const auto draw_with = [&](std::string_view effect) {
            // The copy does not check its room, so a case may not list more values than the effect
            // has. It is repeated for each shot because the effect is set anew each time.
            std::ranges::copy(one.parameters, picture.set_effect(effect).parameters.begin());
            return game.screenshot();
        };
        for (int moment = 0; moment < 4; ++moment) {
            // No wait comes between the two shots, so an effect that moves with time is compared
            // with itself at one moment.
            const Bitmap cut = draw_with(one.effect);
            const Bitmap whole = draw_with(everywhere);
            const auto changed = std::ranges::count_if(std::views::iota(0u, cut.pixels.size()), [&](std::size_t i) {
                const Pixel a = cut.pixels[i];
                const Pixel b = whole.pixels[i];
                // Takes the largest difference among red, green and blue; up to 2 of 255 passes as
                // rounding.
                return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
            });
            EXPECT_EQ(changed, 0) << one.effect << " at moment " << moment;
            game.wait(700ms);
        }
        // Otherwise the next case would be drawn over this picture.
        picture.destroy();
    }
}

}  // namespace
}  // namespace nuffo
