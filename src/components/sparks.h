#pragma once

#include "engine/particles/particles.h"

namespace nuffo {

// White sparks that fly apart where something bursts: a bubble of foam or of a boiling pot, or a balloon. A burst
// fires `count` of them; they fade and shrink after `delay`, at the given speeds. The emitter is "E_" and the
// particle type "P_" followed by `name`.
ParticlePreset white_sparks(const std::string& name, double count, Millis delay, double fade_out, double shrink);

}  // namespace nuffo
