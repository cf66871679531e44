/*
 * Checks how the game fits its window and reacts to things laid over it: black bars, an advert
 * banner, system alerts and a memory display. Games are built with chosen window sizes or systems,
 * and positions are given in design units. Most expected numbers follow from the scale of two
 * pixels to a unit.
 */
#include "engine/widgets/alert.h"
#include "foundation/layout.h"
#include "foundation/memory_overlay.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

TEST(Screen, BarsCoverWhatLiesBeyondTheDesignArea) {
    constexpr Pixel kBar{0, 0, 0, 255};
    {
        // 640 pixels show 320 units, so the 1600 pixels reach from -160 to 640 around the centre.
        // The picture stops at -112 and 592, and the points tested lie two units to either side of
        // those edges.
        BlankGame wide({.width = 1600, .height = 640});
        EXPECT_EQ(wide.root().screen(), (Rect{-112, 0, 592, 320}));
        EXPECT_EQ(wide.pixel({-114, 160}), kBar);
        EXPECT_EQ(wide.pixel({594, 160}), kBar);
        EXPECT_NE(wide.pixel({-110, 160}), kBar);
        wide.show("wide");
    }
    BlankGame square({.width = 960, .height = 960});
    EXPECT_EQ(square.root().screen(), (Rect{0, -20, 480, 340}));
    EXPECT_EQ(square.pixel({240, 342}), kBar);
}

TEST(Screen, DraggedThingsKeepClearOfAShownBanner) {
    struct Banner : Adverts {
        bool is_banner_shown() const override { return true; }
    };
    BlankGame game({.width = 960, .height = 640});
    Node& sponge = game.root().add_rect({20, 20}, {100, 20});
    EXPECT_EQ(banner_overlap(sponge), 0);

    // The overlap depends on both: the adverts object says that a banner is shown, and the event
    // gives its height.
    game.context().adverts = std::make_unique<Banner>();
    game.engine().events().emit(BannerEvent{.action = "show", .success = true, .pixel_height = 60});
    // The 60 pixels are 30 units, and the node's top is at 10, so 20 of it is covered. The margin
    // of -10 makes that 30.
    EXPECT_EQ(banner_overlap(sponge, -10), 30);
    game.engine().events().emit(BannerEvent{.action = "show", .pixel_height = 60});
    // Moves the node itself, from a top of 10 down to 50.
    check_object_position(sponge);
    EXPECT_EQ(sponge.bounds().top, 50);
}

TEST(Screen, AndroidGoesImmersiveAgainAfterAResumeAndAnAlert) {
    // Level 19 is the first that goes immersive. Its count of two is one for the resume and one
    // for the closed alert.
    for (const auto& [api_level, times] : {std::pair{18, 0}, {19, 2}}) {
        BlankGame game({.system = {.platform = "android", .android_api_level = api_level}});
        game.suspend();
        game.resume();
        show_alert(game.root(), "Title", "Text", {"OK"});
        game.tap("OK");
        EXPECT_EQ(std::ranges::count(game.names("sdk"), "system_ui.immersive_sticky"), times);
    }
}

TEST(Screen, TheMemoryOverlayKeepsItsPeaks) {
    BlankGame game;
    // Set well above what a blank game needs, so the number on screen must be the peak handed in
    // and not the current use.
    MemoryOverlay::Peaks peaks{.textures = 1000};
    game.stage().add<MemoryOverlay>(peaks);
    game.tick();
    EXPECT_TRUE(game.sees("1000.00000000"));
    game.show("memory");
}

}  // namespace
}  // namespace nuffo
