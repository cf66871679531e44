#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/files.h"

namespace nuffo {

// A GET request. An empty address stands for "no server": nothing is sent, and the answer is a network error.
struct HttpRequest {
    std::string address;
    // When set, an answer of status 200 replaces this file, whole or not at all, and the response has no body.
    Path download_to{};
    // When set, a download of any other Content-Type is not stored.
    std::string download_type{};
    // When set, an answer larger than this, or than the client's bound, ends in a network error.
    std::size_t max_bytes = 0;
    // When set, asked before a download is stored to make room for its bytes on the disk; a download that it finds no
    // room for is not stored, and ends as an error.
    std::function<bool(std::uintmax_t bytes)> make_room{};
};

struct HttpResponse {
    bool is_error = false;  // No complete answer arrived, or a download could not be stored; `body` says why.
    int status = 0;
    std::string body{};
    std::string content_type{};
};

// Fetches from the web without blocking. Callbacks run only inside `poll`, once each, and may start or cancel
// requests.
class HttpClient {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual Id start(HttpRequest request, Callback callback) = 0;

    // The request never calls back. Does nothing for one that has ended.
    virtual void cancel(Id id) = 0;

    // Moves the transfers on and delivers those that have ended. On a virtual clock, `patience` is how much real
    // time, from its start, a server gets to finish each transfer first: one that never answers holds up only the
    // polls of that time.
    virtual void poll(std::chrono::milliseconds patience = {}) = 0;
};

// What an answer that lists games to promote can need: some hundreds of them, far below what a list file may hold.
inline constexpr std::size_t kGamesListAnswerBound = 256 << 10;
// The most games that such a list keeps, far more than any list has: the rest of a longer one are left out, so that
// what the game builds and checks for a list is bounded however many it names.
inline constexpr std::size_t kMostListedGames = 200;

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bytes = 8 << 20;
};

// The real client: http and https only, in redirects too, with certificates checked.
std::unique_ptr<HttpClient> make_http_client(HttpLimits limits = {});

}  // namespace nuffo
