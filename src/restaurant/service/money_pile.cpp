/*
 * Draws a pile of money from a fixed layout chosen by its value, and on collect sends its coins
 * one by one to the progress dial. The value comes from draw_payment, by food. The takings hear of
 * a payment twice: when it sets off and when the first coin lands; the other coins are for show.
 */
#include "restaurant/service/money_pile.h"

#include <fmt/format.h>

#include "restaurant/hub.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/takings.h"

namespace nuffo {
namespace {

constexpr Millis kCoinInterval = 50ms;

// Both ends can be drawn. They must stay within 1 to 11, as the value picks one of the eleven
// layouts.
struct Range {
    int least;
    int most;
};

// By food.
constexpr Range kPaymentValues[kFoodCount] = {{1, 1}, {3, 4}, {3, 5}, {2, 3}, {3, 6}, {3, 6},  {1, 2}, {7, 8},
                                              {3, 6}, {7, 8}, {1, 2}, {7, 8}, {3, 6}, {9, 11}, {9, 11}};

// Of money_1.png to money_9.png.
constexpr Vec2 kCoinSizes[] = {{40, 23}, {45, 28}, {45, 25}, {35, 33}, {20, 20},
                               {18, 18}, {20, 20}, {18, 18}, {23, 25}};

// Pictures count from 1. A row with fewer than nine coins is filled up with zeros, which end it; a
// full row needs no end mark.
struct Coin {
    int picture = 0;  // 0 ends the pile
    Vec2 at{};
};

// By value; each from the bottom of the pile to its top.
// clang-format off
constexpr Coin kLayouts[][9] = {
    {{5, {-20.16, 4.69}}, {6, {3.28, 11.25}}, {7, {-11.6, 11.66}}},
    {{2, {-0.94, -7.5}}, {5, {-23.44, 7.97}}, {6, {-11.25, 15.94}}},
    {{3, {0, 0}}, {1, {1.88, -12.19}}, {7, {-6.91, -4.28}}},
    {{1, {-1.41, -12.19}}, {4, {-14.45, -1}}, {6, {3.28, 11.25}}, {7, {10.9, -1}}},
    {{3, {-11.72, 9.84}}, {4, {-9.76, -10.84}}, {5, {-9.84, 8.91}}, {6, {7.03, 5.16}}, {7, {-26.6, 8.84}}},
    {{3, {3.75, -13.5}}, {1, {-1.4, -3.75}}, {4, {-18.2, 3.75}}, {7, {5.8, 6.5}}},
    {{3, {0, 0}}, {1, {-1.41, -12.19}}, {2, {21.09, -21.56}}, {4, {-15.86, -0.06}}, {5, {5.62, -1.88}},
     {6, {-12.66, 19.22}}, {7, {11.84, 14.47}}},
    {{3, {5.33, 5.78}}, {1, {-11.18, 5.15}}, {2, {-2.02, 18.44}}, {4, {9.92, -28.06}}, {5, {18.51, -15.21}},
     {6, {-9.55, -11.45}}, {7, {3.39, -11.75}}},
    {{3, {9.55, 5.78}}, {1, {-9.31, -0.95}}, {2, {-10.92, 10.94}}, {4, {-3.67, -17.75}}, {5, {14.76, -4.9}},
     {6, {-16.58, -6.29}}, {7, {12.77, 12.62}}, {8, {-7.39, 23.87}}, {9, {11.36, 27.15}}},
    {{3, {5.8, -16.25}}, {1, {-8.84, -7.98}}, {2, {-12.33, 4.38}}, {4, {10.86, 11.31}}, {5, {27.42, 22.76}},
     {6, {15.3, 31.21}}, {7, {0.58, 25.75}}, {8, {-13.95, 17.78}}, {9, {14.17, -19.72}}},
    {{8, {5.8, -16.25}}, {2, {-8.84, -7.98}}, {2, {-12.33, 4.38}}, {2, {10.86, 11.31}}, {8, {26.01, 22.76}},
     {9, {19.33, -14.1}}, {8, {-16.76, 21.06}}, {8, {0.43, 27.15}}, {9, {13.42, 29.8}}},
};
// clang-format on

Tween fly_to_dial(Node& node, const HubGame& hub) {
    return node.animate().to({.position = hub.takings().destination()}, MoneyPile::kFlightTime, Ease::out_sine);
}

// The coin changes parent before it flies, so that its path is reckoned in hub.middle and no
// longer in the pile. The arrival callback runs before the coin is destroyed; for coins without
// one it is empty.
void send_coin(Picture& coin, HubGame& hub, Callback on_arrival = {}) {
    hub.middle.insert_in_place(coin);
    fly_to_dial(coin, hub).then(std::move(on_arrival)).then([&coin] { coin.destroy(); });
}

}  // namespace

MoneyPile::MoneyPile(Group& parent, int value, Vec2 at) : GameObject(parent, at) {
    // The value must be 1 to 11. A value of 4 takes the fourth row, with pictures 1, 4, 6 and 7,
    // and money_1.png gets the first size, 40 by 23.
    for (const Coin& coin : kLayouts[value - 1]) {
        if (coin.picture == 0) break;
        const std::string file = fmt::format("images/ui/money_{}.png", coin.picture);
        coins_.push_back(&add_picture(file, kCoinSizes[coin.picture - 1], coin.at));
    }
}

void MoneyPile::collect(HubGame& hub) {
    play_sound("money_fly");
    hub.takings().send_payment();
    // There is always a first coin, since the shortest layouts have three. Those leave at 0, 50
    // and 100 ms and land at 600, 650 and 700, so the payment counts at 600.
    send_coin(*coins_.front(), hub, [&hub] { hub.takings().land_payment(); });
    for (std::size_t i = 1; i < coins_.size(); ++i) {
        after(kCoinInterval * i, [&coin = *coins_[i], &hub] { send_coin(coin, hub); });
    }

    Emitter& trail = star_money_trail(engine());
    // The position is read after send_coin, when it is already the one within hub.middle. The
    // trail flies for the same time as the first coin and so stays with it.
    trail.place(hub.above_ui, coins_.front()->position).start();
    fly_to_dial(trail, hub).then([&trail] { trail.stop(); });
}

int draw_payment(Food food, Random& random) {
    // Food ids count from 1: id 3 takes the third range and gives 3 to 5.
    const Range values = kPaymentValues[food_id(food) - 1];
    return random.integer(values.least, values.most);
}

}  // namespace nuffo
