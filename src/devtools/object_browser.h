#pragma once

#include <string>
#include <vector>

#include "devtools/slide_panel.h"
#include "engine/core/inspect.h"

namespace nuffo {

class ObjectBrowser;

// One value in the browser's tree: "value : key". A table opens on a tap to list its members as they are then,
// each a row one step further in, and closes on the next tap. It holds its value only as an Inspected, so a row
// whose value has ended is harmless and simply has no members.
class BrowserRow : public GameObject {
public:
    BrowserRow(Group& parent, ObjectBrowser& browser, Inspected value, std::string title, BrowserRow* parent_row);

    void expand();
    void collapse();
    // Stacks the children below the title, and passes the change on up to the root.
    void reposition();

    bool expanded() const { return expanded_; }
    const Inspected& value() const { return value_; }
    Text& title;
    // In the order of listing.
    std::vector<BrowserRow*> rows() const;

private:
    void touch(const Touch& touch);

    ObjectBrowser& browser_;
    Inspected value_;
    BrowserRow* parent_row_;
    std::vector<Weak<BrowserRow>> rows_;
    bool expanded_ = false;
};

// A blue slide-in panel with the live program as a tree: the event bus with its listeners, and beside it the stage,
// the settings and the save state.
class ObjectBrowser : public SlidePanel {
public:
    static constexpr int kMostRows = 100;

    ObjectBrowser(Group& parent, Inspected root);

    BrowserRow& main_row;

    // Fits the scroll area to the tree.
    void reposition();
    // Lets the list scroll with a touch that a row began.
    void take_focus(const Touch& touch) { menu.take_touch(touch); }
    void log(std::string_view message) const;
};

}  // namespace nuffo
