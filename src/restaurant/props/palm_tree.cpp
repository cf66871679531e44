#include "restaurant/props/catalogue.h"

namespace nuffo {

// A potted palm whose crown gives way under the finger.
Node& new_palm_tree(const Site& site) {
    Prop& prop = site.group.add<Prop>(site.at);
    prop.back.add_picture("images/main_scene/palm_tree/palma.png", {55, 73});
    Picture& crown =
        prop.front.add_picture("images/main_scene/palm_tree/palma_leaves.png", {145, 88}, {0, -24}, kBottomCentre);
    rustle_on_press(prop, crown);
    return prop;
}

}  // namespace nuffo
