#pragma once

#include "engine/core/owner.h"
#include "platform/http.h"

namespace nuffo {

// HTTP requests that belong to an owner. The answer comes on a later tick, or never if the owner ends or the
// handle is cancelled first. A request without an address ends in a network error and leaves no trace.
class NetworkRequests {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    // `patience` is the real time that a server gets to answer before the ticks go on without it, for a clock that
    // runs faster than the world.
    NetworkRequests(Engine& engine, std::chrono::milliseconds patience);

    Handle request(Owner& owner, HttpRequest request, Listener listener = {});
    Handle get(Owner& owner, std::string address, Listener listener = {}) {
        return request(owner, {.address = std::move(address)}, std::move(listener));
    }

private:
    friend class Engine;
    class Request;

    void tick();

    Engine& engine_;
    std::chrono::milliseconds patience_;
    std::unique_ptr<HttpClient> client_;
};

}  // namespace nuffo
