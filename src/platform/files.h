#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// The most that each kind of file may hold. Even the largest of its kind in play is far below its bound.
inline constexpr std::size_t kSaveBound = 256 << 10;      // The save state: a few kilobytes with every table full.
inline constexpr std::size_t kSettingsBound = 256 << 10;  // A small state file, or settings kept from a server.
inline constexpr std::size_t kListBound = 1 << 20;        // A list or a layout kept from a server.
inline constexpr std::size_t kResourceBound = 64 << 20;   // A file of the game's own, such as a music loop.

// The content of a regular file that can be read. One that holds more than `bound` bytes is moved aside and not read,
// as a file that grows while it is read stops being read at the bound.
std::optional<std::string> read_file(const Path& file, std::size_t bound);

// Replaces the file in one step, through a temporary name that is flushed to disk first, so that a crash leaves
// either the old content or the new. A failure is logged and leaves the old file whole. A link at either name is
// replaced, never written through, and a folder or anything else that cannot be removed is moved aside.
bool write_file(const Path& file, std::string_view content);

// Removes the drafts that `write_file` left in the folder and in those inside it, as a game that was killed while it
// wrote leaves them. Only for a folder that this game holds, lest it take the draft of another game's write.
void remove_drafts(const Path& folder);

// Renames the file, or folder, to "NAME.damaged", or to "NAME.damaged-n" numbered after the newest of those, never
// onto a name that is taken, and then keeps only the newest three of them. The error stream says which, and where it
// went.
bool move_aside(const Path& file);

// False when there was no such file, or it could not be removed.
bool remove_file(const Path& file);

// The names of the folder's regular files, sorted; empty when there is no such folder.
std::vector<std::string> list_files(const Path& folder);

// What the game keeps from servers, its pictures and layouts, takes at most this much of the disk together.
inline constexpr std::uintmax_t kKeptBound = 32 << 20;

// Makes room for `incoming` bytes at `target` among the `kept` files, which servers sent, so that with them they
// hold at most `bound`: those that `wanted` does not name go first, the least recently written first. Only regular
// files count, never what a link points at. What stands at `target` counts as wanted until it is replaced, as it
// stays beside the draft of the new content while that is written. False, having removed nothing, when the wanted
// files and `incoming` would not fit together.
bool make_room(std::span<const Path> kept, const Path& target, std::uintmax_t incoming, const std::set<Path>& wanted,
               std::uintmax_t bound = kKeptBound);

// Holds a data folder for one game at a time, through a kernel lock on the folder itself, taken on a descriptor of it
// that stays open while the hold lives. Nothing that is made, removed or linked at a name inside loosens it, it needs
// no right to write in the folder, and the kernel drops it with the process, so a game that was killed stops nothing.
class FolderLock {
public:
    FolderLock() = default;
    // Throws, with a message of one line for the player, when another game holds the folder or it cannot be held.
    // Nothing in the folder is written, made or moved, whether it is held or not.
    explicit FolderLock(const Path& folder);
    FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

// Whether a name that a server chose is safe to use inside a folder: letters, digits and "._-", no leading dot.
bool is_plain_file_name(std::string_view name);

}  // namespace nuffo
