#pragma once

#include "components/popups/popup_layer.h"

namespace nuffo {

// A button of a popup. Released inside, it clicks, bounces and then acts; the layer takes no input meanwhile.
class PopupButton : public GameObject {
public:
    struct Params {
        std::string picture{};
        std::string pressed_picture{};  // where it has one
        Vec2 size{};
        Vec2 at{};
        Callback action{};
    };

    PopupButton(Group& parent, PopupLayer& layer, const Params& params);

    // As if a finger were released on it.
    void tap();

private:
    void touch(const Touch& touch);
    void show_held(bool held);
    void act();

    PopupLayer& layer_;
    Params params_;
    Picture& picture_;
    bool held_ = false;
};

}  // namespace nuffo
