#pragma once

#include <cstddef>

namespace nuffo {

// How many files the process may have open at once, its sockets and pipes among them: its soft limit.
std::size_t open_file_limit();
// At start: raises that limit towards the hard one, as far as 1024, the usual limit, and no further, as a library that
// waits on a descriptor numbered past it may not be able to.
void raise_open_file_limit();

}  // namespace nuffo
