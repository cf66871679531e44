#pragma once

#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "foundation/events.h"
#include "platform/http.h"
#include "platform/json.h"

namespace nuffo {

class Context;

// Asks the maker's configuration server for a few switches and delays, writes them into the settings for the rest
// of the run, and announces the outcome as a RemoteConfigEvent. Each place that asks makes a client of its own;
// a client has one request in flight at most, and a newer one silences the older.
class RemoteConfigClient : public Owner {
public:
    enum class Mode { remote, local };

    explicit RemoteConfigClient(Context& context);

    // Empty when the mode has no server.
    std::string get_url() const;
    // "local" is for debug builds only; anything else asks the real server.
    void set_mode(Mode mode);
    Mode mode() const { return mode_; }
    void get_config();
    bool pending() const { return request_.active(); }
    // Writes the answer's values into the settings and announces them.
    void parse_config(const Json& answer);
    void cancel_request() { request_.cancel(); }

    // Settings that this client leaves alone, by their server names.
    std::vector<std::string> exclude_settings;

private:
    void on_answer(const HttpResponse& response, const std::optional<Json>& answer);
    void notify_error(std::string info);

    Context& context_;
    std::string app_id_;
    Mode mode_ = Mode::remote;
    Handle request_;
};

// A debug panel at `at` with a client of its own: "Get config" asks its server, and "Mode" switches it between the
// real server and the local one, which only a debug build may choose.
Group& remote_config_test_panel(Context& context, Group& parent, Vec2 at);

}  // namespace nuffo
