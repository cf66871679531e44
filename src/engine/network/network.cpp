/*
 * Sends HTTP requests for owners and brings the answers back to their listeners. Starting one
 * makes a binding, which the owner adopts and the client's callback holds. The tick polls the
 * client, and an answer then finishes the binding and is dispatched to the listener. A JSON
 * request takes one more leg between the two: its body is parsed on another thread and delivered
 * once that is ready.
 */
#include "engine/network/network.h"

#include <nlohmann/json.hpp>

#include "engine/core/later.h"
#include "engine/engine.h"

namespace nuffo {

// Kept alive by the client's callback, and then by the reading of its answer.
class NetworkRequests::Request : public Binding {
public:
    Request(std::string address, HttpClient& client) : Binding(Kind::request, std::move(address)), client_(client) {}

    using Binding::finish;

    HttpClient::Id id = 0;
    Handle reading;

private:
    // Covers both legs, since a JSON request may be waiting for the server or for its reading. For
    // a plain request `reading` stays empty.
    void on_cancel() override {
        client_.cancel(id);
        reading.cancel();
    }

    HttpClient& client_;
};

namespace {

// What the reading of an answer hands back to the game.
struct ReadAnswer {
    HttpResponse response;
    std::optional<Json> json;
};

}  // namespace

NetworkRequests::NetworkRequests(Engine& engine, std::chrono::milliseconds patience)
    : engine_(engine), patience_(patience), client_(make_http_client()) {}

Handle NetworkRequests::start(Owner& owner, HttpRequest request,
                              std::function<void(const std::shared_ptr<Request>&, const HttpResponse&)> ended) {
    // An owner that has ended gets an empty handle, and nothing is recorded or sent.
    if (!owner.alive()) return {};
    if (!request.address.empty()) engine_.journal().record("http", request.address);
    const auto binding = std::make_shared<Request>(request.address, *client_);
    // The binding has to exist before the client starts, because the callback holds it; its id can
    // only be filled in from what the start returns.
    binding->id = client_->start(std::move(request), [binding, ended = std::move(ended)](const HttpResponse& response) {
        ended(binding, response);
    });
    return owner.adopt(binding);
}

Handle NetworkRequests::request(Owner& owner, HttpRequest request, Listener listener) {
    return start(owner, std::move(request), [this, listener](const auto& binding, const HttpResponse& response) {
        // Finished before the listener is called, and also when there is no listener.
        binding->finish();
        if (listener) engine_.dispatch("request", [&] { listener(response); });
    });
}

Handle NetworkRequests::get_json(Owner& owner, std::string address, std::size_t max_bytes, JsonListener listener) {
    // Both endings come through here: a failed request at once without JSON, an answer after its
    // reading.
    const auto deliver = [this, listener](Request& binding, const HttpResponse& response, std::optional<Json> json) {
        binding.finish();
        if (listener) engine_.dispatch("request", [&] { listener(response, std::move(json)); });
    };
    // The request ends with its owner while the client holds it, so the owner outlives this callback.
    return start(owner, {.address = std::move(address), .max_bytes = max_bytes},
                 [this, &owner, deliver](const auto& binding, const HttpResponse& response) {
                     if (response.is_error) return deliver(*binding, response, std::nullopt);
                     // The task takes its own copy of the response, because it may outlast this
                     // call.
                     auto read = on_own_thread([response]() mutable {
                         std::optional<Json> json = parse_json(response.body);
                         return std::make_shared<ReadAnswer>(ReadAnswer{std::move(response), std::move(json)});
                     });
                     // The callback keeps the binding alive through the reading, and the binding
                     // keeps the handle, so that cancelling the request cancels the reading too.
                     binding->reading = when_ready(owner, "answer being read", patience_, std::move(read),
                                                   [binding, deliver](const std::shared_ptr<ReadAnswer>& answer) {
                                                       deliver(*binding, answer->response, std::move(answer->json));
                                                   });
                 });
}

void NetworkRequests::tick() { client_->poll(patience_); }

}  // namespace nuffo
