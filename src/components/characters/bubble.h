#pragma once

#include <string>

#include "foundation/game_object.h"
#include "foundation/ids.h"

namespace nuffo {

// What the chef's bubble points the player to.
enum class ChefHint { dirt = 1, money, todo };

// The thought over an animal's head. It is made hidden, and looks the same size whatever the animal's scale.
class Bubble : public GameObject {
public:
    struct Icon {
        static Icon of(OrderId wish);
        static Icon of(ChefHint hint);
        static Icon done();

        std::string file;
        Vec2 size{};
        Vec2 at{};
        double scale = 1;
        std::string_view breadcrumb{};
    };

    Bubble(Group& parent, Vec2 at, const Icon& icon, Vec2 animal_scale);

    // May be moved to another group, and then outlives the bubble.
    Picture& icon() const { return *icon_; }

    void pop_in();
    void hide();

private:
    Weak<Picture> icon_;
    Vec2 resting_scale_;
};

}  // namespace nuffo
