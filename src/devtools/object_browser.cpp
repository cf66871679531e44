/*
 * Shows an inspected value as a tree of text rows in a slide-in panel. A tap on a row's title
 * calls expand or collapse, which makes or destroys the child rows; each child sits inside its
 * parent row, so indents add up and a row's height takes in what is open below it. After a change,
 * reposition runs from the changed row up to the root, and then the browser fits the scroll length
 * to the root row.
 */
#include "devtools/object_browser.h"

#include <fmt/core.h>

#include "platform/error_stream.h"

namespace nuffo {
namespace {

constexpr PanelColors kBlue{
    .bg = Color::hex(0x000080, 192 / 255.0),
    .stroke = Color::hex(0x0000c8),
    .logo = Color::hex(0x000080),
    .handle = Color::hex(0x0000c0, 128 / 255.0),
};
constexpr Color kValueText = Color::hex(0xffff00);
constexpr Color kTableText = Color::hex(0xffff00);
constexpr Color kFunctionText = Color::hex(0xff00ff);

constexpr double kIndent = 20;
constexpr double kScrollAway = 15;

TextStyle title_style(Inspected::Kind kind) {
    using enum Inspected::Kind;
    return {.font = kind == table ? Font::bold : Font::plain,
            .size = 10,
            .color = kind == table      ? kTableText
                     : kind == function ? kFunctionText
                                        : kValueText};
}

}  // namespace

BrowserRow::BrowserRow(Group& parent, ObjectBrowser& browser, Inspected value, std::string title,
                       BrowserRow* parent_row)
    : GameObject(parent),
      title(add_text(std::move(title), title_style(value.kind), {}, kTopLeft)),
      browser_(browser),
      value_(std::move(value)),
      parent_row_(parent_row) {
    // Values that do not open get no touch handler, so their rows ignore taps.
    if (value_.opens()) on_touch(this->title, [this](const Touch& touch) { this->touch(touch); });
}

std::vector<BrowserRow*> BrowserRow::rows() const {
    std::vector<BrowserRow*> alive;
    for (const auto& row : rows_) {
        if (row) alive.push_back(row.get());
    }
    return alive;
}

void BrowserRow::touch(const Touch& touch) {
    if (touch.began()) title.take_focus();
    if (!title.has_focus()) return;
    // A vertical drag of more than 15 belongs to the list and is handed over; up to 15 the touch
    // still counts as a tap.
    if (touch.moved() && touch.has_position && std::abs(touch.travel().y) > kScrollAway) {
        browser_.take_focus(touch);
        return;
    }
    if (touch.released()) {
        title.release_focus();
        expanded_ ? collapse() : expand();
    }
}

void BrowserRow::expand() {
    browser_.log("expand");
    expanded_ = true;
    int count = 0;
    for (const Member& member : value_.opens() ? value_.members() : std::vector<Member>{}) {
        std::string text = member.value.text + " : " + member.key;
        // Row 100 carries the mark and is the last one made, which bounds the work for very large
        // tables.
        if (++count == ObjectBrowser::kMostRows) text += "  ... continues ...";
        auto& row = add<BrowserRow>(browser_, member.value, std::move(text), this);
        row.position = {title.position.x + kIndent, title.position.y};
        rows_.emplace_back(row);
        if (count == ObjectBrowser::kMostRows) break;
    }
    reposition();
    browser_.reposition();
}

void BrowserRow::collapse() {
    browser_.log("collapse");
    expanded_ = false;
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) row->destroy();
    rows_.clear();
    reposition();
    browser_.reposition();
}

void BrowserRow::reposition() {
    browser_.log("reposition");
    double below = title.position.y + title.height();
    // With a title 12 high at 0 and two closed rows of 12, the rows land at 12 and 24.
    for (BrowserRow* row : rows()) {
        row->position.y = below;
        below += row->height();
    }
    // The parent comes after this row's own children are placed, since it stacks its rows by their
    // heights.
    if (parent_row_) parent_row_->reposition();
}

ObjectBrowser::ObjectBrowser(Group& parent, Inspected root)
    : SlidePanel(parent, {.colors = kBlue,
                          .handle_y = 60,
                          .handle_to_top = true,
                          .menu_inset = {20, 40},
                          .menu_margin_start = 10,
                          .menu_margin_end = 40}),
      main_row(menu.content().add<BrowserRow>(*this, root, root.text, nullptr)) {
    main_row.position = {20, 0};
    // A starting value; the first expand or collapse replaces it with the tree's real height.
    menu.set_content_length(800);
}

void ObjectBrowser::reposition() {
    log("reposition");
    menu.set_content_length(main_row.position.y + main_row.height());
}

void ObjectBrowser::log(std::string_view message) const {
    print_error("DEV_COB ({}): {}\n", engine().unix_time(), message);
}

}  // namespace nuffo
