#include "app/scene_table.h"

#include "foundation/game_object.h"
#include "minigames/kitchens.h"

namespace nuffo {
namespace {

template <class Kind>
Scene& make(Group& parent) {
    return parent.add<Kind>();
}

}  // namespace

void add_scenes(Scenes& scenes) {
    scenes.add("scene_menu", make<GameScene>);
    add_cooking_scenes(scenes);
}

}  // namespace nuffo
