/*
 * Builds the scrolling column of buttons with which a debug build drives adverts by hand, reads
 * the test ids that such buttons pass on, and puts a chosen panel on the stage. Buttons are
 * appended from the top down at a running height, which also sets how far the column scrolls. The
 * ids come from the settings for a few networks and otherwise from a JSON table, and are parsed
 * into hooks on construction. A stand on the stage keeps asking the ad library for the panel and,
 * after several refusals, loads the network's adapter and asks that instead.
 */
#include "lib_ads/adapters/test_panel.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/scenes/scenes.h"
#include "foundation/context.h"
#include "lib_ads/lib_ads_utils.h"

namespace nuffo {
namespace {

constexpr double kDragStartsAt = 8;
constexpr Color kFace = Color::hex(0xf2f2f2);
constexpr Color kPressedFace = Color::hex(0xb8d8f0);
constexpr Color kEdge = Color::hex(0x9e9e9e);

std::optional<std::string> text_field(const Json& record, std::string_view key) {
    return loose_text(member(record, key));
}

AdHook parse_hook(const Json& record) {
    return {.pid = text_field(record, "pid"),
            .sid = text_field(record, "sid"),
            .tid = text_field(record, "tid"),
            .y_align = text_field(record, "yAlign"),
            .banner_size = text_field(record, "banner_size"),
            .banner_width = loose_number(member(record, "banner_width")),
            .banner_height = loose_number(member(record, "banner_height")),
            .size = text_field(record, "size")};
}

// The networks whose panels carry test ids of their own, which are settings.
Json built_in_records(const Settings& settings, std::string_view provider) {
    if (provider == "appodeal") return {{"init_params", {{"pid", settings.appodeal_test_key}}}};
    if (provider == "fyber")
        return {{"init_params", {{"pid", settings.fyber_test_pid}, {"sid", settings.fyber_test_sid}}}};
    if (provider == "startapp") return {{"init_params", {{"pid", settings.startapp_test_id}}}};
    if (provider == "avocarrot") {
        return {{"banner_params", {{"pid", settings.avocarrot_test_banner}, {"yAlign", "top"}, {"size", "small"}}},
                {"interstitial_params", {{"pid", settings.avocarrot_test_interstitial}}},
                {"rewarded_video_params", {{"pid", settings.avocarrot_test_rewarded}}}};
    }
    // Null, unlike an empty object, tells the TestRecords constructor to look in the documents
    // table instead.
    return nullptr;
}

}  // namespace

// The view reaches from `at.y` down to the bottom of the screen, and its position is its centre,
// hence the halves. With the default rows the lowest allowed start is 22 / 2 + 1 = 12, so a
// `first` of 5 becomes 12 while the usual 15 stays.
TestPanel::TestPanel(Group& parent, Vec2 at, double first, TestPanelRows rows)
    : group_(parent.add_group(at)),
      view_(group_.add<ScrollView>({.size = {rows.width, group_.engine().screen().whole.bottom - at.y},
                                    .at = {rows.width / 2, (group_.engine().screen().whole.bottom - at.y) / 2}})),
      y_(std::max(first, rows.height / 2 + 1)),  // a first button at the very top would be cut in half
      rows_(rows) {}

StockButton::Params test_button(std::string label, Vec2 at, Vec2 size, Callback action) {
    return {.size = size,
            .at = at,
            .normal = {.fill = kFace, .stroke = kEdge},
            .pressed = StockButton::Look{.fill = kPressedFace, .stroke = kEdge},
            .corner_radius = 3,
            .stroke_width = 1,
            .label = std::move(label),
            .label_style = {.font = Font::plain, .size = 12, .color = kBlack},
            .on_release = std::move(action)};
}

StockButton& TestPanel::button(std::string label, Callback action, double width) {
    // A button wider than the column's usual one keeps its left edge in sight.
    const double x = std::max(75.0, width / 2);
    // The position is the button's centre: a width of 150 gives x = 75 and one of 200 gives x =
    // 100, both with the left edge at 0.
    StockButton::Params params = test_button(std::move(label), {x, y_}, {width, rows_.height}, std::move(action));
    // A touch that begins on a button would otherwise stay with it, so a vertical travel of more
    // than 8 either way hands it to the scroll view. Smaller movements still count as a press.
    params.on_event = [&view = view_](const Touch& touch) {
        if (touch.moved() && std::abs(touch.travel().y) > kDragStartsAt) view.take_touch(touch);
    };
    StockButton& made = view_.content().add<StockButton>(params);
    // The length is set before the height moves on, so it ends where the next button would be
    // centred: a first button at 15 makes the content 40 long, and the next one stands at 40.
    view_.set_content_length(y_ + rows_.step);
    y_ += rows_.step;
    return made;
}

// The action needs the button that it relabels, but that does not exist until button() returns.
// Both therefore share a holder, filled right after creation and read on release.
StockButton& TestPanel::toggle(std::string label, std::function<std::string()> flip) {
    auto holder = std::make_shared<StockButton*>();
    StockButton& made = button(std::move(label), [holder, flip = std::move(flip)] { (*holder)->set_label(flip()); });
    *holder = &made;
    return made;
}

TestRecords::TestRecords(const Context& context, std::string_view provider)
    : entry_(built_in_records(context.settings, provider)) {
    if (entry_.is_null()) {
        const Json records =
            load_table(context.engine.folders().documents / "ads_settings_test.json", kSettingsBound).value_or(Json());
        entry_ = member(member(records, target_name(context.settings.target_platform)), provider);
    }
    // A missing table, target or provider, or an entry of the wrong type, ends up as an empty
    // object, so the loop below finds nothing and entry() is an object in every case.
    if (!entry_.is_object()) entry_ = Json::object();
    for (const auto& [name, record] : entry_.items()) {
        // Lists are left out here; named() reads them from the entry itself.
        if (record.is_object()) records_.emplace(name, parse_hook(record));
    }
}

// Keeps the order of the list and any repeated names. A record without a name is kept under an
// empty one, an element that is not an object is skipped, and a missing list gives an empty
// result.
std::vector<std::pair<std::string, AdHook>> TestRecords::named(std::string_view list) const {
    std::vector<std::pair<std::string, AdHook>> found;
    const Json& records = member(entry_, list);
    if (!records.is_array()) return found;
    for (const Json& record : records) {
        if (record.is_object()) found.emplace_back(text_field(record, "name").value_or(""), parse_hook(record));
    }
    return found;
}

// An unknown name and a record without known fields give the same empty hook; has() tells them
// apart.
AdHook TestRecords::hook(std::string_view name) const {
    const auto found = records_.find(name);
    return found == records_.end() ? AdHook{} : found->second;
}

AdInitParams TestRecords::init_params(std::string_view name) const {
    const AdHook record = hook(name);
    AdInitParams params{.pid = record.pid, .sid = record.sid, .tid = record.tid};
    // The one sid is passed both by itself and as a list of one, for adapters that read
    // `sid_list`; without a sid the list stays empty.
    if (record.sid) params.sid_list.push_back(*record.sid);
    return params;
}

}  // namespace nuffo

