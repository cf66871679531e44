#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <future>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/display/texture.h"
#include "platform/files.h"
#include "support/game.h"
#include "support/hostile_pictures.h"

namespace nuffo {
namespace {

std::set<pid_t> threads_of_this_process() {
    std::set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

bool is_running(pid_t thread) { return std::filesystem::exists("/proc/self/task/" + std::to_string(thread)); }

// Stops one thread of this process wherever it is until it is let go, from outside it: a signal makes it wait in its
// handler. So a test can keep a picture's decode from ending for as long as it likes, with no hook in the game.
class ThreadHold {
public:
    explicit ThreadHold(pid_t thread) : thread_(thread) {
        sem_init(&held_, 0, 0);
        sem_init(&let_go_, 0, 0);
        holding_ = this;
        struct sigaction action {};
        action.sa_handler = hold_here;
        sigemptyset(&action.sa_mask);
        sigaction(kSignal, &action, &before_);
        sent_ = syscall(SYS_tgkill, getpid(), thread, kSignal) == 0;
    }
    ThreadHold(const ThreadHold&) = delete;
    ~ThreadHold() {
        let_go();
        // The handler must have returned before its semaphores go.
        ended();
        sigaction(kSignal, &before_, nullptr);
        holding_ = nullptr;
        sem_destroy(&held_);
        sem_destroy(&let_go_);
    }

    // Waits until the thread is held; false when it ended before the signal reached it.
    bool held() {
        if (!sent_) return false;
        timespec deadline{};
        clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_sec += 30;
        while (sem_timedwait(&held_, &deadline) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }
    // From any thread; whether it had been let go already.
    bool let_go() {
        if (let_go_called_.exchange(true)) return true;
        sem_post(&let_go_);
        return false;
    }
    // Waits until the thread has ended, as a busy machine may take long to run it.
    bool ended() const {
        return repeat_until([] {}, [this] { return !is_running(thread_); });
    }

private:
    static constexpr int kSignal = SIGUSR2;

    static void hold_here(int) {
        const int saved = errno;
        ThreadHold* const hold = holding_;
        sem_post(&hold->held_);
        while (sem_wait(&hold->let_go_) != 0) {
        }
        errno = saved;
    }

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

// A picture from a server is checked on a thread of its own, which takes long for one of many scans. Whatever ends
// while it runs (the check's owner, its handle, or the whole game) must neither wait for it nor hear from it
// afterwards, and the thread must touch nothing of what has gone when it ends.
TEST(PictureCheck, WhatEndsWhileAPictureIsCheckedDoesNotWaitForItsDecodeAndHearsNoAnswer) {
    enum class Ending { owner, handle, game };
    const std::pair<const char*, Ending> cases[] = {{"its owner ends", Ending::owner},
                                                    {"its handle is cancelled", Ending::handle},
                                                    {"the game ends", Ending::game}};
    // The first thread of a process may bring one of the runtime's own with it, as a sanitizer's does: it is there
    // before the threads are counted.
    std::thread([] {}).join();
    for (const auto& [name, ending] : cases) {
        SCOPED_TRACE(name);
        auto test = std::make_unique<TestEngine>();
        Textures& textures = test->engine().textures();
        // As in a window, the ticks go on while the check runs.
        textures.set_patience(0ms);
        const std::string file = test->engine().folders().documents / "icon.png";
        ASSERT_TRUE(write_file(file, jpeg_of_empty_scans(kServerPictureSide, kMostPictureScans)));
        Group& owner = test->stage().add_group();
        int answers = 0;

        const std::set<pid_t> before = threads_of_this_process();
        const Handle check = textures.check_later(owner, file, [&](const std::string&) { ++answers; });
        std::vector<pid_t> started;
        std::ranges::set_difference(threads_of_this_process(), before, std::back_inserter(started));
        ASSERT_EQ(started.size(), 1u) << "the check runs on a thread of its own";
        ThreadHold hold(started.front());
        ASSERT_TRUE(hold.held()) << "its decode is held before it ends";
        test->wait(100ms);
        EXPECT_TRUE(check.active());
        EXPECT_EQ(answers, 0);

        // Should the game thread wait for the check's, the check is let go after a while, and the test fails rather
        // than hangs.
        std::promise<void> went_on;
        std::thread unstick([&hold, went_on = went_on.get_future()] {
            if (went_on.wait_for(20s) != std::future_status::ready) hold.let_go();
        });
        switch (ending) {
            case Ending::owner: owner.destroy(); break;
            case Ending::handle: check.cancel(); break;
            case Ending::game: test.reset(); break;
        }
        if (test) test->wait(100ms);
        const bool waited = hold.let_go();
        went_on.set_value();
        unstick.join();
        EXPECT_FALSE(waited) << "the game thread waited for the decode to end";

        ASSERT_TRUE(hold.ended()) << "the check ends once its decode is let go";
        if (test) {
            test->wait(100ms);
            EXPECT_FALSE(check.active());
            EXPECT_EQ(answers, 0) << "no answer comes once the check has ended";
        }
    }
}

}  // namespace
}  // namespace nuffo
