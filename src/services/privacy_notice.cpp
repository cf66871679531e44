/*
 * Asks a server for a short notice text, shows it as a strip over the running scene and records on
 * disk that it was seen, after which later runs no longer ask. Control runs from init() through
 * the request to on_answer() and show(), which builds the strip and hands it two callbacks; these
 * send the pings to the server and write the record. The strip drives its own fades, taps and
 * closing time. init() has to come first, since answers are dropped while `initialised_` is false;
 * destroy() ends the request, the scene listener and the strip together.
 */
#include "services/privacy_notice.h"

#include <nlohmann/json.hpp>

#include "components/parental_gate.h"
#include "engine/network/network.h"
#include "engine/scenes/scenes.h"
#include "engine/widgets/alert.h"
#include "foundation/layout.h"

namespace nuffo {
namespace {

constexpr auto kSeenFile = "gdpr_notice.json";
constexpr double kLineStep = 13;
constexpr double kSideMargin = 30;
constexpr double kCloseSize = 25;
constexpr double kCloseInset = 13;
constexpr Millis kFade = 50ms;

// The app's name at the maker's servers: its own id there, else the last part of its package id.
std::string app_name(const Settings& settings) {
    if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
    // A package id such as "com.example.game" gives "game". One without a dot, or with a dot at
    // its end, leaves `last_part` empty and is sent whole.
    const auto dot = settings.sku.find_last_of('.');
    const std::string last_part = dot == std::string::npos ? "" : settings.sku.substr(dot + 1);
    if (!last_part.empty()) return last_part;
    return settings.sku.empty() ? "no_name" : settings.sku;
}

}  // namespace

std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        // `start` moves on by the separator's length, so the separator must not be empty. At the
        // last piece `end` is npos and `end - start` a huge count, which substr cuts to what is
        // left. An empty text gives one empty piece.
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + separator.size();
    }
}

NoticeStrip::NoticeStrip(Group& parent, const Params& params, Callback on_shown, Callback on_gone)
    : GameObject(parent), params_(params), on_gone_(std::move(on_gone)) {
    context().adverts->hide_banner();
    const auto lines = my_split(params.text, "\\n");
    const auto count = static_cast<double>(lines.size());
    // One line gives a height of 23, below 26, so `base` becomes 13 and the line lands at y = 6.5
    // - 6.5 = 0, the middle. Two lines give 36 and a base of 10, with the lines at -8 and 5.
    const double height = count * kLineStep + 10;
    const double base = height < 26 ? 10 + (26 - height) : 10;
    const double width = screen().width();
    position = {kContentCentre.x, screen().top + params.y_offset + height / 2};

    Shape& background = add_rect({width, height}, {}, kBlack.with_alpha(0.6));
    on_touch(background, [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended && !clicked_) {
            show_parental_gate(*this, [this] { offer_privacy_page(); });
        }
    });

    std::vector<Text*> texts;
    double widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = base / 2 + (static_cast<double>(i) - count / 2) * kLineStep;
        Text& line = add_text(lines[i], {.font = Font::bold, .size = 10}, {0, y});
        widest = std::max(widest, line.width());
        texts.push_back(&line);
    }
    // The widest line sets one scale for them all, so the lines keep the same letter size: 580
    // wide on a strip of 320 gives 290 / 580 = 0.5.
    if (widest > width - kSideMargin) {
        for (Text* line : texts) line->set_scale((width - kSideMargin) / widest);
    }

    Picture& close_button =
        add_picture("images/gdpr_notice/cancel.png", {kCloseSize, kCloseSize},
                    {width / 2 - kCloseInset - get_safe_offset(engine()), -height / 2 + kCloseInset});
    on_touch(close_button, [this](const Touch& touch) {
        // The flag is set at the first press, so further presses do not start the fade again and a
        // tap on the strip during the fade-out opens no gate.
        if (touch.began() && !std::exchange(clicked_, true)) close();
    });

    // In front of whatever comes later, but not of a view that holds the keys, such as the gate it opens.
    each_tick("front", [this] {
        if (!context().keys_blocked()) to_front();
    });
    alpha = 0;
    animate("fade").to({.alpha = 1}, kFade, Ease::in_sine).then(std::move(on_shown));
    // An answer without a closing time gives 0 and sets no timer; the strip then stays until it is
    // closed by hand or destroyed.
    if (params.close_time > 0ms) after("close", params.close_time, [this] { close(); });
}

