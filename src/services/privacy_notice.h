#pragma once

#include "foundation/game_object.h"
#include "platform/http.h"

namespace nuffo {

// A thin strip across the top of the title screen with the maker's privacy notice, shown once per install. A
// tap on it leads, past the parental gate and a question, to the privacy page.
class NoticeStrip : public GameObject {
public:
    struct Params {
        std::string text;  // lines separated by a backslash and "n"
        Millis close_time{};
        double y_offset = 0;
        std::string privacy_url;
        bool notify = false;
    };

    // `on_shown` runs when the strip has faded in; `on_gone` when it is destroyed, however that comes.
    NoticeStrip(Group& parent, const Params& params, Callback on_shown, Callback on_gone);

    void close();

private:
    void on_destroy() override;
    void offer_privacy_page();

    Params params_;
    Callback on_gone_;
    bool clicked_ = false;
};

// Asks for the notice once per run, at the first showing of the title, unless `gdpr_notice.json` says that it
// was seen. The strip goes when the title starts to hide.
class PrivacyNotice : public Owner {
public:
    explicit PrivacyNotice(Context& context);

    void init();
    void destroy();
    bool showing() const { return bool(notice_); }

private:
    void on_answer(const HttpResponse& response, const std::optional<Json>& answer);
    void show(const Json& answer);
    void mark_seen() const;
    std::string address(std::string_view action = {}) const;
    void log(std::string_view message) const;

    Context& context_;
    bool initialised_ = false;
    bool loaded_ = false;
    Handle request_;
    Handle scene_listener_;
    Weak<NoticeStrip> notice_;
};

// Splits at every separator; a separator at either end gives an empty piece there.
std::vector<std::string> my_split(std::string_view text, std::string_view separator);

}  // namespace nuffo
