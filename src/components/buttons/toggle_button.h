#pragma once

#include "engine/display/group.h"

namespace nuffo {

// A two-state switch. A tap only calls back: its owner decides whether to `toggle` it.
class ToggleButton : public Group {
public:
    struct Params {
        Vec2 at{};
        Vec2 size{53, 53};
        // The pictures' common beginning; "_on_unactive.png", "_off_active.png" and so on complete it.
        std::string pictures{};
        bool state = true;
        Callback callback{};
    };

    ToggleButton(Group& parent, const Params& params);

    Callback callback;

    bool state() const { return on_.visible; }
    void set_mode(bool state);
    void toggle() { set_mode(!state()); }

private:
    Node& add_side(const std::string& pictures, Vec2 size);

    Node& on_;
    Node& off_;
};

}  // namespace nuffo
