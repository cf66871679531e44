#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "platform/files.h"

namespace nuffo {

// The folder, inside the documents folder, of the in-house adverts' pictures and layouts.
inline constexpr auto kAdvertCacheFolder = "xpcache";

// The lists from servers whose pictures are kept in the documents folder.
enum class PictureList { games, promotion };

// Makes room for `bytes` at `target` among all that the game keeps from servers, within `kKeptBound` together: the
// pictures that the lists' downloads left in the documents folder, and everything in the advert cache. Nothing else
// there counts, or is ever removed. The files that `wanted` names are what the asker shows now, and stay, as does
// every picture that a list names; false, having removed nothing, when they would not fit with the new bytes.
bool make_room_for(const Folders& folders, const Path& target, std::uintmax_t bytes, const std::set<Path>& wanted);

// The same, as a download's `make_room`.
std::function<bool(std::uintmax_t)> room_for(const Folders& folders, Path target, std::set<Path> wanted);

// As a download's `make_room`, for a picture of the documents folder that `list` names among `named`: the room is made
// and then the download recorded, with what the list names, before anything of it is written.
std::function<bool(std::uintmax_t)> room_for_picture(const Folders& folders, PictureList list, Path target,
                                                     std::set<Path> named);

// Records that `list` now names `named`, and removes the pictures that downloads left which no list names any more.
void keep_named_pictures(const Folders& folders, PictureList list, const std::set<Path>& named);

}  // namespace nuffo
