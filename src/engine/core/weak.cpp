/*
 * Keeps the throw out of the header, so all Weak types share one function.
 */
#include "engine/core/weak.h"

#include <stdexcept>

namespace nuffo {

void throw_empty_handle() { throw std::logic_error("An object was used after its end"); }

}  // namespace nuffo
