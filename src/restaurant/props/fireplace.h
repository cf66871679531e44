#pragma once

#include "restaurant/props/kit/prop.h"

namespace nuffo {

// The oven's fire. A tap lights it or puts it out; the scroller sets how loud it crackles.
class Fireplace : public Prop {
public:
    Fireplace(Group& parent, const Site& site);

private:
    void light();
    void put_out();

    Picture& hearth_ = back.add_picture("images/main_scene/bg/fireplace.png", {120, 75});
    Picture& glow_ = add_glow(back, "images/main_scene/shine.png", {215, 178}, {0, -10});
    Sound crackle_;
    bool is_burning_ = false;
};

// As scenery it never lights, but still hands drags over.
inline Fireplace& new_fireplace(const Site& site) { return site.group.add<Fireplace>(site); }

}  // namespace nuffo
