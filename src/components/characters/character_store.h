#pragma once

#include <memory>

namespace nuffo {

class Context;
class Texture;
struct SkeletonData;

// What all the animals share for the whole run.
struct CharacterStore {
    // Loads it on first use.
    static CharacterStore& of(Context& context);
    // Starts reading the animals' sheet, the restaurant's largest picture, in the background. Whoever holds the
    // texture shares it with the store that is made later.
    static std::shared_ptr<Texture> read_sheet_ahead(Context& context);

    std::shared_ptr<const SkeletonData> skeleton;
    std::shared_ptr<Texture> atlas;  // held so that it outlasts the scenes without animals
    int last_emitter_id = 0;
};

}  // namespace nuffo
