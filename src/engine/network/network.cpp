#include "engine/network/network.h"

#include "engine/engine.h"

namespace nuffo {

// Kept alive by the client's callback.
class NetworkRequests::Request : public Binding {
public:
    Request(std::string address, HttpClient& client) : Binding(Kind::request, std::move(address)), client_(client) {}

    using Binding::finish;

    HttpClient::Id id = 0;

private:
    void on_cancel() override { client_.cancel(id); }

    HttpClient& client_;
};

NetworkRequests::NetworkRequests(Engine& engine, std::chrono::milliseconds patience)
    : engine_(engine), patience_(patience), client_(make_http_client()) {}

Handle NetworkRequests::request(Owner& owner, HttpRequest request, Listener listener) {
    if (!owner.alive()) return {};
    if (!request.address.empty()) engine_.journal().record("http", request.address);
    const auto binding = std::make_shared<Request>(request.address, *client_);
    binding->id = client_->start(std::move(request), [this, binding, listener](const HttpResponse& response) {
        binding->finish();
        if (listener) engine_.dispatch("request", [&] { listener(response); });
    });
    return owner.adopt(binding);
}

void NetworkRequests::tick() { client_->poll(patience_); }

}  // namespace nuffo
