/*
 * Parks a thread in a signal handler between two semaphores: the handler posts held_ on arrival,
 * then waits on let_go_. The destructor lets the thread go and waits for its end before restoring
 * the old signal action. The handler finds its object through one static pointer, so holds must
 * not overlap.
 */
#include "support/thread_hold.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/driver.h"

namespace nuffo {

std::set<pid_t> threads_of_this_process() {
    std::set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

bool is_running(pid_t thread) { return std::filesystem::exists("/proc/self/task/" + std::to_string(thread)); }

ThreadHold::ThreadHold(pid_t thread) : thread_(thread) {
    sem_init(&held_, 0, 0);
    sem_init(&let_go_, 0, 0);
    holding_ = this;
    struct sigaction action {};
    action.sa_handler = hold_here;
    sigemptyset(&action.sa_mask);
    sigaction(kSignal, &action, &before_);
    // Fails when the thread has already ended, and held() then returns false without waiting.
    sent_ = syscall(SYS_tgkill, getpid(), thread, kSignal) == 0;
}

ThreadHold::~ThreadHold() {
    let_go();
    // The handler must have returned before its semaphores go.
    ended();
    sigaction(kSignal, &before_, nullptr);
    holding_ = nullptr;
    sem_destroy(&held_);
    sem_destroy(&let_go_);
}

bool ThreadHold::held() {
    if (!sent_) return false;
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    // An absolute time, so retries after EINTR don't extend the 30 seconds.
    deadline.tv_sec += 30;
    while (sem_timedwait(&held_, &deadline) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool ThreadHold::let_go() {
    // Only the first call posts, so the destructor may follow an explicit call.
    if (let_go_called_.exchange(true)) return true;
    sem_post(&let_go_);
    return false;
}

bool ThreadHold::ended() const {
    return repeat_until([] {}, [this] { return !is_running(thread_); });
}

void ThreadHold::hold_here(int) {
    const int saved = errno;
    ThreadHold* const hold = holding_;
    sem_post(&hold->held_);
    // Another signal's handler can interrupt the wait, which must not free the thread early.
    while (sem_wait(&hold->let_go_) != 0) {
    }
    errno = saved;
}

}  // namespace nuffo
