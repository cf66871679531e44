#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stock_button.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "platform/json.h"

namespace nuffo {

class Context;

// How tall a test panel's button is, and how far the next one stands below it.
struct TestPanelRows {
    double height = 22;  // a little less than a step, so that neighbours keep some air between them
    double step = 25;
    double width = 160;  // of the column, which takes drags across the whole of it
};

// A button in the look of the test panels.
StockButton::Params test_button(std::string label, Vec2 at, Vec2 size, Callback action);

// The frame of every advert test panel: a column of stock buttons, each driving one operation by hand. The
// column scrolls, since a panel is often taller than the screen. The builder may go once the panel is built.
class TestPanel {
public:
    static constexpr double kStep = TestPanelRows().step;

    // `first` is where the first button stands below the top.
    TestPanel(Group& parent, Vec2 at, double first = 15, TestPanelRows rows = {});

    Group& group() const { return group_; }

    StockButton& button(std::string label, Callback action, double width = 150);
    // A button that relabels itself with what `flip` answers.
    StockButton& toggle(std::string label, std::function<std::string()> flip);
    // The space between two groups of buttons: one step more, unless told otherwise.
    void gap(double steps = 1) { y_ += steps * rows_.step; }

private:
    Group& group_;
    ScrollView& view_;
    double y_;
    TestPanelRows rows_;
};

// An answer of a panel's query button, for the developer's tools; nothing in the game listens to it.
struct InfoEvent {
    static constexpr std::string_view kName = "info_event";
    Json fields = Json::object();  // `provider`, and the answer
};

// What a button of an advert test panel does. The operations are the adapter's own, given the record named.
enum class PanelOp {
    init,
    load_interstitial,
    show_interstitial,
    interstitial_ready,  // asks the plugin whether an interstitial is loaded
    load_video,
    show_video,
    video_ready,  // asks the plugin whether a skippable video is loaded
    load_rewarded,
    show_rewarded,
    rewarded_ready,  // the adapter's own answer
    show_banner,     // `load_banner`
    hide_banner,
    unhide_banner,  // `show_banner`
    destroy_banner,
    banner_edge,  // turns the panel's banners from one edge to the other
    plugin_call,  // the plugin's `call` with its `flag` or `word`, where the plugin has it
    device_list,  // the plugin's `set_test_devices` with the store's list, or an empty one with `flag` false
    own,          // a button that only this network has, known by its label
};

// One button of a network's panel, as data.
struct PanelRow {
    enum class Tells { no, text, boolean };  // how the answer goes out as an info_event
    enum class Shown { always, with_banners, with_record, where_defined, max_on, max_off };

    std::string label;
    PanelOp op;
    std::string record{};  // the test record it passes; none: nothing
    double gap = 0;        // steps of space above it, beyond the step of every button
    std::string says{};    // traced before the answer of a query, as "video ready: "
    Tells tells = Tells::no;
    Shown shown = Shown::always;
    std::string call{};  // of the plugin
    // The plugin call's one argument, if any; a flag also names the empty list of `test_devices`.
    std::optional<bool> flag{};
    std::optional<std::string> word{};
    std::optional<std::string> banner_size{};
    std::optional<double> banner_width{}, banner_height{};
    std::optional<std::string> y_align{};
    // Only the record's `pid` and `sid`, at the edge that the panel's banner_edge button chose; the size is the
    // row's own, or none.
    bool at_panel_edge = false;
    std::optional<Millis> destroys_first{};  // the banner goes first, and the new one loads so much later
    double width = 150;
};

// A network's whole panel.
struct PanelLayout {
    double first = 15;  // where the first button stands below the top
    bool dumps_records = false;
    std::vector<PanelRow> rows{};
};

// The developers' own test records of one network, from "ads_settings_test.json" among the documents: an
// object by target and then by provider, each record a hook. A missing record reads as an empty hook.
class TestRecords {
public:
    TestRecords(const Context& context, std::string_view provider);

    AdHook hook(std::string_view name) const;
    AdInitParams init_params(std::string_view name) const;
    bool has(std::string_view name) const { return records_.contains(name); }
    // A list of records that carry a `name` each.
    std::vector<std::pair<std::string, AdHook>> named(std::string_view list) const;
    const Json& entry() const { return entry_; }

private:
    std::map<std::string, AdHook, std::less<>> records_;
    Json entry_;
};

}  // namespace nuffo

namespace nuffo {

class AdUtils;

// In a debug build whose setting `ads_test_panel` names "lib_ads" or a network, that panel stands at the left
// of the screen over every scene. A network that the ad library has not loaded within a few seconds is loaded by
// the panel itself.
void open_ad_test_panel(Context& context);

}  // namespace nuffo
