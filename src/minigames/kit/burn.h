#pragma once

#include <string>

#include "engine/display/picture.h"

namespace nuffo {

// Food that is left in the heat darkens, until it is taken out; then its picture on the dish darkens alike.
class Burn {
public:
    // Starts to multiply `food` with `texture`, which has its full strength after `time`.
    void start(Picture& food, std::string texture, Millis time) {
        food_ = food;
        texture_ = std::move(texture);
        darkening_ = food.animate().value(food.multiply_with(texture_, 0).parameter("alpha"), 1, time);
    }

    // Keeps the food as dark as it is now, and makes `served` the same.
    void freeze(Picture& served) const {
        darkening_.cancel();
        served.multiply_with(texture_, food_->effect.parameter("alpha"));
    }

private:
    Weak<Picture> food_;
    std::string texture_;
    Handle darkening_;
};

}  // namespace nuffo
