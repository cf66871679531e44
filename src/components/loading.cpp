/*
 * Builds two overlays for waiting: a cover with a face that can wink, and a sprite of turning
 * dots.
 */
#include "components/loading.h"

#include "foundation/context.h"

namespace nuffo {
namespace {

Sheet dots_sheet() {
    Sheet sheet{.file = "cross_v3/loading.png", .frames = {}};
    // Frames lie in two columns, 104 apart, from an origin of 2: frame 5 is column 1, row 2, at
    // (106, 210).
    for (int i = 0; i < 18; ++i)
        sheet.frames.push_back(Rect::at({2.0 + 104 * (i % 2), 2.0 + 104 * (i / 2)}, {100, 100}));
    return sheet;
}

}  // namespace

LoadingCover::LoadingCover(Group& parent) : Group(parent, parent.from_screen(kContentCentre)) {
    add_rect(engine().screen().area.size());
    add_picture("images/ui/loading/loading.png", {95, 140});
}

void LoadingCover::wink() {
    after("wink_load", 100ms, [this] {
        Picture& eyes = add_picture("images/ui/loading/loading_wink.png", {56, 33});
        const auto flip = [&eyes] { eyes.visible = !eyes.visible; };
        // Three flips from visible leave the eyes hidden, shown and hidden again: two winks.
        every("wink_load1", 50ms, flip, 3);
    });
}

LoadingDots::LoadingDots(Group& parent, Vec2 at) : Group(parent, at) {
    context_of(*this).log("LIB_LOADING", "new_loading_dots");
    add<Sprite>(dots_sheet()).play({.time = 720ms});
}

}  // namespace nuffo
