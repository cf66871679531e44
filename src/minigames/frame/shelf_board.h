#pragma once

#include "engine/widgets/scroll_view.h"

namespace nuffo {

// Gives a shelf its board and, over that, the sideways strip on which its offers stand.
inline ScrollView& add_shelf_board(Group& shelf, ScrollView::Params strip) {
    shelf.add_picture("images/mini_games/shelf.png", {706, 95});
    strip.axis = ScrollView::Axis::horizontal;
    return shelf.add<ScrollView>(strip);
}

}  // namespace nuffo
