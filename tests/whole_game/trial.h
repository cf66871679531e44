#pragma once

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

namespace nuffo {

// These tests are a short slice of themselves unless NUFFO_SOAK is set, as scripts/soak does.
inline int trial_size(int slice, int soak) { return std::getenv("NUFFO_SOAK") ? soak : slice; }

// The seeds of `count` runs; or only the one that NUFFO_SEED names, to replay a failure.
inline std::vector<std::uint64_t> trial_seeds(std::uint64_t first, int count) {
    if (const char* seed = std::getenv("NUFFO_SEED")) return {std::stoull(seed)};
    std::vector<std::uint64_t> seeds(count);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

inline std::string replay_hint(std::uint64_t seed) { return "Replay with NUFFO_SEED=" + std::to_string(seed); }

}  // namespace nuffo
