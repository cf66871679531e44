#pragma once

#include <string>

#include "engine/display/group.h"

namespace nuffo {

// A plain button, centred on its position: a picture or a rounded rectangle, with a label if wanted. It
// holds the focus while touched, and looks pressed while the finger is on it.
class StockButton : public Group {
public:
    struct Look {
        std::string picture{};  // without one, a rectangle in these colours
        Color fill = kWhite;
        Color stroke = kTransparent;
        std::optional<Color> label{};  // in place of the label style's
    };
    struct Params {
        Vec2 size{};
        Vec2 at{};
        Look normal{};
        std::optional<Look> pressed{};
        double corner_radius = 0;
        double stroke_width = 0;
        std::string label{};
        TextStyle label_style{.color = kBlack};
        // The finger was released on the button.
        Callback on_release{};
        // Every phase of a touch that began on the button, before the look changes.
        std::function<void(const Touch&)> on_event{};
    };

    StockButton(Group& parent, const Params& params);

    bool enabled = true;

    bool pressed() const { return pressed_; }
    void set_label(std::string text);

private:
    Node& add_look(const Look& look);
    bool touch(const Touch& touch);
    void show_pressed(bool pressed);

    Params params_;
    Node& normal_;
    Node* pressed_look_;
    Text* label_ = nullptr;
    bool pressed_ = false;
};

}  // namespace nuffo
