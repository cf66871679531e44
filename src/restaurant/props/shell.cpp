#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr PropPiece::Look kShells[] = {
    {"images/main_scene/shells/entrance_shell.png",
     {33, 30},
     {0, 15},
     "images/main_scene/shells/entrance_shell_shadow.png",
     {33, 23}},
    {"images/main_scene/shells/entrance_star.png",
     {48, 38},
     {0, 19},
     "images/main_scene/shells/entrance_star_shadow.png",
     {48, 35}},
    {"images/main_scene/shells/shell_1.png",
     {30, 28},
     {0, 14},
     "images/main_scene/shells/shell_1_shadow.png",
     {33, 23}},
    {"images/main_scene/shells/shell_2.png",
     {30, 30},
     {0, 15},
     "images/main_scene/shells/shell_2_shadow.png",
     {30, 28}},
    {"images/main_scene/shells/shell_3.png",
     {33, 28},
     {0, 14},
     "images/main_scene/shells/shell_3_shadow.png",
     {30, 15}},
};

}  // namespace

// A find from the beach that hops.
Node& new_shell(const Site& site, ShellKind kind) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.add_hopper(kShells[static_cast<int>(kind)], "bottle_jump", true);
    return prop;
}

}  // namespace nuffo
