#pragma once

namespace nuffo {

class Scenes;

// Adds "scene_cook_mg1" to "scene_cook_mg15", and the stand-in "scene_cook".
void add_cooking_scenes(Scenes& scenes);

}  // namespace nuffo
