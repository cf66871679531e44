#pragma once

#include <map>
#include <string>
#include <vector>

namespace nuffo {

// Every sound by its id, and the voice groups: lists of ids of which one is picked at random.
struct SoundTable {
    struct Row {
        std::string file;  // without its extension
        double volume = 1;
    };

    std::map<std::string, Row, std::less<>> sounds;
    std::map<std::string, std::vector<std::string>, std::less<>> groups;
};

const SoundTable& sound_table();

}  // namespace nuffo
