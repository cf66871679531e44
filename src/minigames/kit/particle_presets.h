#pragma once

#include <string>

#include "engine/particles/particles.h"

// What rises from and falls off food. Each function gives its emitter, which is made on first use and drawn in
// `layer`, or else beside the emitter. An emitter that is placed inside a piece travels with it.

namespace nuffo {

inline constexpr std::string_view kSteamEmitter = "steam_emitter";
inline constexpr std::string_view kPourSteamEmitter = "pour_steam_emitter";
inline constexpr std::string_view kWaterEmitter = "water_emitter";

// The warm light of a flame or of embers, to be added to what lies behind it.
inline constexpr char kFireGlow[] = "images/mini_games/mg_4/preparation/glow.png";
inline constexpr Vec2 kFireGlowSize{130, 95};

Emitter& steam(Engine& engine, double radius, Group* layer = nullptr);
// Rises from a cup that is being filled.
Emitter& pour_steam(Group& layer);
// Hangs around a machine. It takes the place of `steam`.
Emitter& slow_steam(Group& layer);

Emitter& water_drops(Group& layer);
// Takes the place of `water_drops`.
Emitter& frying_splashes(Group& layer);
Emitter& seasoning(Engine& engine);
// One chip to a burst; `folder` holds "knife_particle_1.png" to "knife_particle_3.png".
Emitter& knife_chips(Engine& engine, const std::string& folder, double scale_max);

}  // namespace nuffo
