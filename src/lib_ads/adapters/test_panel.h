#pragma once

#include <map>
#include <string>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stock_button.h"
#include "lib_ads/adapters/provider_adapter.h"

namespace nuffo {

class Context;

// How tall a test panel's button is, and how far the next one stands below it.
struct TestPanelRows {
    double height = 22;  // a little less than a step, so that neighbours keep some air between them
    double step = 25;
};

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

// The developers' own test records of one network, from "ads_settings_test.json" among the documents: an
// object by target and then by provider, each record a hook. A missing record reads as an empty hook.
class TestRecords {
public:
    TestRecords(const Context& context, std::string_view provider);

    AdHook hook(std::string_view name) const;
    AdInitParams init_params(std::string_view name) const;
    bool has(std::string_view name) const { return records_.contains(name); }

private:
    std::map<std::string, AdHook, std::less<>> records_;
};

}  // namespace nuffo

namespace nuffo {

class AdUtils;

// In a debug build whose setting `ads_test_panel` names "lib_ads" or a network, that panel stands at the left
// of the screen over every scene. A network that the ad library has not loaded within a few seconds is loaded by
// the panel itself.
void open_ad_test_panel(Context& context);

}  // namespace nuffo
