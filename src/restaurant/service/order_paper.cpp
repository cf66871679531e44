/*
 * Sets the food and a running clock on a scaled-down paper, which hides when the time is up and
 * until then bounces in a loop.
 */
#include "restaurant/service/order_paper.h"

#include "restaurant/service/order_clock.h"

namespace nuffo {

OrderPaper::OrderPaper(Group& parent, HubGame& hub, const OrderRecord& order) : GameObject(parent) {
    Group& face = add_group();
    face.set_scale(0.8);
    face.add_picture("images/ui/to_do/paper_1.png", {85, 90});
    face.add_picture(order.minigame_id.picture(), {96, 125}, {-3, -5}).set_scale(0.5);
    face.add<OrderClock>(hub, order, Vec2{16, 28}, [this] { visible = false; });

    // Spreads the papers, so that they do not bounce in step: number 3 waits 601 to 650 ms.
    const Millis stagger = 200ms * order.character_id.number + Millis(random().integer(1, 50));
    after(stagger, [this] {
        // The time may have run out during the wait.
        if (!visible) return;
        bounce(*this, {{70ms, 1}, {70ms, 0.95}, {70ms, 1.1}, {40ms, 0.95}, {40ms, 1}, {2000ms, 1}}, {.loop = true});
    });
}

}  // namespace nuffo
