#include "app/scene_table.h"

#include "foundation/game_object.h"

namespace nuffo {
namespace {

template <class Kind>
Scene& make(Group& parent) {
    return parent.add<Kind>();
}

}  // namespace

void add_scenes(Scenes& scenes) { scenes.add("scene_menu", make<GameScene>); }

}  // namespace nuffo
