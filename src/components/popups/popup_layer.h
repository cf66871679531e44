#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class Popup;

// Shows one popup at a time over a dark veil, and holds input off while one opens or a button acts. Each scene
// with popups makes a layer of its own, in front of its other things; the newest layer hears the back key.
class PopupLayer : public GameObject {
public:
    explicit PopupLayer(Group& parent);

    // Replaces the popup that is up: show_popup<ExitPopup>({.scene_name = "scene_main"}).
    template <class Kind>
    void show_popup(const typename Kind::Params& params) {
        clear_popup();
        present(popups_.add<Kind>(*this, params));
    }
    void hide_popup();

    bool is_enabled() const { return !blocker_.hit_testable; }
    void enable(bool enabled) { blocker_.hit_testable = !enabled; }

private:
    void clear_popup();
    void present(Popup& popup);
    void show_darkness();
    bool on_back_button_pressed();

    Group& background_ = add_group();
    Group& popups_ = add_group();
    Shape& blocker_ = add_touch_area(screen().size());
    Weak<Shape> darkness_;
    bool darkness_closes_ = false;
    Weak<Popup> popup_;
};

}  // namespace nuffo
