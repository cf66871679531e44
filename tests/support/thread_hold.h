#pragma once

#include <semaphore.h>
#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <set>

namespace nuffo {

std::set<pid_t> threads_of_this_process();
bool is_running(pid_t thread);

// Stops one thread of this process wherever it is until it is let go, from outside it: a signal makes it wait in its
// handler. So a test can keep a picture's decode from ending for as long as it likes, with no hook in the game.
class ThreadHold {
public:
    explicit ThreadHold(pid_t thread);
    ThreadHold(const ThreadHold&) = delete;
    ~ThreadHold();

    // Waits until the thread is held; false when it ended before the signal reached it.
    bool held();
    // From any thread; whether it had been let go already.
    bool let_go();
    // Waits until the thread has ended, as a busy machine may take long to run it.
    bool ended() const;

private:
    static constexpr int kSignal = SIGUSR2;

    static void hold_here(int);

    // What the handler reaches, as a handler is given nothing. Atomic, as the thread sanitizer does not see the signal
    // order the handler after what set it.
    static inline std::atomic<ThreadHold*> holding_ = nullptr;

    pid_t thread_;
    sem_t held_{};
    sem_t let_go_{};
    struct sigaction before_ {};
    bool sent_ = false;
    std::atomic<bool> let_go_called_ = false;
};

}  // namespace nuffo
