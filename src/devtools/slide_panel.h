#pragma once

#include "engine/widgets/scroll_view.h"
#include "foundation/game_object.h"

namespace nuffo {

// The colours of one slide-in panel.
struct PanelColors {
    Color bg;
    Color stroke;
    Color logo;
    Color handle;
};

// A translucent frame that waits beyond the right edge of the screen with only its handle showing, and slides in
// when the handle is tapped or dragged to the left. Nothing below the open frame is touched. The developer panel and
// the object browser are both made on it.
class SlidePanel : public GameObject {
public:
    struct Params {
        PanelColors colors;
        // Where the handle rests, below the panel's middle; with `handle_to_top`, it rides to the frame's top while
        // open.
        double handle_y = 0;
        bool handle_to_top = false;
        // The menu's width and height are the frame's less these.
        Vec2 menu_inset{40, 40};
        double menu_margin_start = 0;
        double menu_margin_end = 0;
    };

    SlidePanel(Group& parent, const Params& params);

    // Tweens there unless `immediate`.
    void show(bool open, bool immediate = false);
    bool shown() const { return shown_; }
    double open_x() const;
    double parked_x() const;

    Group& bg;
    Group& menu_layer;
    Shape& frame;
    Group& handle_group;
    Shape& handle;
    ScrollView& menu;

private:
    void touch_handle(const Touch& touch);
    double handle_y(bool open) const;

    Params params_;
    bool shown_ = false;
    double grip_ = 0;  // from the panel's x to the finger
};

}  // namespace nuffo
