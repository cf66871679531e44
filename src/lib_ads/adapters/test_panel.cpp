#include "lib_ads/adapters/test_panel.h"

#include <nlohmann/json.hpp>

#include "foundation/context.h"
#include "lib_ads/lib_ads_utils.h"

namespace nuffo {
namespace {

constexpr double kWidth = 160;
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

}  // namespace

TestPanel::TestPanel(Group& parent, Vec2 at, double first, TestPanelRows rows)
    : group_(parent.add_group(at)),
      view_(group_.add<ScrollView>({.size = {kWidth, group_.engine().screen().whole.bottom - at.y},
                                    .at = {kWidth / 2, (group_.engine().screen().whole.bottom - at.y) / 2}})),
      y_(first),
      rows_(rows) {}

StockButton& TestPanel::button(std::string label, Callback action, double width) {
    StockButton& made =
        view_.content().add<StockButton>({.size = {width, rows_.height},
                                          .at = {75, y_},
                                          .normal = {.fill = kFace, .stroke = kEdge},
                                          .pressed = StockButton::Look{.fill = kPressedFace, .stroke = kEdge},
                                          .corner_radius = 3,
                                          .stroke_width = 1,
                                          .label = std::move(label),
                                          .label_style = {.font = Font::plain, .size = 12, .color = kBlack},
                                          .on_release = std::move(action),
                                          .on_event = [&view = view_](const Touch& touch) {
                                              if (touch.moved() && std::abs(touch.travel().y) > kDragStartsAt)
                                                  view.take_touch(touch);
                                          }});
    view_.set_content_length(y_ + rows_.step);
    y_ += rows_.step;
    return made;
}

StockButton& TestPanel::toggle(std::string label, std::function<std::string()> flip) {
    auto holder = std::make_shared<StockButton*>();
    StockButton& made = button(std::move(label), [holder, flip = std::move(flip)] { (*holder)->set_label(flip()); });
    *holder = &made;
    return made;
}

TestRecords::TestRecords(const Context& context, std::string_view provider) {
    const Json records = load_table(context.engine.folders().documents / "ads_settings_test.json").value_or(Json());
    const Json& entry = member(member(records, target_name(context.settings.target_platform)), provider);
    if (!entry.is_object()) return;
    for (const auto& [name, record] : entry.items()) records_.emplace(name, parse_hook(record));
}

AdHook TestRecords::hook(std::string_view name) const {
    const auto found = records_.find(name);
    return found == records_.end() ? AdHook{} : found->second;
}

AdInitParams TestRecords::init_params(std::string_view name) const {
    const AdHook record = hook(name);
    AdInitParams params{.pid = record.pid, .sid = record.sid, .tid = record.tid};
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
    }

private:
    void find() {
        if (panel_) return;
        const std::string& name = context_.settings.ads_test_panel;
        const Vec2 at{engine().screen().whole.left, 0};
        if ((panel_ = context_.adverts->add_test_panel(name, *this, at))) return cancel_timer("find");
        if (++tries_ < kTries || name == "lib_ads") return;
        own_ = load_adapter(context_, utils_, name);
        if (own_ && own_->offers(AdOperation::test)) panel_ = &own_->test(*this, at);
    }

    Context& context_;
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
