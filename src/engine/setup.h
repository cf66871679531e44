#pragma once

#include <cstdint>
#include <optional>

#include "platform/files.h"
#include "platform/system_facts.h"

namespace nuffo {

class Window;

// The machine that an Engine runs on.
struct EngineSetup {
    Folders folders{};
    SystemFacts system{};
    int width = 1280;  // of the window, in pixels
    int height = 720;
    std::uint64_t seed = 1;
    // The calendar at launch, from where it follows the ticks. Without one it is the real calendar.
    std::optional<std::int64_t> date{};
    // Without a window nothing is heard, no browser opens, pictures are drawn only on demand, and the
    // journal is kept.
    Window* window = nullptr;
    // Keeps other games off the data folder for as long as this one plays.
    FolderLock lock{};
};

}  // namespace nuffo
