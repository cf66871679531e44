#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;
class PopupLayer;

// The scene "scene_main". Every visit builds the restaurant anew from the save state.
class RestaurantScene : public GameScene {
public:
    explicit RestaurantScene(Group& parent);

    void did_show() override;
    void will_hide() override;
    void on_back_button_pressed() override;
    void on_application_event(SystemEvent::Type type) override;

private:
    HubGame& restart_main_scene();
    void on_destroy() override;

    HubGame& hub_;
    PopupLayer& popups_;
};

}  // namespace nuffo
