#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <string_view>
#include <thread>
#include <type_traits>

#include "engine/core/owner.h"

namespace nuffo {

// Work that ends on another thread and is taken up on the game's: `done` hears its result on a later tick, through
// `owner`, so that it is never heard once the owner has ended or the handle was cancelled. On a clock that runs
// faster than the world, the ticks wait for the result until `patience` of real time has passed since it was asked
// for, and then go on without it.
template <class Result, class Done>
Handle when_ready(Owner& owner, std::string_view label, std::chrono::milliseconds patience,
                  std::shared_future<Result> result, Done done) {
    const auto waited_for_until = std::chrono::steady_clock::now() + patience;
    const auto poll = std::make_shared<Handle>();
    *poll = owner.each_tick(label, [result, waited_for_until, poll, done = std::move(done)] {
        if (result.wait_until(waited_for_until) != std::future_status::ready) return;
        poll->cancel();
        done(result.get());
    });
    return *poll;
}

// Runs `work` on a thread of its own that nothing joins, so that an owner that ends while slow work is under way
// does not wait for it to end: the result is dropped when it comes.
template <class Work>
std::shared_future<std::invoke_result_t<Work&>> on_own_thread(Work work) {
    using Result = std::invoke_result_t<Work&>;
    std::promise<Result> promise;
    std::shared_future<Result> result = promise.get_future().share();
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }).detach();
    return result;
}

}  // namespace nuffo
