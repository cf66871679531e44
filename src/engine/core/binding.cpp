/*
 * Reaches a binding through a weak pointer, so a handle keeps nothing alive and turns inactive
 * once its binding is freed.
 */
#include "engine/core/binding.h"

namespace nuffo {

bool Handle::active() const {
    const auto binding = binding_.lock();
    return binding && binding->active();
}

void Handle::cancel() const {
    if (const auto binding = binding_.lock()) binding->cancel();
}

}  // namespace nuffo
