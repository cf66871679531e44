#pragma once

namespace nuffo {

class Scenes;

// Makes every scene of the game known by its name.
void add_scenes(Scenes& scenes);

}  // namespace nuffo
