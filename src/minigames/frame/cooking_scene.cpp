/*
 * Builds one food's game through the frame's new_game, then clears particles around it, logs what
 * happens, and forwards the back key and the app's return.
 */
#include "minigames/frame/cooking_scene.h"

#include "engine/particles/particles.h"
#include "minigames/frame/dish_picture.h"
#include "minigames/frame/minigame.h"

namespace nuffo {

CookingScene::CookingScene(Group& parent, const FrameSettings& frame)
    : GameScene(parent), minigame_(start_minigame(frame)) {}

Minigame& CookingScene::start_minigame(const FrameSettings& frame) {
    // This runs while minigame_ is being initialised, so the clearing comes first: done after
    // new_game, it would also take particles that the game had just started.
    engine().particles().clean_up();
    return frame.new_game(*this, frame);
}

void CookingScene::will_hide() { engine().particles().clean_up(); }

void CookingScene::on_back_button_pressed() {
    minigame_.log("onBackButtonPressed " + cooking_scene_name(minigame_.frame().food));
    minigame_.on_back_button_pressed();
}

void CookingScene::on_application_event(SystemEvent::Type type) {
    if (type == SystemEvent::Type::suspend) minigame_.log("suspend");
    if (type != SystemEvent::Type::resume) return;
    minigame_.log("resume");
    if (DishPicture* picture = minigame_.dish_picture()) {
        picture->redraw();
        minigame_.log("redraw_order");
    }
}

}  // namespace nuffo
