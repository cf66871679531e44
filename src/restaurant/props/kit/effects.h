#pragma once

#include "engine/particles/particles.h"
#include "foundation/ids.h"

namespace nuffo {

// The particle effects that the tables, the furniture and several props share. The restaurant empties the particle
// registry whenever it is entered or left, so each of these makes what is missing; never keep an emitter.

// Ten puffs that vanish one after another: a bright one when something is changed or unwrapped, and dust.
void puff_table_smoke(Group& group, Vec2 at);
void puff_dust(Group& group, Vec2 at);

// One bubble of a sponge's foam, which bursts into sparks.
void blow_foam(Group& group, Vec2 at);
// Stars over something just wiped clean.
void sparkle_clean(Group& group, Vec2 at);

// A silent burst of stars over a new payment; the seat's emitter and its stars end with `pile`.
void shoot_seat_stars(Group& pile, Vec2 at, CharacterId seat);
// The trail of coins in flight, for the caller to place, start, move and stop.
Emitter& star_money_trail(Engine& engine);

// A few sparks, as of a balloon that bursts.
void shoot_sparks(Group& group, Vec2 at);

// How leaves and petals fall when a tree or a flower is shaken.
ParticlePreset falling_leaves(const std::string& name, std::vector<std::string> pictures, Vec2 size);
// Shakes some out, unless the air is already full of particles.
void shake_out(const ParticlePreset& leaves, Group& group, Vec2 at);

// How notes and scent drift up and fade. They are painted over the room, not added to its light, so that their
// colours still show against the pale walls and floor.
ParticleType drifting(std::string picture, Vec2 size);

}  // namespace nuffo
