/*
 * A second thread sleeps on a condition variable for the limit, and ends the whole process unless
 * the destructor sets the flag and wakes it first.
 */
#include "support/deadline.h"

#include <cstdio>
#include <cstdlib>

namespace nuffo {

Deadline::Deadline(std::chrono::seconds limit, std::string what)
    : watch_([this, limit, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
          std::fprintf(stderr, "%s did not end within %lld s\n", what.c_str(), static_cast<long long>(limit.count()));
          std::fflush(stderr);
          std::_Exit(EXIT_FAILURE);
      }) {}

Deadline::~Deadline() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    // The lock is released by now: the woken thread must take it to return, and `join` waits for
    // that.
    ended_.notify_one();
    watch_.join();
}

}  // namespace nuffo
