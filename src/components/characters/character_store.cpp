#include "components/characters/character_store.h"

#include "engine/display/texture.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/context.h"

namespace nuffo {

CharacterStore& CharacterStore::of(Context& context) {
    if (!context.characters) {
        const Path folder = context.engine.folders().resource / "images/characters";
        const auto skeleton = std::make_shared<const SkeletonData>(
            SkeletonData::load(folder / "animal_atlas.json", folder / "animal_skeleton.json"));
        context.characters =
            std::make_shared<CharacterStore>(CharacterStore{skeleton, context.engine.textures().load(skeleton->page)});
    }
    return *context.characters;
}

}  // namespace nuffo
