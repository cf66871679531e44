/*
 * Turns the command line into Options, and those into the settings and the engine's setup. Sizes
 * and targets are checked while the line is parsed; engine_setup_for then finds the resources,
 * makes and locks the data folder, and clears out leftover drafts. Failures travel as exceptions
 * whose text is meant for the user.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace nuffo {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// Splits at the first x, so "1280x720" gives 1280 and 720. In "800x600x2" the second side would be
// "600x2", whose unread "x2" makes it bad.
void read_size(const std::string& text, Options& options) {
    const auto read_side = [](std::string_view digits, int& side) {
        // from_chars accepts neither a plus sign nor leading spaces and reports overflow as an
        // error. Demanding that nothing is left over also refuses "720p".
        const auto [rest, error] = std::from_chars(digits.begin(), digits.end(), side);
        return error == std::errc{} && rest == digits.end() && side >= kShortestSide && side <= kLongestSide;
    };
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !read_side(text.substr(0, cross), options.width) ||
        !read_side(text.substr(cross + 1), options.height)) {
        throw std::invalid_argument("Bad size \"" + text + "\": give WIDTHxHEIGHT, each from " +
                                    std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    }
}

// Beside the program in the build folder, and under share/ once installed.
Path resource_folder() {
    // The link gives the program's real place, whatever folder it was started from. For /usr/bin
    // the candidates are /usr/bin/resources and then /usr/share/nuffo-restaurant.
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const Path& folder : {programs / "resources", programs.parent_path() / "share/nuffo-restaurant"}) {
        if (std::filesystem::is_directory(folder)) return folder;
    }
    throw std::runtime_error("The game's pictures and sounds are not near " + programs.string());
}

// Anything else where a data folder should be, such as a plain file, is moved aside as a damaged save is.
bool make_data_folder(const Path& folder) {
    std::error_code error;
    // Looks at a link itself, while is_directory follows it. A link to a folder is therefore kept,
    // and one that leads nowhere still counts as existing and is moved aside.
    const auto status = std::filesystem::symlink_status(folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(folder, error)) move_aside(folder);
    return make_folder(folder);
}

}  // namespace

std::optional<Options> parse_options(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App command(
        program == Program::game
            ? "Nuffo Restaurant, a cooking game for young children."
            : "Nuffo Restaurant on a virtual clock. Reads one command a line and answers each in JSON:\n"
              "wait MS, down X Y, move X Y, up X Y, back, suspend, resume, shot FILE, tree, journal, state.");
    command.add_option("--data", options.data, "Where the saved game lives")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { read_size(text, options); }, "The window's size (1280x720)")
        ->type_name("WxH");
    command
        .add_option_function<std::string>(
            "--target", [&](const std::string& name) { options.target = parse_target(name); },
            "The store: play (the default), itunes, amazon, huawei or windows")
        ->type_name("NAME");
    // One value for each --set: a list option would otherwise also swallow the plain words that
    // follow it.
    command.add_option("--set", options.settings, "Changes a setting; may be repeated")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
    command.add_flag("--simulator", options.system.is_simulator, "Counts as a simulator, not as a device");
    // An option that is not added here is unknown to that program, and the parser refuses it.
    if (program == Program::game) {
        command.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    } else {
        command.add_option("--seed", options.seed, "Decides every chance")->type_name("N");
        command.add_option("--date", options.date, "The calendar at launch")->type_name("UNIX_SECONDS");
    }

    try {
        // The parser reports a request for help by throwing as well. Its other errors pass through
        // to the caller.
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << command.help();
        return std::nullopt;
    }
    return options;
}

Path user_data_folder() {
    // A variable that is set but empty counts as missing. With only HOME=/home/me the result is
    // /home/me/.local/share/nuffo-restaurant.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "nuffo-restaurant";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/nuffo-restaurant";
    throw std::runtime_error("There is no home folder to save in: give one with --data");
}

Settings settings_for(const Options& options) {
    return build_settings({.target = options.target, .overrides = options.settings, .system = options.system});
}

EngineSetup engine_setup_for(const Options& options) {
    // Made absolute, so that a relative --data keeps meaning the same folder if the working
    // directory changes. The user's folder is looked up only when none was given, so --data works
    // without a home.
    const Path data = std::filesystem::absolute(options.data.empty() ? user_data_folder() : options.data);
    const Folders folders{data / "documents", data / "temporary", resource_folder()};
    const auto cannot_write = [&] { return std::runtime_error("Cannot write in the data folder " + data.string()); };
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error) throw cannot_write();
    // Before anything in the folder is touched, so that a second game on it changes nothing. Its top need not be
    // writable once the two folders below are there, as the game writes only in them.
    FolderLock lock(data);
    if (!make_data_folder(folders.documents) || !make_data_folder(folders.temporary)) throw cannot_write();
    // Held, the folder has no other game writing in it: what drafts are there, a killed game left.
    remove_drafts(folders.documents);
    remove_drafts(folders.temporary);
    // The lock leaves with the setup: the folder has to stay held while the game runs, not just
    // until this function returns.
    return {.folders = folders,
            .system = options.system,
            .width = options.width,
            .height = options.height,
            .seed = options.seed,
            .date = options.date,
            .lock = std::move(lock)};
}

}  // namespace nuffo
