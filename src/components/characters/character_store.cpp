/*
 * Loads the skeleton and sheet that all animals share on the first call for a context, and returns
 * the same store afterwards.
 */
#include "components/characters/character_store.h"

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/context.h"

namespace nuffo {

CharacterStore& CharacterStore::of(Context& context) {
    if (!context.characters) {
        const Path folder = context.engine.folders().resource / "images/characters";
        const auto skeleton = std::make_shared<const SkeletonData>(
            SkeletonData::load(folder / "animal_atlas.json", folder / "animal_skeleton.json"));
        // Assigned only after both loads, so if one throws, the context stays without a store and
        // the next call tries again.
        context.characters =
            std::make_shared<CharacterStore>(CharacterStore{skeleton, context.engine.textures().load(skeleton->page)});
        context.characters->atlas->keep_while_drawn();
    }
    return *context.characters;
}

std::shared_ptr<Texture> CharacterStore::read_sheet_ahead(Context& context) {
    // This has to be the picture that the skeleton names as its page, or of() would load a
    // different one.
    auto sheet = context.engine.textures().load("images/characters/animal.png");
    context.engine.renderer().read_soon(sheet);
    return sheet;
}

}  // namespace nuffo
