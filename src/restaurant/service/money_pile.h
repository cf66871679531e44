#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class HubGame;

// The notes and coins that a guest leaves. Its value, 1 to 11, only decides its look: every payment is worth the same.
class MoneyPile : public GameObject {
public:
    static constexpr Millis kFlightTime = 600ms;

    MoneyPile(Group& parent, int value, Vec2 at);

    // Flies the coins to the progress dial, one after another. The payment counts when the first arrives.
    void collect(HubGame& hub);

private:
    std::vector<Picture*> coins_;
};

// The value of the pile that a meal of this food leaves.
int draw_payment(Food food, Random& random);

}  // namespace nuffo
