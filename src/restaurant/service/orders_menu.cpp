/*
 * Keeps the list of papers in step with the taken orders: adding or removing an order changes the
 * array and then rebuilds the whole list. A paper knows its order by its place in the array,
 * counted from 1, and a tap passes that number on to the cooking scene. The menu itself slides
 * between its parked place and the screen's right edge.
 */
#include "restaurant/service/orders_menu.h"

#include "engine/widgets/scroll_view.h"
#include "restaurant/service/order_paper.h"
#include "restaurant/service/records.h"

namespace nuffo {
namespace {

constexpr double kWidth = 100;
constexpr double kPaperSpacing = 100;
constexpr double kScrollThreshold = 20;

}  // namespace

OrdersMenu::OrdersMenu(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) {
    position = {parked_x(), kContentCentre.y};
    add_picture("images/ui/to_do/todo_bg.png", {kWidth, 360});
    update_orders();
}

void OrdersMenu::add_order(OrderRecord order) {
    game_data().taken_orders_array.push_back(std::move(order));
    update_orders();
}

// Tells whether an order was removed; if none was, the papers are left as they are.
bool OrdersMenu::remove_orders(const std::function<bool(const OrderRecord&)>& which) {
    if (std::erase_if(game_data().taken_orders_array, which) == 0) return false;
    update_orders();
    return true;
}

// Both slides drive x, so either must be cancelled before the other starts. The flag turns true
// again only when a slide out has run to its end.
void OrdersMenu::stop_sliding() {
    flags().todo_is_visible = false;
    cancel_transition("slide_out");
    cancel_transition("slide_away");
}

void OrdersMenu::slide_out() {
    stop_sliding();
    animate("slide_out").to({.x = screen().right - 30}, kSlideOutTime, Ease::out_sine).then([this] {
        flags().todo_is_visible = true;
    });
}

void OrdersMenu::slide_away() {
    stop_sliding();
    animate("slide_away").to({.x = parked_x()}, kSlideAwayTime, Ease::out_sine);
}

void OrdersMenu::update_orders() {
    list_.destroy();
    list_ = add<ScrollView>({.size = {kWidth, screen().height()}});
    double y = 0;
    // The latest order comes first. With three orders and the second finished, order 3 stands at y
    // = 100 and order 1 at 200, and the content is 250 long.
    for (int number = static_cast<int>(game_data().taken_orders_array.size()); number >= 1; --number) {
        if (order(number).finished) continue;
        Group& holder = list_->content().add_group({45, y += kPaperSpacing});
        holder.add<OrderPaper>(hub_, order(number));
        on_touch(holder, [this, &holder, number](const Touch& touch) { touch_paper(holder, number, touch); });
    }
    list_->set_content_length(y + kPaperSpacing / 2);
}

void OrdersMenu::touch_paper(Group& paper, int number, const Touch& touch) {
    if (touch.began()) {
        paper.take_focus();
        stop_bounce(paper);
        sounds().button_sound();
    } else if (paper.has_focus() && touch.moved()) {
        // Beyond 20 units up or down the touch is a scroll, and the list takes it over from the
        // paper.
        if (std::abs(touch.travel().y) > kScrollThreshold) list_->take_touch(touch);
    } else if (paper.has_focus()) {
        paper.release_focus();
        if (!is_live(order(number))) return;
        // Any change to the orders replaces the papers, and with them this bounce: the number still holds at its end.
        const auto cook = [this, number] {
            // Asked again, because the order's time may run out during the 50 ms of the bounce.
            if (!is_live(order(number))) return;
            flags().current_order_id = number;
            engine().scenes().go_to(cooking_scene_name(order(number).minigame_id.food));
        };
        bounce(paper, {{25ms, 0.95}, {25ms, 1}}, {.callback = cook});
    }
}

}  // namespace nuffo
