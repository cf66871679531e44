#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "platform/error_stream.h"

namespace nuffo {
namespace {

namespace fs = std::filesystem;

// How many files moved aside from one name are kept. Older ones are removed, so that a file that is damaged at
// every start cannot fill the disk.
constexpr int kKeptAside = 3;

// 1 for "NAME.damaged" and n for "NAME.damaged-n"; nothing for other names.
std::optional<int> aside_number(std::string_view name, std::string_view damaged) {
    if (!name.starts_with(damaged)) return std::nullopt;
    name.remove_prefix(damaged.size());
    if (name.empty()) return 1;
    if (!name.starts_with('-') || name.starts_with("-0")) return std::nullopt;
    name.remove_prefix(1);
    int number = 0;
    const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || rest != name.data() + name.size() || number < 2) return std::nullopt;
    return number;
}

// Fails where something stands at `to` already, rather than replace it.
bool rename_to_free_name(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot promise it: a name taken at this very moment may still be lost.
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool write_all(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file is made anew: whatever stood at its name, such as a link planted there, is removed and never written
// through. The folders on the way are followed, as the player may have linked them on purpose.
bool write_to_disk(const Path& file, std::string_view content) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) move_aside(file);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool flushed = write_all(descriptor, content) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && flushed;
}

// The leading dot keeps the draft apart from every plain file name.
std::string draft_name(std::string_view name) { return fmt::format(".{}.new", name); }

bool is_draft_name(std::string_view name) { return name.size() > 5 && name.starts_with('.') && name.ends_with(".new"); }

bool is_plain_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

bool make_folder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool file_exists(const Path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && ::access(file.c_str(), R_OK) == 0;
}

std::optional<std::string> read_file(const Path& file, std::size_t bound) {
    // Not blocking, so that a pipe planted at the name is refused rather than waited on.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    // One byte more than the bound tells a file that has grown beyond it while it was read.
    const std::size_t most = bound + 1;
    std::string content;
    std::size_t length = size > bound ? most : 0;
    if (length == 0) content.resize(size + 1);
    bool failed = false;
    while (length < most) {
        if (length == content.size()) content.resize(std::min(most, 2 * content.size()));
        const auto got = ::read(descriptor, content.data() + length, content.size() - length);
        if (got < 0 && errno == EINTR) continue;
        failed = got < 0;
        if (got <= 0) break;
        length += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    if (failed) return std::nullopt;
    if (length > bound) {
        move_aside(file);
        return std::nullopt;
    }
    content.resize(length);
    return content;
}

bool write_file(const Path& file, std::string_view content) {
    const Path draft = file.parent_path() / draft_name(file.filename().string());
    if (write_to_disk(draft, content)) {
        if (::rename(draft.c_str(), file.c_str()) == 0) return true;
        // A folder at the name is not replaced by a file.
        if ((errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) && move_aside(file) &&
            ::rename(draft.c_str(), file.c_str()) == 0) {
            return true;
        }
    }
    print_error("Could not write {}: {}\n", file.string(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

void remove_drafts(const Path& folder) {
    std::error_code error;
    // Links to folders are not followed: a draft is written beside its file, in the folder itself.
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // A folder at a draft's name is moved aside by the write that finds it there; a link is removed, not followed.
        const bool is_folder = entry->symlink_status(error).type() == fs::file_type::directory;
        if (!is_folder && is_draft_name(entry->path().filename().string())) remove_file(entry->path());
    }
}

bool move_aside(const Path& file) {
    const std::string damaged = file.filename().string() + ".damaged";
    const Path folder = file.parent_path().empty() ? Path(".") : file.parent_path();
    const auto name = [&](int n) { return folder / (n == 1 ? damaged : fmt::format("{}-{}", damaged, n)); };
    std::vector<std::pair<int, Path>> earlier;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto number = aside_number(entry.path().filename().string(), damaged);
        if (number) earlier.emplace_back(*number, entry.path());
    }
    std::ranges::sort(earlier);

    // Numbered after the newest, so that the numbers keep the order in which the files were moved. Only names planted
    // near the largest number run out of numbers: then the earlier ones are numbered afresh from 1, in their order.
    int number = earlier.empty() ? 0 : earlier.back().first;
    for (int renumbered = 0;; ++number) {
        if (number == INT_MAX) {
            if (renumbered++ > 0) return false;
            number = 0;
            for (auto& [n, path] : earlier) {
                if (++number != n && !rename_to_free_name(path, name(number))) return false;
                path = name(number);
                n = number;
            }
        }
        if (rename_to_free_name(file, name(number + 1))) break;
        if (errno != EEXIST && errno != ENOTEMPTY) return false;
    }
    ++number;
    print_error("{} could not be used, and is kept as {}\n", file.string(), name(number).filename().string());

    // Files and empty folders go; a folder that holds anything stays.
    const auto stale = std::ssize(earlier) - (kKeptAside - 1);
    for (std::ptrdiff_t i = 0; i < stale; ++i) fs::remove(earlier[i].second, error);
    return true;
}

bool remove_file(const Path& file) { return ::unlink(file.c_str()) == 0; }

std::vector<std::string> list_files(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

bool make_room(std::span<const Path> kept, const Path& target, std::uintmax_t incoming, const std::set<Path>& wanted,
               std::uintmax_t bound) {
    struct Kept {
        bool is_wanted;
        fs::file_time_type written;
        Path file;
        std::uintmax_t size;
    };
    std::vector<Kept> counted;
    std::uintmax_t total = incoming;
    std::uintmax_t wanted_total = incoming;
    std::error_code error;
    std::set<Path> files(kept.begin(), kept.end());
    files.insert(target);
    for (const Path& file : files) {
        const fs::directory_entry entry(file, error);
        if (error || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        const std::uintmax_t size = entry.file_size(error);
        if (error) continue;
        counted.push_back({file == target || wanted.contains(file), entry.last_write_time(error), file, size});
        total += size;
        if (counted.back().is_wanted) wanted_total += size;
    }
    if (total <= bound) return true;
    if (wanted_total > bound) return false;
    std::ranges::sort(counted, {}, [](const Kept& each) { return std::tie(each.is_wanted, each.written); });
    for (const Kept& each : counted) {
        if (total <= bound || each.is_wanted) break;
        if (remove_file(each.file)) total -= each.size;
    }
    return total <= bound;
}

FolderLock::FolderLock(const Path& folder) {
    // A folder that the player linked is followed, so that each way to it reaches the one lock.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another game is playing on the data folder {}", folder.string()));
    }
    throw std::runtime_error(fmt::format("Cannot hold the data folder {}: {}", folder.string(), std::strerror(error)));
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name.front() != '.' &&
           std::ranges::all_of(name, is_plain_character);
}

}  // namespace nuffo
