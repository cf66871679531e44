/*
 * Shows a bowl whose picture follows the player's progress and which hops when tapped.
 */
#include "restaurant/decorations_bowl.h"

#include <fmt/format.h>

#include "components/glow_pair.h"
#include "restaurant/props/kit/moves.h"
#include "restaurant/props/kit/press.h"

namespace nuffo {

DecorationsBowl::DecorationsBowl(Group& parent, Vec2 at) : GameObject(parent, at) {
    if (flags().new_food_decoration) add<GlowPair>({.at = {0, 10}});

    const std::optional<int> newest = get_progress_rest_food_decor_img(game_data().unlocked_levels);
    // A newest decoration of 3 picks rest_decoration_3.png; none picks rest_decoration_all.png.
    const std::string content = newest ? std::to_string(*newest) : "all";
    Picture& bowl =
        add_picture(fmt::format("images/main_scene/rest_decoration/rest_decoration_{}.png", content), {100, 105});
    bowl.set_anchor_in_place(kBottomCentre);
    on_tap(bowl, [this, &bowl] {
        // Taps during a hop are dropped, so neither the sound nor the hop starts again midway.
        if (is_hopping(bowl)) return;
        play_sound("pots_jump");
        hop(bowl);
    });
}

}  // namespace nuffo
