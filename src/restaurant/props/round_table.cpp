#include "restaurant/props/catalogue.h"

namespace nuffo {

// The plain table that carries the decorations bowl.
Node& new_round_table(const Site& site) {
    return site.group.add_picture("images/main_scene/shelves/round_desk.png", {85, 90}, site.at);
}

}  // namespace nuffo
