/*
 * Ties scene names to functions that build each scene inside the group they are given, so
 * registering a scene does not yet create it.
 */
#include "app/scene_table.h"

#include "front/map/map_scene.h"
#include "front/title/title_scene.h"
#include "minigames/kitchens.h"
#include "restaurant/scene.h"

namespace nuffo {
namespace {

template <class Kind>
Scene& make(Group& parent) {
    return parent.add<Kind>();
}

}  // namespace

void add_scenes(Scenes& scenes) {
    scenes.add("scene_menu", make<TitleScene>);
    scenes.add("scene_main", make<RestaurantScene>);
    scenes.add("scene_map_new", make<MapScene>);
    add_cooking_scenes(scenes);
}

}  // namespace nuffo
