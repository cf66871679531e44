#pragma once

#include "components/popups/popup_button.h"

namespace nuffo {

// A file of the popups' own picture folder.
std::string popup_picture(std::string_view name);

// What all popups share: a frame around their content, and often a close button on its corner. A kind fills
// `content_` from y = 0 downwards, and then calls `align_content`.
class Popup : public GameObject {
public:
    // For the back key and for a tap on the veil: presses the close button, where there is one.
    void close();
    virtual void on_back_button_pressed() { close(); }

    // Those that every popup with a heading is made of, for reading them ahead.
    static std::vector<std::string> pictures();

protected:
    Popup(Group& parent, PopupLayer& layer) : GameObject(parent), layer_(layer) {}

    // Centred, with its top edge at `top`; it shrinks to fit `max_width`.
    Text& add_line(std::string text, double size, double top, double max_width);
    // A title with a rule below it. Returns the y of the rule's centre.
    double add_heading(std::string title, double max_title_width, double rule_width);
    PopupButton& add_button(std::string_view picture, Vec2 size, Vec2 at, Callback action);

    // Centres the content, and puts a frame of this width around it. With `on_close` it gets a close button.
    void align_content(double frame_width, Callback on_close = {});

    PopupLayer& layer_;
    Group& frame_ = add_group();
    Group& content_ = add_group();

private:
    void add_frame(Vec2 outer_size);

    PopupButton* close_button_ = nullptr;
};

}  // namespace nuffo
