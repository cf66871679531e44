/*
 * Runs an HttpClient against a local server and checks redirects, size bounds, downloads into a
 * file and cancelling. Most requests go through `fetch`, which starts one and polls until the
 * callback has stored the answer; the last test calls start and poll itself. The client is bound
 * to 100 bytes, so a body of 101 is just too large.
 */
#include "platform/http.h"

#include "support/game.h"
#include "support/loopback_server.h"

namespace nuffo {
namespace {

class Http : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client->start(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered before the poll";
        client->poll(20s);
        // Throws when the poll ended without an answer, so the test fails here.
        return answer.value();
    }

    LoopbackServer server;
    std::unique_ptr<HttpClient> client = make_http_client({.bytes = 100});
};

TEST_F(Http, FollowsRedirectsToTheAnswer) {
    server.serve("/old", {.status = 302, .location = "/new"});
    server.serve("/new", {.body = "{}"});
    const auto response = fetch({server.address("/old")});
    EXPECT_FALSE(response.is_error);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{}");
}

TEST_F(Http, WhatIsUnsafeOrTooLargeIsANetworkError) {
    server.serve("/local", {.status = 302, .location = "file:///etc/passwd"});
    server.serve("/large", {.body = std::string(101, 'x')});
    server.serve("/small", {.body = std::string(11, 'x')});
    const std::string addresses[] = {"", "file:///etc/passwd", server.address("/a b"), server.address("/local"),
                                     server.address("/large")};
    for (const auto& address : addresses) EXPECT_TRUE(fetch({address}).is_error) << address;
    // A request may bound its answer below the client's bound, never above it.
    EXPECT_FALSE(fetch({.address = server.address("/small"), .max_bytes = 11}).is_error);
    // The bound is inclusive: 11 bytes pass a bound of 11 and fail one of 10.
    EXPECT_TRUE(fetch({.address = server.address("/small"), .max_bytes = 10}).is_error);
    EXPECT_TRUE(fetch({.address = server.address("/large"), .max_bytes = 1000}).is_error);
}

TEST_F(Http, OnlyAGoodDownloadReplacesTheFile) {
    const ScratchFolder folder;
    const Path file = folder.path() / "icon.png";
    write_file(file, "old");
    server.serve("/page", {.body = "<html>", .content_type = "text/html"});
    server.serve("/large", {.body = std::string(101, 'x'), .content_type = "image/png"});
    server.serve("/good", {.body = "new", .content_type = "image/png"});
    server.serve("/unchanged", {.status = 304, .content_type = "image/png"});
    // In turn: a path never served, the wrong content type, one byte over the bound, and a 304,
    // which brings no new content.
    for (const char* path : {"/missing", "/page", "/large", "/unchanged"}) {
        fetch({server.address(path), file, "image/png"});
        EXPECT_EQ(read_file(file, kResourceBound), "old") << path;
    }
    fetch({server.address("/good"), file, "image/png"});
    EXPECT_EQ(read_file(file, kResourceBound), "new");
    // The folder does not exist, so even a good answer ends as an error when it cannot be stored.
    EXPECT_TRUE(fetch({server.address("/good"), folder.path() / "no" / "folder"}).is_error);
}

TEST_F(Http, AnAnswerMayCancelOneThatIsAlreadyIn) {
    HttpClient::Id second = 0;
    // Captures `second` by reference, since its id is known only after the next start; the
    // callback runs later, in the poll.
    client->start({}, [&](const HttpResponse&) { client->cancel(second); });
    second = client->start({}, [](const HttpResponse&) { ADD_FAILURE(); });
    client->poll();
}

}  // namespace
}  // namespace nuffo
