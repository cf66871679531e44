#include "foundation/kept_files.h"

#include <array>

namespace nuffo {

bool make_room_for(const Folders& folders, const Path& target, std::uintmax_t bytes, const std::set<Path>& wanted) {
    const std::array places{KeptPlace{folders.documents, ".png"},
                            KeptPlace{folders.documents / kAdvertCacheFolder, ""}};
    return make_room(places, target, bytes, wanted);
}

std::function<bool(std::uintmax_t)> room_for(const Folders& folders, Path target, std::set<Path> wanted) {
    return [folders, target = std::move(target), wanted = std::move(wanted)](std::uintmax_t bytes) {
        return make_room_for(folders, target, bytes, wanted);
    };
}

}  // namespace nuffo
