/*
 * Lays out the bar from back to front and keeps hold of the chef and the shelf for others to
 * reach. The order of the calls is the order of drawing: the chef comes after the stool and before
 * the bar, which hides his lower part, and the dishes come last.
 */
#include "restaurant/service/main_counter.h"

#include "restaurant/props/kit/moves.h"
#include "restaurant/props/kit/press.h"
#include "restaurant/props/layout.h"
#include "restaurant/service/chef.h"
#include "restaurant/service/dish_shelf.h"

namespace nuffo {

MainCounter::MainCounter(Group& parent, HubGame& hub, Vec2 at) : GameObject(parent, at) {
    add_picture("images/main_scene_bar/stool.png", {53, 65}, {78.1, -36.4});
    chef_ = &add<Chef>(hub);
    add_picture("images/main_scene/bar.png", {420, 195});
    make_cashier(*this, {162, -71});
    add_picture("images/main_scene/cashier_bills.png", {50, 25}, {163, -34});
    add_pencil();
    shelf_ = &add<DishShelf>(hub);
}

void MainCounter::add_pencil() {
    constexpr Vec2 kAt{156, -20};
    Picture& shadow = add_picture("images/main_scene_bar/pencil_shadow.png", {40, 15}, kAt + Vec2{0, 6});
    Picture& pencil = add_picture("images/main_scene_bar/pencil.png", {40, 23}, kAt);
    on_tap(pencil, [this, &pencil, &shadow] {
        sounds().button_sound();
        // A tap during a hop still clicks, but does not start a second hop over the first.
        if (is_hopping(pencil)) return;
        play_sound("pencil_jump");
        hop(pencil, &shadow);
    });
}

}  // namespace nuffo
