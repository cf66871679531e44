#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace nuffo {

// A bound on a hang, for work that cannot be stopped halfway: when the deadline still lives after `limit` of real
// time, the test program ends as failed, saying what did not end.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, std::string what);
    Deadline(const Deadline&) = delete;
    ~Deadline();

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

}  // namespace nuffo
