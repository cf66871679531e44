/*
 * Shows a cooked dish on a tray until it is served or put away. Touches on the dish lead through
 * drag to serve, which removes the order, flies the dish to the seat and hands over to
 * Seat::start_meal. Until then the dish is a child of the scaled tray, so table sizes and finger
 * travel are divided by kTrayScale.
 */
#include "restaurant/service/serving_tray.h"

#include "components/characters/character.h"
#include "components/money_particles.h"
#include "foundation/layout.h"
#include "restaurant/hub.h"
#include "restaurant/scroller.h"
#include "restaurant/service/cooked_dish.h"
#include "restaurant/service/dish_shelf.h"
#include "restaurant/service/guest_table.h"
#include "restaurant/service/main_counter.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/seat.h"
#include "restaurant/world.h"

namespace nuffo {
namespace {

constexpr double kTrayScale = 0.6;
constexpr double kDecoratedScale = 0.7;
constexpr Rect kDropArea = Rect::around({0, -50}, {160, 140});  // of the table

double height_on_tray(Food food) {
    switch (food) {
        case Food::kTea: return -50;
        case Food::kSmoothie:
        case Food::kIcecream: return 0;
        default: return -30;
    }
}

}  // namespace

ServingTray::ServingTray(Group& parent, HubGame& hub, Seat& seat)
    : GameObject(parent),
      hub_(hub),
      seat_(seat),
      guest_(seat.guest()),
      dish_(add<CookedDish>(seat.id(), seat.record()->minigame_id, Vec2{})) {
    guest_->show_bubble(false);
    guest_->tray_open = true;
    position = {kContentCentre.x, screen().top + 110};
    set_scale(kTrayScale);
    arrange_dish();
    // The dish is arranged before this, because the push depends on its scale. The final position
    // has to stand before the slide, which ends there.
    if (settings().is_vertical_ui()) position.y += banner_push(5);
    animate().from({.y = screen().top - 150}, 350ms, Ease::out_back);

    on_touch(dish_, [this](const Touch& touch) { touch_dish(touch); });
    on_touch(touch_catcher_, [this](const Touch& touch) {
        if (touch.began()) {
            hub_.scroller().cancel_set_position();
            destroy();
        }
        return false;
    });
}

void ServingTray::arrange_dish() {
    const Food food = seat_.record()->minigame_id.food;
    dish_home_ = {0, height_on_tray(food)};
    // The factors multiply: decorated ice cream is shown at 0.7 * 0.6 = 0.42.
    dish_scale_ = (dish_.is_decorated() ? kDecoratedScale : 1) * (food == Food::kIcecream ? 0.6 : 1);
    dish_.position = dish_home_;
    dish_.set_scale(dish_scale_);
}

double ServingTray::banner_push(double margin) const {
    const std::optional<double> min_y = seat_.record()->min_y;
    // min_y counts from the dish's centre. With a height of 200, a min_y of -60, a scale of 1 and
    // a margin of 5, the allowance is (100 - 60) * 0.6 - 5 = 19. Without min_y it is 0, and the
    // margin has no effect.
    return banner_overlap(dish_, min_y ? (dish_.size.y / 2 + *min_y) * dish_.scale.y * kTrayScale - margin : 0);
}

void ServingTray::touch_dish(const Touch& touch) {
    if (touch.began()) {
        dish_.take_focus();
        sounds().button_sound();
        seat_.table().watch(dish_, /*in_turn=*/true);
    } else if (dish_.has_focus()) {
        touch.moved() ? drag(touch) : serve();
    }
}

void ServingTray::drag(const Touch& touch) {
    // A finger travel of 60 is 100 in the tray's units. Starting from dish_home_ on each move
    // keeps the banner push from adding up.
    dish_.position = dish_home_ + touch.travel() / kTrayScale;
    dish_.position.y += banner_push(0) / kTrayScale;

    const bool over_table = point_in_rect(dish_.position_in(seat_.table()), kDropArea);
    // A new size animation starts only when the dish crosses the edge of the area, not with each
    // move.
    if (over_table == std::exchange(small_, over_table)) return;
    cancel_transition("size");
    const double size = small_ ? CookedDish::kServedScale / kTrayScale : dish_scale_;
    animate(dish_, "size").to({.scale = size}, small_ ? 500ms : 1000ms, Ease::out_back);
}

void ServingTray::serve() {
    dish_.release_focus();
    // Touches are cut off before the flight, so that the dish cannot be served twice, nor the tray
    // put away under it.
    dish_.remove_touch();
    touch_catcher_.remove_touch();
    cancel_transition("size");
    GuestTable& table = seat_.table();
    for (Character* guest : table.idle_guests()) guest->set_follow_eyes(false);

    hub_.scroller().enabled = false;
    hub_.orders_menu().remove_orders([this](const OrderRecord& order) { return order.character_id == seat_.id(); });
    hub_.world().counter().shelf().compare_with_orders_array();

    table.front.insert_in_place(dish_);
    // Outside the tray the dish no longer inherits the tray's scale, so it is multiplied in to
    // keep the size. It also has to be destroyed separately at the end.
    dish_.scale *= kTrayScale;
    tray_.visible = false;
    const Pose served{.position = seat_.dish_place(), .scale = CookedDish::kServedScale};
    animate(dish_).to(served, 250ms, Ease::out_sine).then([this, &table] {
        play_sound("all_on_shelf");
        shoot_money_particles(table.front, seat_.dish_place());
        seat_.start_meal();
        table.stop_watching();
        hub_.scroller().enabled = true;
        dish_.destroy();
        destroy();
    });
}

void ServingTray::on_destroy() {
    // Lets Seat::open_tray bring a new tray, whichever way this one ended.
    if (guest_) guest_->tray_open = false;
}

}  // namespace nuffo
