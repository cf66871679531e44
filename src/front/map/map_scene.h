#pragma once

#include "components/buttons/round_button.h"
#include "foundation/game_object.h"

namespace nuffo {

class MapWrapper;

// "scene_map_new", the level map. Every way out is a press of its back button, and leads to the restaurant.
class MapScene : public GameScene {
public:
    explicit MapScene(Group& parent);

    void did_show() override;
    void will_hide() override;
    void on_back_button_pressed() override { back_button_.tap(); }

private:
    void leave();
    void add_zoom_button(const std::string& label, double left, double step);

    MapWrapper& map_wrapper_;
    RoundButton& back_button_;
};

}  // namespace nuffo
