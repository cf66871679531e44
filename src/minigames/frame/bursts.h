#pragma once

#include "foundation/game_object.h"
#include "minigames/frame/frame_settings.h"

// The stars with which a cooking scene celebrates.

namespace nuffo {

void shoot_money_stars(Group& layer, Vec2 at);

// Whether any ring of stars has been shot in this visit.
bool star_rings_exist(const Engine& engine);
// Three rings, one after another.
void shoot_star_rings(Group& layer, Vec2 at);
// The smallest ring alone.
void start_small_star_particles(Group& layer, Vec2 at);

// Glowing points, drawn by a shader for a moment.
void shader_stars(Group& layer, Vec2 at, const FrameSettings::Sparkle& sparkle);

}  // namespace nuffo
