/*
 * Finds the highest point among the counted items; y grows downwards, so the smallest value wins.
 */
#include "minigames/frame/dish.h"

namespace nuffo {

std::optional<double> Dish::top_edge() const {
    std::optional<double> highest;
    for (const auto& [item, min_y_offset] : counted_) {
        const double top = nominal_top(*item) + min_y_offset;
        highest = std::min(top, highest.value_or(top));
    }
    return highest;
}

double nominal_top(const Node& node) {
    // At y 50 with anchor 0.5, a height of 40 and bounds 60 high give 20.
    return node.position.y - node.anchor.y * std::max(node.height(), node.bounds_in_parent().height());
}

}  // namespace nuffo
