#include "platform/background.h"

#include <sys/resource.h>
#include <unistd.h>

namespace nuffo {

// On Linux each thread has a niceness of its own. Lowering it needs no rights, and where it fails the work just
// keeps its place.
void run_behind_others() {
    constexpr int kNicest = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNicest);
}

}  // namespace nuffo
