#include "restaurant/hub.h"

#include "restaurant/audio_mix.h"
#include "restaurant/entry.h"
#include "restaurant/guest_lifecycle.h"
#include "restaurant/hud.h"
#include "restaurant/scroller.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/seat.h"
#include "restaurant/takings.h"
#include "restaurant/world.h"

namespace nuffo {

HubGame::HubGame(Group& parent)
    : GameObject(parent),
      scroller_(back.add<Scroller>(*this)),
      world_(scroller_.strip().add<Restaurant>(*this)),
      orders_menu_(quick_icons.add<OrdersMenu>(*this)),
      hud_(ui.add<Hud>(*this)),
      takings_(add<Takings>(hud_.present_btn)) {
    add<AudioMix>(world_);
    auto& guests = add<GuestLifecycle>(*this);
    guests.fill_empty_room();
    enter_restaurant(*this, guests);
    scroller_.position = {screen().left, kContentCentre.y};
    built_ = true;
    if (save_owed_) save_data();
}

void HubGame::save_data() {
    // A restored meal may end while the world is still being built, before the last scroll position has been used;
    // its save waits until the world stands.
    save_owed_ = !built_;
    if (save_owed_) return;
    for (Seat* seat : world_.seats()) seat->record_meal();
    game_data().decoration.last_pos = scroller_.offset();
    context().save_session();
}

void HubGame::on_destroy() {
    flags().todo_is_visible = false;
    takings_.settle();
    save_data();
}

}  // namespace nuffo
