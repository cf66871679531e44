#include "foundation/kept_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/json.h"

namespace nuffo {
namespace {

// What the lists' downloads left in the documents folder, and what each list names there: {"downloaded": [NAME, …],
// "games": […], "promotion": […]}. Only what it says was downloaded counts, so that neither the game's own pictures
// nor the player's are taken for a server's; and it outlives a list that stops naming a picture, which counts until
// it is gone.
constexpr auto kRecordFile = "kept_pictures.json";
constexpr auto kDownloaded = "downloaded";

constexpr PictureList kLists[] = {PictureList::games, PictureList::promotion};

const char* key_of(PictureList list) { return list == PictureList::games ? "games" : "promotion"; }

struct Record {
    Path documents;
    std::set<std::string> downloaded{};
    // Only the lists that the record has heard of.
    std::map<PictureList, std::set<std::string>> named{};

    bool is_named(const std::string& name) const {
        return std::ranges::any_of(named, [&](const auto& list) { return list.second.contains(name); });
    }

    std::set<Path> named_files() const {
        std::set<Path> files;
        for (const auto& [list, names] : named) {
            for (const std::string& name : names) files.insert(documents / name);
        }
        return files;
    }
};

// The names of a tampered record that are not those of pictures in the documents folder are dropped, so that nothing
// else is counted or removed.
std::set<std::string> picture_names(const Json& names) {
    std::set<std::string> pictures;
    if (!names.is_array()) return pictures;
    for (const Json& name : names) {
        const auto text = name.is_string() ? name.get<std::string>() : std::string();
        if (is_plain_file_name(text) && text.ends_with(".png")) pictures.insert(text);
    }
    return pictures;
}

Record read_record(const Path& documents) {
    Record record{.documents = documents};
    const auto table = load_table(documents / kRecordFile, kListBound);
    if (!table || !table->is_object()) return record;
    record.downloaded = picture_names(member(*table, kDownloaded));
    // Those that are gone are forgotten.
    std::erase_if(record.downloaded, [&](const std::string& name) {
        std::error_code error;
        return !std::filesystem::exists(std::filesystem::symlink_status(documents / name, error));
    });
    for (const PictureList list : kLists) {
        if (table->contains(key_of(list))) record.named[list] = picture_names(member(*table, key_of(list)));
    }
    return record;
}

bool write_record(const Record& record) {
    Json table = {{kDownloaded, record.downloaded}};
    for (const auto& [list, names] : record.named) table[key_of(list)] = names;
    return save_table(table, record.documents / kRecordFile, kListBound);
}

// The names in the documents folder of the files that a list names.
std::set<std::string> names_in(const Path& documents, const std::set<Path>& files) {
    std::set<std::string> names;
    for (const Path& file : files) {
        if (file.parent_path() == documents) names.insert(file.filename().string());
    }
    return names;
}

// A list that the record has not heard of was kept by a game from before the record: the pictures that it names and
// that are there are its downloads.
void name_pictures(Record& record, PictureList list, std::set<std::string> names) {
    if (!record.named.contains(list)) {
        for (const std::string& name : names) {
            if (file_exists(record.documents / name)) record.downloaded.insert(name);
        }
    }
    record.named[list] = std::move(names);
}

bool make_room_in(const Folders& folders, const Record& record, const Path& target, std::uintmax_t bytes,
                  std::set<Path> wanted) {
    std::vector<Path> kept;
    for (const std::string& name : record.downloaded) kept.push_back(folders.documents / name);
    const Path cache = folders.documents / kAdvertCacheFolder;
    for (const std::string& name : list_files(cache)) kept.push_back(cache / name);
    wanted.merge(record.named_files());
    return make_room(kept, target, bytes, wanted);
}

}  // namespace

bool make_room_for(const Folders& folders, const Path& target, std::uintmax_t bytes, const std::set<Path>& wanted) {
    return make_room_in(folders, read_record(folders.documents), target, bytes, wanted);
}

std::function<bool(std::uintmax_t)> room_for(const Folders& folders, Path target, std::set<Path> wanted) {
    return [folders, target = std::move(target), wanted = std::move(wanted)](std::uintmax_t bytes) {
        return make_room_for(folders, target, bytes, wanted);
    };
}

std::function<bool(std::uintmax_t)> room_for_picture(const Folders& folders, PictureList list, Path target,
                                                     std::set<Path> named) {
    return [folders, list, target = std::move(target), named = std::move(named)](std::uintmax_t bytes) {
        Record record = read_record(folders.documents);
        name_pictures(record, list, names_in(folders.documents, named));
        if (!make_room_in(folders, record, target, bytes, named)) return false;
        record.downloaded.insert(target.filename().string());
        // What is not recorded would never be counted: unrecorded, it is not stored.
        return write_record(record);
    };
}

void keep_named_pictures(const Folders& folders, PictureList list, const std::set<Path>& named) {
    Record record = read_record(folders.documents);
    name_pictures(record, list, names_in(folders.documents, named));
    // Removed before the record forgets them, so that a game killed in between leaves nothing uncounted.
    std::erase_if(record.downloaded, [&](const std::string& name) {
        return !record.is_named(name) && remove_file(folders.documents / name);
    });
    write_record(record);
}

}  // namespace nuffo
