/*
 * Fetches a JSON object of switches and delays, copies the known keys into the shared settings and
 * emits an event with the outcome. get_config() builds the address from the mode and the settings,
 * on_answer() rejects answers that failed or do not report success, and parse_config() applies the
 * table of mappings row by row. Rejected answers go through notify_error(), which logs and emits
 * an error event. Listeners read the new switches and delays from the settings, and the time and
 * texts from the event.
 */
#include "services/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/network/network.h"
#include "foundation/context.h"
#include "lib_ads/adapters/test_panel.h"

namespace nuffo {
namespace {

constexpr auto kPath = "/c/vemora_rc.php";

// "1", as text or number, is on; everything else, true included, is off.
bool flag_value(const Json& value) { return loose_text(value) == "1"; }

// One answer key and the setting it writes.
struct Mapping {
    std::string_view key;
    std::string_view setting;
    std::function<void(Settings&, const Json&)> write;
    // Runs when the answer lacks the key. Rows that leave it empty keep the setting as it was.
    std::function<void(Settings&)> default_when_unset{};
};

// A value that cannot be read as a number is stored as 0, so after this call the setting is never
// unset.
void set_number(std::optional<double>& setting, const Json& value) { setting = loose_number(value).value_or(0); }

std::vector<Mapping> mappings() {
    return {
        {"rd", "rateDialog", [](Settings& s, const Json& v) { s.rate_dialog = flag_value(v); }},
        {"mg", "more_vemora_games", [](Settings& s, const Json& v) { s.more_vemora_games = flag_value(v); }},
        {"xp", "show_crosspromo_icon", [](Settings& s, const Json& v) { s.show_crosspromo_icon = flag_value(v); }},
        {"fod_not", "fo_delay_notification", [](Settings& s, const Json& v) { set_number(s.fo_delay_notification, v); },
         [](Settings& s) { s.fo_delay_notification = s.fo_delay_notification.value_or(0); }},
        {"fod_ban", "fo_delay_banner", [](Settings& s, const Json& v) { set_number(s.fo_delay_banner, v); },
         [](Settings& s) { s.fo_delay_banner = s.fo_delay_banner.value_or(0); }},
        {"fod_int", "fo_delay_interstitial", [](Settings& s, const Json& v) { set_number(s.fo_delay_interstitial, v); },
         [](Settings& s) { s.fo_delay_interstitial = s.fo_delay_interstitial.value_or(0); }},
    };
}

}  // namespace

// The app id is copied once, so a later change of the setting does not reach a client already
// made.
RemoteConfigClient::RemoteConfigClient(Context& context)
    : Owner(context.engine), context_(context), app_id_(context.settings.more_games_app_id) {}

std::string RemoteConfigClient::get_url() const {
    const Settings& settings = context_.settings;
    const Query query{{"a", app_id_},
                      {"s", target_name(settings.target_platform)},
                      {"v", settings.app_version},
                      {"vs", engine().system().app_version},
                      {"b", engine().system().build},
                      {"as", context_.session.coppa == false ? "1" : "0"}};
    if (mode_ == Mode::local) {
        const std::string& host = settings.remote_config_local_host;
        return host.empty() ? "" : with_query("http://" + host + kPath, query);
    }
    return settings.server_address(settings.remote_config_host, kPath, query);
}

void RemoteConfigClient::set_mode(Mode mode) {
    mode_ = context_.settings.debug && mode == Mode::local ? Mode::local : Mode::remote;
}

void RemoteConfigClient::get_config() {
    const std::string url = get_url();
    // With no server set, the remote mode still asks, so that the network answers with its error on a later tick.
    if (url.empty() && mode_ == Mode::local) return context_.log("LIB_REMOTE_CONFIG", "FATAL ERROR: bad mode");
    context_.log("LIB_REMOTE_CONFIG", "get_config: " + url);
    request_.cancel();
    request_ = engine().network().get_json(
        *this, url, kSettingsBound,
        [this](const HttpResponse& response, std::optional<Json> answer) { on_answer(response, answer); });
}

void RemoteConfigClient::on_answer(const HttpResponse& response, const std::optional<Json>& answer) {
    request_ = {};
    if (response.is_error) return notify_error(response.body);
    // 304 passes here as well, but its body must still hold a successful JSON answer below.
    if (response.status != 200 && response.status != 304) {
        return notify_error("bad response code: " + std::to_string(response.status));
    }
    if (!answer || !answer->is_object() || !is_set(member(*answer, "success"))) {
        return notify_error("unsuccessful config response");
    }
    context_.log("LIB_REMOTE_CONFIG", "answer: " + to_text(*answer));
    parse_config(*answer);
}

void RemoteConfigClient::parse_config(const Json& answer) {
    // Checked again because parse_config() is public and can be reached without on_answer().
    if (!answer.is_object()) return notify_error("parse_config: bad config data");
    for (const Mapping& row : mappings()) {
        // The list holds setting names, not answer keys: "fo_delay_banner" matches, "fod_ban" does
        // not. An excluded setting is spared its default too.
        if (std::ranges::find(exclude_settings, row.setting) != exclude_settings.end()) {
            context_.log("LIB_REMOTE_CONFIG", "WARNING: exclude_settings: " + std::string(row.setting));
            continue;
        }
        if (answer.contains(std::string(row.key))) {
            row.write(context_.settings, answer.at(std::string(row.key)));
        } else if (row.default_when_unset) {
            row.default_when_unset(context_.settings);
        }
    }
    // Emitted after the loop, so that listeners find the settings already written. A missing time
    // becomes 0 and missing texts become empty.
    RemoteConfigEvent event{.status = RemoteConfigEvent::Status::refresh};
    event.response = RemoteConfigEvent::Response{
        .server_time = static_cast<std::int64_t>(loose_number(member(answer, "t")).value_or(0)),
        .xmas = loose_text(member(answer, "xmas")).value_or(""),
        .popup = loose_text(member(answer, "popup")).value_or("")};
    engine().events().emit(event);
}

Group& remote_config_test_panel(Context& context, Group& parent, Vec2 at) {
    TestPanel panel(parent, at, 15, {.height = 30, .step = 30});
    // The button callbacks hold copies of this pointer, which keep the client and its request
    // alive after the function has returned.
    auto client = std::make_shared<RemoteConfigClient>(context);
    const auto label = [client] {
        return std::string("Mode: ") + (client->mode() == RemoteConfigClient::Mode::local ? "local" : "remote");
    };
    panel.button("Get config", [client] { client->get_config(); });
    panel.toggle(label(), [client, label] {
        using enum RemoteConfigClient::Mode;
        // set_mode() turns "local" into "remote" outside debug, so the label is built from the
        // mode now in force and not from the one asked for.
        client->set_mode(client->mode() == local ? remote : local);
        return label();
    });
    return panel.group();
}

void RemoteConfigClient::notify_error(std::string info) {
    // Logged first, because the next line moves `info` away.
    context_.log("LIB_REMOTE_CONFIG", "error: " + info);
    engine().events().emit(RemoteConfigEvent{.status = RemoteConfigEvent::Status::error, .info = std::move(info)});
}

}  // namespace nuffo
