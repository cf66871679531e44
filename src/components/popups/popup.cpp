/*
 * Gives popups their shared parts: lines, headings, buttons and a frame put together from pieces.
 * A popup first fills `content_`; `align_content` then measures it, centres it and builds the
 * frame to that height. Anything added to the content later is not counted in the frame. The
 * buttons are given `layer_`, which they use to shut out input while they act.
 */
#include "components/popups/popup.h"

#include "foundation/layout.h"

namespace nuffo {
namespace {

constexpr double kBorder = 25;
constexpr double kTopMargin = 10;
constexpr double kBottomMargin = 20;
constexpr double kRuleThickness = 5;

// The frame's pieces, and those of the rule under a heading.
constexpr std::string_view kInside = "popup_inside.png";
constexpr std::string_view kSideUpper = "popup_side_upper.png";
constexpr std::string_view kSideLower = "popup_side_lower.png";
constexpr std::string_view kSideLeftRight = "popup_side_left_right.png";
constexpr std::string_view kEdgeUp = "popup_edge_up.png";
constexpr std::string_view kEdgeDown = "popup_edge_down.png";
constexpr std::string_view kRuleEdge = "line_edge.png";
constexpr std::string_view kRuleMiddle = "line_middle.png";

// A piece that is drawn for the left side, and its mirror image on the right.
void add_pair(Group& group, std::string_view name, Vec2 size, Vec2 right_at) {
    group.add_picture(popup_picture(name), size, {-right_at.x, right_at.y});
    group.add_picture(popup_picture(name), size, right_at).scale.x = -1;
}

}  // namespace

std::string popup_picture(std::string_view name) { return "images/ui/popups/" + std::string(name); }

std::vector<std::string> Popup::pictures() {
    std::vector<std::string> files;
    for (const std::string_view piece :
         {kInside, kSideUpper, kSideLower, kSideLeftRight, kEdgeUp, kEdgeDown, kRuleEdge, kRuleMiddle}) {
        files.push_back(popup_picture(piece));
    }
    return files;
}

void Popup::close() {
    // Pressing the button, rather than running its action, keeps the sound, the bounce and the
    // layer's lock the same as for a finger.
    if (close_button_) close_button_->tap();
}

Text& Popup::add_line(std::string text, double size, double top, double max_width) {
    const TextStyle style{.font = Font::display, .size = size, .align = Align::centre};
    Text& line = content_.add_text(std::move(text), style, {0, top}, kTopCentre);
    set_max_width(line, max_width);
    return line;
}

double Popup::add_heading(std::string title, double max_title_width, double rule_width) {
    // A title 20 high puts the rule's centre at 25 and its top at 22.5, a gap of 2.5.
    const double y = add_line(std::move(title), 18, 0, max_title_width).height() + kRuleThickness;
    // For a width of 160 the ends sit at 82.5 on either side, flush with the middle piece, and the
    // rule measures 170 in all.
    add_pair(content_, kRuleEdge, {kRuleThickness, kRuleThickness}, {(rule_width + kRuleThickness) / 2, y});
    content_.add_picture(popup_picture(kRuleMiddle), {rule_width, kRuleThickness}, {0, y});
    return y;
}

PopupButton& Popup::add_button(std::string_view picture, Vec2 size, Vec2 at, Callback action) {
    return content_.add<PopupButton>(
        layer_,
        PopupButton::Params{.picture = popup_picture(picture), .size = size, .at = at, .action = std::move(action)});
}

void Popup::align_content(double frame_width, Callback on_close) {
    const Rect extent = content_.local_bounds();
    const Vec2 size{frame_width, extent.height() + kTopMargin + kBottomMargin};
    // Content from 0 to 170 gets a frame 200 high and moves to y = -90, so it covers -90 to 80,
    // with 10 free above and 20 below.
    content_.position = {-extent.centre().x, -size.y / 2 + kTopMargin - extent.top};
    add_frame(size);
    if (!on_close) return;
    // Added after the frame's pieces, so that it lies over the corner, its centre 3 units in from
    // both edges.
    close_button_ =
        &frame_.add<PopupButton>(layer_, PopupButton::Params{.picture = popup_picture("popup_x.png"),
                                                             .pressed_picture = popup_picture("popup_x_active.png"),
                                                             .size = {29, 30},
                                                             .at = {size.x / 2 - 3, -size.y / 2 + 3},
                                                             .action = std::move(on_close)});
}

void Popup::add_frame(Vec2 outer_size) {
    const Vec2 corner{kBorder, kBorder};
    const Vec2 inner = outer_size - corner * 2;
    // For a frame of 250 x 200 the inside is 200 x 150, and the border pieces centre on 112.5 and
    // 87.5; half a border more, 12.5, takes them to the outer edges at 125 and 100.
    const Vec2 edge = (inner + corner) / 2;
    Group& body = frame_.add_group();
    body.add_picture(popup_picture(kInside), inner);
    body.add_picture(popup_picture(kSideUpper), {inner.x, kBorder}, {0, -edge.y});
    body.add_picture(popup_picture(kSideLower), {inner.x, kBorder}, {0, edge.y});
    add_pair(body, kSideLeftRight, {kBorder, inner.y}, {edge.x, 0});
    add_pair(body, kEdgeUp, corner, {edge.x, -edge.y});
    add_pair(body, kEdgeDown, corner, edge);
    // Takes taps on the frame, so that they do not reach the veil, where they would close the
    // popup.
    on_touch(body, [](const Touch&) {});
}

}  // namespace nuffo
