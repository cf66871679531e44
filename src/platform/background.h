#pragma once

namespace nuffo {

// Work that no frame waits for, such as reading a picture ahead or writing one out, must not slow the frames down.
// The thread that calls this runs from then on only on what the other threads leave of the cores.
void run_behind_others();

}  // namespace nuffo
