#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/setup.h"
#include "foundation/settings.h"

namespace nuffo {

// How the game is launched.
struct Options {
    Path data{};  // holds "documents" and "temporary"; empty for the user's own data folder
    int width = 1280;
    int height = 720;
    Target target = Target::kPlay;
    std::vector<std::string> settings{};  // each "KEY=JSON"
    SystemFacts system{};
    bool fullscreen = false;

    // For a run without a window
    std::uint64_t seed = 1;
    std::int64_t date = 1'772'452'800;  // noon on 2 March 2026, UTC
};

enum class Program { game, playtest };

// Nothing when the help was asked for, and printed. Like those below, it throws an exception whose
// message is one line for the user.
std::optional<Options> parse_options(Program program, int argc, const char* const* argv);
Path user_data_folder();
Settings settings_for(const Options& options);
// Makes the data folders where they are missing, and holds them for this game: throws when another game plays there.
EngineSetup engine_setup_for(const Options& options);

}  // namespace nuffo
