/*
 * Reads and raises the process's soft limit on open descriptors.
 */
#include "platform/open_files.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace nuffo {
namespace {

constexpr rlim_t kUsualLimit = 1024;

}  // namespace

std::size_t open_file_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return kUsualLimit;
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<std::size_t>::max()
                                           : static_cast<std::size_t>(limit.rlim_cur);
}

void raise_open_file_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kUsualLimit) return;
    // The hard limit caps the raise: a soft limit of 256 becomes 512 under a hard limit of 512,
    // and 1024 under one of 4096.
    limit.rlim_cur = std::min(limit.rlim_max, kUsualLimit);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace nuffo
