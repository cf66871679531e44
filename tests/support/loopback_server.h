#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"

namespace nuffo {

struct ServerRequest {
    std::string path;
    std::string target;  // the path and the query, as they were sent
    std::map<std::string, std::string> query;
};

struct Reply {
    enum class Delivery {
        whole,
        held,       // nothing comes until `release`
        cut_short,  // the connection breaks in the middle of the body
    };

    int status = 200;
    std::string body{};
    std::string content_type = "application/json";
    std::string location{};  // for a redirect
    Delivery delivery = Delivery::whole;
};

// The maker's servers, all on one loopback port. Left alone it serves the sample site of tests/support/site: a file
// answers for its own path, "NAME.php.json" for "NAME.php" and an SVG for its ".png" and "-hd.png". In JSON, "{host}"
// stands for this server.
class LoopbackServer {
public:
    // Runs on one of the server's threads.
    using Route = std::function<Reply(const ServerRequest&)>;

    // 0 takes any free port. Throws when the port cannot be had.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    // "127.0.0.1:PORT"
    const std::string& host() const;
    std::string address(const std::string& path) const { return "http://" + host() + path; }
    // The same options, with every request of the game pointed here.
    Options options(Options base = {}) const;

    // What the sample site has under a path; status 404 when it has nothing.
    Reply sample(const std::string& path) const;
    // The path of the sample site that answers a target (a path with its query): most often the path itself, but
    // the in-house advert server answers its creatives, templates and pings at one path.
    static std::string page_of(std::string_view target);

    // Each takes the place of the sample site, and of an earlier route of that path.
    void serve(const std::string& path, Route route);
    void serve(const std::string& path, const Reply& reply);
    // Answers every path alike, whatever the routes say.
    void serve_everywhere(const Reply& reply);
    // Lets the held replies go, now and from now on.
    void release();
    // Closes the port for good.
    void go_down();

    // The targets asked for so far that begin with `prefix`, oldest first.
    std::vector<std::string> requests(std::string_view prefix = {}) const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace nuffo
