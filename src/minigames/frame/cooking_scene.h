#pragma once

#include "foundation/game_object.h"
#include "minigames/frame/frame_settings.h"

namespace nuffo {

// The scene around one food's game. It passes the back key and the app's return on to the game, and sees to it
// that no particles cross from one scene into another.
class CookingScene : public GameScene {
public:
    CookingScene(Group& parent, const FrameSettings& frame);

    void will_hide() override;
    void on_back_button_pressed() override;
    void on_application_event(SystemEvent::Type type) override;

private:
    Minigame& start_minigame(const FrameSettings& frame);

    Minigame& minigame_;
};

}  // namespace nuffo
