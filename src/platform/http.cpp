/*
 * Runs GET requests side by side on one curl multi handle, driven by the caller's polls. `start`
 * builds a Transfer inside the client's map and hands it to curl; `poll` lets curl move the data,
 * marks the transfers that curl reports as done, then takes them out of the map and delivers their
 * answers. A transfer counts as ended once its response is set, whether by curl or by a failure at
 * the start.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/address.h"

namespace nuffo {
namespace {

constexpr int kStatusOk = 200;
constexpr long kMaxRedirects = 5;

HttpResponse network_error(std::string reason) { return {.is_error = true, .body = std::move(reason)}; }

// One request, from its start until its answer is taken.
class Transfer {
public:
    // A request's own bound can only tighten the client's: with a client bound of 1000, a request
    // for 200 gets 200, while one for 5000, or for 0, gets 1000. Curl is given `this` for both the
    // received data and the finished message, so the object must stay at one address for its whole
    // life.
    Transfer(CURLM* pool, HttpRequest request, HttpClient::Callback callback, HttpLimits limits)
        : pool_(pool),
          request_(std::move(request)),
          callback_(std::move(callback)),
          max_bytes_(request_.max_bytes ? std::min(request_.max_bytes, limits.bytes) : limits.bytes) {
        // The failure is only noted here, without a handle. The next poll delivers it like any
        // other answer, so the callback does not run inside `start`.
        if (!is_web_address(request_.address)) {
            response_ = network_error(request_.address.empty() ? "no server is set" : "not a web address");
            return;
        }
        handle_ = curl_easy_init();
        curl_easy_setopt(handle_, CURLOPT_URL, request_.address.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(pool_, handle_) != CURLM_OK) response_ = network_error("could not start");
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (!handle_) return;
        // The handle has to leave the pool before it is cleaned up.
        curl_multi_remove_handle(pool_, handle_);
        curl_easy_cleanup(handle_);
    }

    bool has_ended() const { return response_.has_value(); }
    std::chrono::steady_clock::time_point started() const { return started_; }

    void end(CURLcode result) {
        if (result != CURLE_OK) {
            // `receive` refuses data only when the bound would be passed, and curl reports that
            // refusal as a write error.
            response_ = network_error(result == CURLE_WRITE_ERROR ? "answer too large" : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        const char* type = nullptr;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle_, CURLINFO_CONTENT_TYPE, &type);
        response_ = {.status = static_cast<int>(status), .body = std::move(body_), .content_type = type ? type : ""};
    }

    void deliver() {
        if (is_wanted_download()) {
            // Room is made before the write, while the body's size is still known. The exchange
            // then empties the body, so the callback sees none after a successful store. An answer
            // of another status or type skips all this and keeps its body.
            if (request_.make_room && !request_.make_room(response_->body.size())) {
                response_ = network_error("no room to keep the download");
            } else if (!write_file(request_.download_to, std::exchange(response_->body, {}))) {
                response_ = network_error("could not store the download");
            }
        }
        if (callback_) callback_(*response_);
    }

private:
    // Curl's element size is always 1, so the third argument is the number of bytes. Returning
    // less than that makes curl abort the transfer; a body of exactly `max_bytes_` still passes.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + size > self.max_bytes_) return 0;
        self.body_.append(data, size);
        return size;
    }

    // A network error has status 0 and so is never stored.
    bool is_wanted_download() const {
        return !request_.download_to.empty() && response_->status == kStatusOk &&
               (request_.download_type.empty() || request_.download_type == response_->content_type);
    }

    CURLM* pool_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    CURL* handle_ = nullptr;
    HttpRequest request_;
    HttpClient::Callback callback_;
    std::size_t max_bytes_;
    std::string body_;
    std::optional<HttpResponse> response_;
};

class CurlClient final : public HttpClient {
public:
    explicit CurlClient(HttpLimits limits) : limits_(limits) {}

    Id start(HttpRequest request, Callback callback) override {
        // Built in place, as a Transfer can be neither copied nor moved. Ids begin at 1 and are
        // not used again, so a late `cancel` cannot hit a newer request.
        transfers_.try_emplace(++last_id_, pool_.get(), std::move(request), std::move(callback), limits_);
        return last_id_;
    }

    void cancel(Id id) override { transfers_.erase(id); }

    void poll(std::chrono::milliseconds patience) override {
        if (transfers_.empty()) return;
        advance(patience);
        // The ids are gathered first because callbacks may change the map. A transfer cancelled by
        // an earlier callback is no longer found and is skipped; the one being delivered is
        // already out of the map, so cancelling it from its own callback does nothing.
        std::vector<Id> ended;
        for (const auto& [id, transfer] : transfers_) {
            if (transfer.has_ended()) ended.push_back(id);
        }
        for (const Id id : ended) {
            if (auto entry = transfers_.extract(id)) entry.mapped().deliver();
        }
    }

private:
    // Waits until every transfer has ended or has run for `patience` since its start.
    void advance(std::chrono::milliseconds patience) {
        using Clock = std::chrono::steady_clock;
        for (int running = 0; curl_multi_perform(pool_.get(), &running) == CURLM_OK;) {
            // Finished transfers are marked before the deadline is worked out, so that they do not
            // prolong the wait.
            take_ended();
            const Clock::time_point now = Clock::now();
            Clock::time_point deadline = now;
            // The latest deadline counts: with a patience of 1000 ms and transfers started at 0
            // and 300 ms, a look at 500 ms leaves 800 ms. With no patience the deadline is now,
            // and the loop ends after one pass.
            for (const auto& [id, transfer] : transfers_) {
                if (!transfer.has_ended()) deadline = std::max(deadline, transfer.started() + patience);
            }
            // Rounded up, so that a last fraction of a millisecond is still waited for.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
            if (running == 0 || left.count() <= 0) return;
            curl_multi_poll(pool_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
    }

    void take_ended() {
        int count = 0;
        while (const CURLMsg* message = curl_multi_info_read(pool_.get(), &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->end(message->data.result);
        }
    }

    HttpLimits limits_;
    // Declared before the transfers and so destroyed after them, as their destructors still use
    // the pool.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool_{curl_multi_init(), curl_multi_cleanup};
    std::map<Id, Transfer> transfers_;
    Id last_id_ = 0;
};

}  // namespace

std::unique_ptr<HttpClient> make_http_client(HttpLimits limits) { return std::make_unique<CurlClient>(limits); }

}  // namespace nuffo
