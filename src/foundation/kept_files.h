#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "platform/files.h"

namespace nuffo {

// The folder, inside the documents folder, of the in-house adverts' pictures and layouts.
inline constexpr auto kAdvertCacheFolder = "xpcache";

// Makes room for `bytes` at `target` among all that the game keeps from servers (the pictures of the documents
// folder and everything in the advert cache), within `kKeptBound` together. The files that `wanted` names are what the
// asker shows now, and stay; false, having removed nothing, when they would not fit with the new bytes.
bool make_room_for(const Folders& folders, const Path& target, std::uintmax_t bytes, const std::set<Path>& wanted);

// The same, as a download's `make_room`.
std::function<bool(std::uintmax_t)> room_for(const Folders& folders, Path target, std::set<Path> wanted);

}  // namespace nuffo
