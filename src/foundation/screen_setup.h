#pragma once

#include "engine/core/owner.h"

// Fits the game to the device, once at start-up. The listeners end with `owner`.

namespace nuffo {

// On Android, hides the system bars, and hides them again whenever a resume or an alert has brought them back.
void keep_immersive_mode(Owner& owner);

// Keeps the context's `banner_drag_offset` at the height of the banner last shown.
void listen_to_banner_changes(Owner& owner);

// Narrows the screen's area to the design area, and covers what lies beyond with black bars.
void add_letterbox(Engine& engine);

}  // namespace nuffo
