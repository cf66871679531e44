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

// A find from the beach that hops. Its neighbours on the sand or the plate are props of their own, so the whole shell,
// its shadow under it, comes before them first: it never hops behind one.
Node& new_shell(const Site& site, ShellKind kind) {
    Prop& prop = site.group.add<Prop>(site.at);
    PropPiece& shell = prop.add_piece(kShells[static_cast<int>(kind)]);
    on_tap(shell, [&prop, &shell] {
        if (shell.hopping()) return;
        prop.play_sound("bottle_jump");
        prop.to_front();
        shell.raise();
        shell.hop();
    });
    return prop;
}

}  // namespace nuffo
