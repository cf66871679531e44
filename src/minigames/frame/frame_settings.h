#pragma once

#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "foundation/ids.h"
#include "foundation/shaders/shaders.h"

namespace nuffo {

class Group;
class Minigame;
struct FrameSettings;

using NewGame = Minigame&(Group& parent, const FrameSettings& frame);

// All in which one food's cooking scene departs from the others, apart from its game. The defaults are the common
// form.
struct FrameSettings {
    // The options shelf's row of variants: its place on the shelf, its height, and where in it the pictures stand.
    struct Strip {
        double y = -17;
        double height = 130;
        double variants_y = 115;
    };
    // The shader's share of the star burst.
    struct Sparkle {
        std::string_view shader = kParticlesShader;
        int lowest_type = 1;
        double lift = 10;
    };
    struct BellPlace {
        Vec2 at{400, 243};
        bool from_table_top = false;  // y counts from there
    };

    Food food{};
    NewGame* new_game = nullptr;
    // Where a decoration sticks, around the centre of the dish picture.
    Rect snap_border{};
    std::string_view own_wall{};  // in the food's picture folder

    Strip strip{};
    double shelf_depth = 100;  // how far below the screen the options shelf goes after the choice
    bool darkness_fades_with_shelf = false;
    bool chef_waits_for_shelf = false;

    std::string_view money_sound = "success_playful";
    std::optional<Sparkle> sparkle = Sparkle{};
    BellPlace bell{};
};

}  // namespace nuffo
