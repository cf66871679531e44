#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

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
    if (!name.starts_with('-')) return std::nullopt;
    name.remove_prefix(1);
    int number = 0;
    const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || rest != name.data() + name.size() || number < 2 || number == INT_MAX) {
        return std::nullopt;
    }
    return number;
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
    ::unlink(file.c_str());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool flushed = write_all(descriptor, content) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && flushed;
}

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

std::optional<std::string> read_file(const Path& file) {
    if (!file_exists(file)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool write_file(const Path& file, std::string_view content) {
    // The leading dot keeps the draft apart from every plain file name.
    const Path draft = file.parent_path() / fmt::format(".{}.new", file.filename().string());
    if (write_to_disk(draft, content) && ::rename(draft.c_str(), file.c_str()) == 0) return true;
    fmt::print(stderr, "Could not write {}: {}\n", file.string(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

bool move_aside(const Path& file) {
    const std::string damaged = file.filename().string() + ".damaged";
    const Path folder = file.parent_path().empty() ? Path(".") : file.parent_path();
    std::vector<std::pair<int, Path>> earlier;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto number = aside_number(entry.path().filename().string(), damaged);
        if (number) earlier.emplace_back(*number, entry.path());
    }
    std::ranges::sort(earlier);

    // Numbered after the newest, so that the numbers keep the order in which the files were moved.
    int number = earlier.empty() ? 1 : earlier.back().first + 1;
    const auto name = [&](int n) { return folder / (n == 1 ? damaged : fmt::format("{}-{}", damaged, n)); };
    while (fs::exists(fs::symlink_status(name(number), error)) && number < INT_MAX) ++number;
    fs::rename(file, name(number), error);
    if (error) return false;
    fmt::print(stderr, "{} could not be used, and is kept as {}\n", file.string(), name(number).filename().string());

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

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name.front() != '.' &&
           std::ranges::all_of(name, is_plain_character);
}

}  // namespace nuffo
