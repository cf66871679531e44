/*
 * Runs an HTTP server on a loopback port and answers GET requests from three sources in turn: one
 * reply set for every path, a route set for the path, then the sample site on disk. The public
 * class hands its work to Listener, which owns the socket's thread and the state that tests and
 * server threads share under one mutex. A request is logged first, its route then runs without the
 * lock, and a held reply waits last. Going down releases the held replies before it joins the
 * thread, as a waiting request would block the join.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace nuffo {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::string_view kHostMark = "{host}";

void send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.delivery != Reply::Delivery::cut_short) return response.set_content(reply.body, reply.content_type);
    // The header promises the whole length but only half is written: a body of 100 bytes breaks
    // off after 50. The provider runs after this function has returned, so it keeps its own copy
    // of the body.
    response.set_content_provider(reply.body.size(), reply.content_type, [body = reply.body](auto, auto, auto& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

}  // namespace

// The socket, its threads, and all that they share with the test.
class LoopbackServer::Listener {
public:
    Listener(const LoopbackServer& server, int port) : server_(server) {
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        // The library's own options would let two servers share a port.
        http_.set_socket_options([](int socket) {
            // This lets a port be bound again while old connections to it linger, yet binding
            // still fails while another server listens there.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.Get(".*", [this](const auto& request, auto& response) {
            send(answer({request.path, request.target, {request.params.begin(), request.params.end()}}), response);
        });
        const int bound = port == 0                             ? http_.bind_to_any_port(kLoopback)
                          : http_.bind_to_port(kLoopback, port) ? port
                                                                : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
        host = fmt::format("{}:{}", kLoopback, bound);
        // The port is bound and `host` is set before the thread starts, so server threads can read
        // `host` without the lock. The constructor then waits for the loop to run, so that a later
        // `stop` finds something to stop.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }

    void stop() {
        // A second call does nothing, which lets the destructor follow an explicit `go_down`.
        if (!thread_.joinable()) return;
        http_.stop();
        thread_.join();
    }

    std::string host;
    std::mutex mutex;
    std::condition_variable release_signal;
    bool released = false;
    std::map<std::string, Route> routes;
    std::optional<Reply> only_reply;
    std::vector<std::string> targets;

private:
    Reply answer(const ServerRequest& request) {
        const Reply reply = route_for(request)(request);
        std::unique_lock lock(mutex);
        // A reply that is not held passes at once. Once `released` is set, held ones pass too, as
        // nothing sets it back.
        release_signal.wait(lock, [&] { return released || reply.delivery != Reply::Delivery::held; });
        return reply;
    }

    Route route_for(const ServerRequest& request) {
        const std::scoped_lock lock(mutex);
        // Logged before any reply is made, so a request that is still held already shows up in
        // `requests`.
        targets.push_back(request.target);
        // Each branch returns a copy, so the route runs after the lock is gone and may itself call
        // `serve` or `release`, which take the same mutex.
        if (only_reply) return [reply = *only_reply](const auto&) { return reply; };
        if (routes.contains(request.path)) return routes[request.path];
        return [this](const ServerRequest& asked) { return server_.sample(page_of(asked.target)); };
    }

    const LoopbackServer& server_;
    httplib::Server http_;
    std::thread thread_;
};

LoopbackServer::LoopbackServer(int port) : listener_(std::make_unique<Listener>(*this, port)) {}

LoopbackServer::~LoopbackServer() { go_down(); }

const std::string& LoopbackServer::host() const { return listener_->host; }

Options LoopbackServer::options(Options base) const {
    base.settings.push_back(fmt::format("server_host=\"{}\"", host()));
    base.settings.push_back("network_mode=\"http://\"");
    return base;
}

std::string LoopbackServer::page_of(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    if (path != "/vemora_xp.php") return std::string(path);
    // The query keeps its "?", so that the first key is matched as "?cn=" and later ones as
    // "&cn=". A key such as "xcn" thus does not pass for "cn".
    const std::string_view query = target.substr(path.size());
    const auto has = [query](std::string_view key) {
        return query.find(fmt::format("?{}=", key)) != query.npos || query.find(fmt::format("&{}=", key)) != query.npos;
    };
    // The in-house advert server tells its requests apart by their keys.
    if (has("ref") || has("cn")) return "/xp/thanks.json";
    // Without a query, or with none of the known keys, the answer is the creative. "?tpl=1&cn=2"
    // gives the thanks, as that test comes first.
    return has("tpl") ? "/xp/template.json" : "/xp/creative.json";
}

Reply LoopbackServer::sample(const std::string& path) const {
    const bool inside = path.starts_with('/') && path.find("..") == std::string::npos;
    auto content = inside
                       ? read_file(NUFFO_SAMPLE_SITE + path + (path.ends_with(".php") ? ".json" : ""), kResourceBound)
                       : std::nullopt;
    if (!content) return {.status = 404, .body = "Not found", .content_type = "text/plain"};
    if (path.ends_with(".png")) return {.body = *content, .content_type = "image/png"};
    // Pictures have returned by now, so their bytes are never rewritten. The search resumes at the
    // inserted host, which holds no mark, so the loop ends.
    for (auto at = content->find(kHostMark); at != std::string::npos; at = content->find(kHostMark, at)) {
        content->replace(at, kHostMark.size(), host());
    }
    return {.body = *content};
}

void LoopbackServer::serve(const std::string& path, Route route) {
    const std::scoped_lock lock(listener_->mutex);
    listener_->routes[path] = std::move(route);
}

void LoopbackServer::serve(const std::string& path, const Reply& reply) {
    // The other overload takes the lock. Taking it here as well would deadlock, as the mutex is
    // not recursive.
    serve(path, [reply](const ServerRequest&) { return reply; });
}

void LoopbackServer::serve_everywhere(const Reply& reply) {
    const std::scoped_lock lock(listener_->mutex);
    listener_->only_reply = reply;
}

void LoopbackServer::release() {
    const std::scoped_lock lock(listener_->mutex);
    listener_->released = true;
    listener_->release_signal.notify_all();
}

void LoopbackServer::go_down() {
    release();
    listener_->stop();
}

std::vector<std::string> LoopbackServer::requests(std::string_view prefix) const {
    const std::scoped_lock lock(listener_->mutex);
    std::vector<std::string> found = listener_->targets;
    std::erase_if(found, [prefix](const std::string& target) { return !target.starts_with(prefix); });
    return found;
}

}  // namespace nuffo
