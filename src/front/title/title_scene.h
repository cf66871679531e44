#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class MenuGame;

// "scene_menu", the first scene of every run. The back key does nothing here.
class TitleScene : public GameScene {
public:
    explicit TitleScene(Group& parent);

    void will_show() override;
    void did_show() override;
    void will_hide() override;

private:
    Weak<MenuGame> menu_game_;
};

}  // namespace nuffo
