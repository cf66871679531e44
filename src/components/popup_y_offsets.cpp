/*
 * Finds one dish's entry in a JSON table, and turns it into a rectangle and the size of the whole
 * picture.
 */
#include "components/popup_y_offsets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace nuffo {

std::optional<FoodTrim> popup_y_offsets(const Folders& folders, OrderId dish) {
    // The table is read anew on each call, and an empty value stands in for one that cannot be
    // loaded.
    const Json table =
        load_table(folders.resource / "images/mini_games/popup_y_offsets.json", kResourceBound).value_or(Json{});
    const Json& frame = member(table, fmt::format("mg_{}/food_{}", food_id(dish.food), dish.variant));
    if (frame.is_null()) return std::nullopt;
    const auto pair = [&frame](const char* x, const char* y) { return Vec2{frame.at(x), frame.at(y)}; };
    return FoodTrim{Rect::at(pair("sourceX", "sourceY"), pair("width", "height")), pair("sourceWidth", "sourceHeight")};
}

}  // namespace nuffo
