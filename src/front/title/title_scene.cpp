#include "front/title/title_scene.h"

#include "components/characters/character_store.h"
#include "engine/particles/particles.h"
#include "front/title/menu_game.h"

namespace nuffo {

TitleScene::TitleScene(Group& parent) : GameScene(parent) {
    engine().particles().clean_up();
    menu_game_ = add<MenuGame>();
}

void TitleScene::will_show() {
    if (!settings().hide_gdpr_notice) context().services->start_privacy_notice();
}

void TitleScene::did_show() {
    GameScene::did_show();
    engine().particles().clean_up();
    menu_game_->start_consent();
    // The restaurant is most often next, and its first frame would otherwise wait for this picture.
    animal_sheet_ = CharacterStore::read_sheet_ahead(context());
}

void TitleScene::will_hide() {
    menu_game_.destroy();
    engine().particles().clean_up();
}

}  // namespace nuffo
