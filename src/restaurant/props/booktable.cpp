#include "restaurant/props/catalogue.h"

namespace nuffo {

// A small table with the open menu, whose page turns when it is tapped.
Node& new_booktable(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.back.add_picture("images/main_scene/book_table/book_table.png", {95, 105});
    Sprite& book = prop.front.add<Sprite>(
        Sheet::grid("images/main_scene/book_table/paper_UntitledSheet.png", {80, 43}, 1, 6), Vec2{0, -33});
    on_tap(prop, [&] {
        if (book.playing()) return;
        prop.play_sound("menu_move_out");
        book.play({.time = 400ms, .passes = 1});
    });
    return prop;
}

}  // namespace nuffo
