/*
 * Keeps one full-screen touch area in the context that takes touches and keys until it is
 * destroyed.
 */
#include "components/touch_blocker.h"

#include "foundation/context.h"

namespace nuffo {

void block_touch(Context& context, bool block) {
    // Dropping the old blocker first also drops its timer, so a repeated freeze gets a full three
    // seconds again.
    context.touch_blocker.destroy();
    if (!block) return;
    Shape& blocker = context.engine.stage().add_touch_area(context.engine.screen().whole.size(), kContentCentre);
    blocker.on_touch([](const Touch&) {});
    blocker.after("release", 3s, [&blocker] { blocker.destroy(); });
    context.block_keys(blocker);
    context.touch_blocker = blocker;
}

}  // namespace nuffo
