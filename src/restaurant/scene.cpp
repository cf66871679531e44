#include "restaurant/scene.h"

#include "components/characters/character_store.h"
#include "components/popups/popup_layer.h"
#include "components/popups/rate_dialog.h"
#include "engine/particles/particles.h"
#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/takings.h"

namespace nuffo {

RestaurantScene::RestaurantScene(Group& parent)
    : GameScene(parent), hub_(restart_main_scene()), popups_(add<PopupLayer>()) {}

HubGame& RestaurantScene::restart_main_scene() {
    context().log("GAME", "restarting main scene");
    engine().particles().clean_up();
    // The animals' sheet is the largest picture here: asked for first, it is read while the rest is built.
    CharacterStore::of(context());
    if (game_data().unlocked_levels > 1 && !flags().app_reopened) flags().show_rate_dialog = true;
    return add<HubGame>();
}

void RestaurantScene::did_show() {
    GameScene::did_show();
    engine().particles().clean_up();
    // The system's question about notifications must not come on top of the rate dialog.
    if (hub_.dish_dropped_in && offer_rate_dialog(popups_)) flags().notifications_init_blocked = true;
    if (settings().push_notifications) context().services->init_notifications();
}

void RestaurantScene::will_hide() {
    engine().particles().clean_up();
    hub_.takings().settle();  // before the next scene reads the progress
}

void RestaurantScene::on_back_button_pressed() { hub_.hud().home_btn.tap(); }

void RestaurantScene::on_application_event(SystemEvent::Type type) {
    if (type == SystemEvent::Type::suspend) hub_.takings().save_as_if_landed();
}

void RestaurantScene::on_destroy() { context().log("GAME", "destroy main"); }

}  // namespace nuffo
