#pragma once

#include "engine/display/screen.h"

namespace nuffo {

// Where the title shows its backdrop, and the strip for grown-ups along its bottom. The launch picture shows the
// same two pictures in the same places, so that the title takes its place without a jump.
inline constexpr auto kTitleBackdrop = "images/ui/splash_screen/bg.png";
inline constexpr Vec2 kTitleBackdropSize{704, 360};
inline constexpr double kTitleBackdropTop = -50;  // its top edge, above the content's; across, it is centred on it
inline constexpr auto kTitleStrip = "images/ui/splash_screen/cross_promo.png";
inline constexpr Vec2 kTitleStripSize{704, 100};
inline constexpr double kTitleStripAboveBottom = 35;  // from its middle to the bottom of the screen's area

}  // namespace nuffo