void NoticeStrip::close() {
    cancel_transition("fade");
    animate("fade").to({.alpha = 0}, kFade, Ease::out_sine).then([this] { destroy(); });
}

void NoticeStrip::on_destroy() {
    // Done here and not in close(), because PrivacyNotice::destroy() removes the strip without
    // calling close(), and the hidden banner has to come back then too.
    context().adverts->show_banner();
    if (on_gone_) on_gone_();
}

void NoticeStrip::offer_privacy_page() {
    constexpr int kYes = 2;
    show_alert(
        *this, "Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}, [this](int button) {
            if (button != kYes) return;
            params_.privacy_url.empty() ? engine().open_page(kPrivacyPage) : engine().open_url(params_.privacy_url);
        });
}

PrivacyNotice::PrivacyNotice(Context& context) : Owner(context.engine), context_(context) {}

std::string PrivacyNotice::address(std::string_view action) const {
    const Settings& settings = context_.settings;
    Query query{{"store", target_name(settings.target_platform)},
                {"app", app_name(settings)},
                {"bid", engine().system().bundle_id},
                {"fv", settings.show_ads ? "0" : "1"}};
    if (!action.empty()) query.emplace_back("action", action);
    return settings.server_address(settings.privacy_notice_host, "/get_gdpr_config.php", query);
}

void PrivacyNotice::init() {
    // destroy() does not reset `loaded_`, so a second init() does nothing, even if the first
    // request failed.
    if (std::exchange(loaded_, true)) return;
    log("init()");
    initialised_ = true;
    if (!file_exists(engine().folders().documents / kSeenFile)) {
        log("get_remote_data()");
        request_ = engine().network().get_json(
            *this, address(), kSettingsBound,
            [this](const HttpResponse& response, std::optional<Json> answer) { on_answer(response, answer); });
    }
    if (!engine().scenes().current()) return log("ERROR NO SCENE");
    const std::string scene = engine().scenes().current_name();
    scene_listener_ = listen<SceneEvent>("privacy notice", [this, scene](const SceneEvent& event) {
        if (event.phase == SceneEvent::Phase::will_hide && event.scene == scene) destroy();
    });
}

void PrivacyNotice::destroy() {
    log("destroy()");
    initialised_ = false;
    request_.cancel();
    scene_listener_.cancel();
    notice_.destroy();
}

// Only a whole answer with a text counts: an error page is neither shown nor taken as seen.
void PrivacyNotice::on_answer(const HttpResponse& response, const std::optional<Json>& answer) {
    request_ = {};
    if (!initialised_) return log("Not initialized on callback");
    if (response.is_error || response.status != 200) return log("data download error!");
    log("data: " + response.body);
    const auto text = answer ? loose_text(member(*answer, "t")) : std::nullopt;
    // No record is written here, so the next run asks again.
    if (!text) return;
    if (*text == "e") {
        log("Not in EU");
        return mark_seen();
    }
    show(*answer);
}

void PrivacyNotice::show(const Json& answer) {
    notice_.destroy();
    const NoticeStrip::Params params{
        .text = *loose_text(member(answer, "t")),
        .close_time = Millis(loose_number(member(answer, "ttc")).value_or(0)),
        .y_offset = loose_number(member(answer, "y")).value_or(0),
        .privacy_url = loose_text(member(answer, "pp")).value_or(context_.settings.privacy_url),
        .notify = loose_number(member(answer, "n")).value_or(0) > 0};
    const auto on_shown = [this, notify = params.notify] {
        // Without `notify` the record is written as soon as the strip has faded in. With it, the
        // record waits for status 200 to the "open" ping, so after a failed ping the next run asks
        // for the notice again.
        if (!notify) return mark_seen();
        log("OPEN: " + address("open"));
        engine().network().get(*this, address("open"), [this](const HttpResponse& ping) {
            if (!ping.is_error && ping.status == 200) mark_seen();
        });
    };
    const auto on_gone = [this, notify = params.notify] {
        if (!notify) return;
        log("CLOSE: " + address("close"));
        engine().network().get(*this, address("close"));
    };
    notice_ = engine().stage().add<NoticeStrip>(params, on_shown, on_gone);
}

void PrivacyNotice::mark_seen() const {
    log("Save localy");
    save_table({{"seen", true}}, engine().folders().documents / kSeenFile, kSettingsBound);
}

void PrivacyNotice::log(std::string_view message) const {
    context_.log_line("LIB_GDPR_NOTICE: " + std::string(message));
}

}  // namespace nuffo
