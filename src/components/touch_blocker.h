#pragma once

namespace nuffo {

class Context;

// Freezes all touches and keys, across scene changes, for three seconds at most; false ends the freeze at once.
void block_touch(Context& context, bool block);

}  // namespace nuffo