namespace nuffo {

namespace {

constexpr int kTries = 5;

// Waits for the ad library to offer the panel, and holds it, or the network it had to load itself.
class PanelStand final : public Group {
public:
    PanelStand(Group& parent, Context& context) : Group(parent), context_(context), utils_(context) {
        every(
            "find", 1000ms, [this] { find(); }, kTries);
        next_tick([this] { find(); });
        // In front of each new scene, and behind what comes up over it later, such as an alert or an advert.
        listen<SceneEvent>("ad test panel", [this](const SceneEvent& event) {
            if (event.phase == SceneEvent::Phase::will_show) to_front();
        });
    }

private:
    void find() {
        // The fallback below does not cancel the timer, so a later tick has to stop here or it
        // would load the adapter again.
        if (panel_) return;
        const std::string& name = context_.settings.ads_test_panel;
        const Vec2 at{engine().screen().whole.left, 0};
        if ((panel_ = context_.adverts->add_test_panel(name, *this, at))) return cancel_timer("find");
        // The try made on the next tick counts too, so the first four calls return here and the
        // fifth goes on to the fallback. The name "lib_ads" means the library's own panel, for
        // which there is no single network to load.
        if (++tries_ < kTries || name == "lib_ads") return;
        own_ = load_adapter(context_, utils_, name);
        if (own_ && own_->offers(AdOperation::test)) panel_ = &own_->test(*this, at);
    }

    Context& context_;
    // Declared before the adapter, which is given a reference to it, and so destroyed after it.
    AdUtils utils_;
    std::unique_ptr<ProviderAdapter> own_;
    Group* panel_ = nullptr;
    int tries_ = 0;
};

}  // namespace

void open_ad_test_panel(Context& context) {
    if (!context.settings.debug || context.settings.ads_test_panel.empty()) return;
    context.engine.stage().add<PanelStand>(context);
}

}  // namespace nuffo
