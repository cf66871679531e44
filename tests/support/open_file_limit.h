#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace nuffo {

// Lowers the soft limit on the files that the process may open, as `ulimit -n` would, for as long as it lives. The
// hard limit stays, for the limit to be put back.
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &usual_);
        rlimit lowered = usual_;
        lowered.rlim_cur = std::min(soft, usual_.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    OpenFileLimit(const OpenFileLimit&) = delete;
    ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &usual_); }

private:
    rlimit usual_{};
};

// How many files the process has open now.
inline std::ptrdiff_t open_files() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

}  // namespace nuffo
