#pragma once

#include <memory>

#include "foundation/game_object.h"

namespace nuffo {

class MenuGame;
class Texture;

// "scene_menu", the first scene of every run. The back key does nothing here.
class TitleScene : public GameScene {
public:
    explicit TitleScene(Group& parent);

    void will_show() override;
    void did_show() override;
    void will_hide() override;

private:
    Weak<MenuGame> menu_game_;
    std::shared_ptr<Texture> animal_sheet_;
};

}  // namespace nuffo
