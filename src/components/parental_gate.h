#pragma once

#include "engine/core/owner.h"

namespace nuffo {

// Stands before every way out of the game: asks for a sum that a small child cannot do, above all scenes.
//
// `success_callback` runs a second after the right answer, or at once while the setting `parental_gate` is off.
// `fail_callback` runs when the gate is cancelled by touch. Neither runs after the back key, once `asker` has ended,
// or when a gate was already open.
void show_parental_gate(Owner& asker, Callback success_callback, Callback fail_callback = {});

}  // namespace nuffo
