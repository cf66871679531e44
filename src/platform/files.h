#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuffo {

using Path = std::filesystem::path;

// The three places where the game has files.
struct Folders {
    Path documents;  // The save state and the other small state files.
    Path temporary;  // What can be made again, such as the pictures of cooked dishes.
    Path resource;   // Pictures, sounds and fonts; read-only.
};

// Creates the folder and its parents where they are missing. False unless files can then be written in it.
bool make_folder(const Path& folder);

// True for a regular file that can be read.
bool file_exists(const Path& file);

std::optional<std::string> read_file(const Path& file);

// Replaces the file in one step, through a temporary name that is flushed to disk first, so that a crash leaves
// either the old content or the new. A failure is logged and leaves the old file whole. A link at either name is
// replaced, never written through.
bool write_file(const Path& file, std::string_view content);

// Renames the file, or folder, to "NAME.damaged", or to "NAME.damaged-n" numbered after the newest of those, and
// keeps only the newest three of them. The error stream says which, and under what name it is kept.
bool move_aside(const Path& file);

// False when there was no such file, or it could not be removed.
bool remove_file(const Path& file);

// The names of the folder's regular files, sorted; empty when there is no such folder.
std::vector<std::string> list_files(const Path& folder);

// Whether a name that a server chose is safe to use inside a folder: letters, digits and "._-", no leading dot.
bool is_plain_file_name(std::string_view name);

}  // namespace nuffo
