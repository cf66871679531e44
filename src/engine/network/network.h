#pragma once

#include "engine/core/owner.h"
#include "platform/http.h"
#include "platform/json.h"

namespace nuffo {

// HTTP requests that belong to an owner. The answer comes on a later tick, or never if the owner ends or the
// handle is cancelled first. A request without an address ends in a network error and leaves no trace.
class NetworkRequests {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    // `patience` is the real time that a server gets to answer before the ticks go on without it, for a clock that
    // runs faster than the world.
    NetworkRequests(Engine& engine, std::chrono::milliseconds patience);
    // For a clock that keeps to the world's, as a window's does, pass nothing.
    void set_patience(std::chrono::milliseconds patience) { patience_ = patience; }

    Handle request(Owner& owner, HttpRequest request, Listener listener = {});
    Handle get(Owner& owner, std::string address, Listener listener = {}) {
        return request(owner, {.address = std::move(address)}, std::move(listener));
    }

    // `json` is nothing for an answer that is not JSON, or that did not come.
    using JsonListener = std::function<void(const HttpResponse& response, std::optional<Json> json)>;
    // An answer that came is also read as JSON, on another thread, so that no tick waits for a large one. One larger
    // than `max_bytes` is a network error.
    Handle get_json(Owner& owner, std::string address, std::size_t max_bytes, JsonListener listener);

private:
    friend class Engine;
    class Request;

    void tick();
    Handle start(Owner& owner, HttpRequest request,
                 std::function<void(const std::shared_ptr<Request>&, const HttpResponse&)> ended);

    Engine& engine_;
    std::chrono::milliseconds patience_;
    std::unique_ptr<HttpClient> client_;
};

}  // namespace nuffo
