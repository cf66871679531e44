#pragma once

#include "foundation/game_object.h"
#include "minigames/frame/frame_settings.h"

namespace nuffo {

class ScrollView;

// The shelf, over a dimmed kitchen, that offers the five variants of a food. Only the first touch counts.
class OptionsShelf : public GameObject {
public:
    struct Params {
        Vec2 at{};
        Food food{};
        FrameSettings::Strip strip{};
        std::function<void(int variant)> on_choice{};
        Callback on_done{};  // the chosen picture has made its bounce
    };

    OptionsShelf(Group& parent, const Params& params);

    void spawn_items();
    void fade_darkness();

private:
    Group& spawn_variant(int variant);
    void choose(int variant);

    Params params_;
    Shape& darkness_;
    ScrollView& orders_menu_;
    std::vector<Group*> variants_;
};

}  // namespace nuffo
