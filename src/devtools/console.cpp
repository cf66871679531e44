/*
 * Prints lines of text onto the stage in front of the game and lets old ones go as new ones push
 * them up. start clears what was there, makes a fresh group and opens the console; print adds a
 * line below the last, then moves the whole group rather than each line; info sends its block
 * through print line by line. The group and the lines are held weakly, so print and lines check
 * for ones that have ended elsewhere.
 */
#include "devtools/console.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "platform/error_stream.h"
#include "platform/system_facts.h"

namespace nuffo {

Console::Console(Engine& engine) : engine_(engine), height_(engine.screen().whole.height()) {}

void Console::start(const ConsoleOptions& options) {
    // An option left out keeps the value of the previous start: after a start with font size 12, a
    // plain start still prints at 12.
    height_ = options.height.value_or(height_);
    font_color_ = options.font_color.value_or(font_color_);
    font_size_ = options.font_size.value_or(font_size_);
    terminal_ = terminal_ || options.terminal;
    stop();
    group_ = engine_.stage().add_group();
    enabled_ = true;
}

void Console::stop() {
    enabled_ = false;
    lines_.clear();
    group_.destroy();
    group_ = nullptr;
}

void Console::print(const std::string& text, std::optional<Color> color) {
    Group* group = group_.get();
    if (!enabled_ || !group) return;
    if (terminal_) print_error("> ({}): {}\n", engine_.unix_time(), text);
    const Rect screen = engine_.screen().whole;
    // Texts destroyed elsewhere must go first, because the next line and the erase_if below use
    // the entries unchecked.
    std::erase(lines_, nullptr);
    const double top = lines_.empty() ? screen.top : lines_.back()->position.y + lines_.back()->height();
    const TextStyle style{
        .font = Font::bold, .size = font_size_, .color = color.value_or(font_color_), .wrap_width = screen.width()};
    Text& line = group->add_text("> " + text, style, {screen.left, top}, kTopLeft);
    lines_.emplace_back(line);
    group->to_front();
    // With the screen's bottom at 320 and a new line from 400 to 410 in the group, the group moves
    // to -90 and the line ends at 320.
    group->position.y = screen.bottom - (line.position.y + line.height());
    // Needs the group's new position, as it compares places on the screen: with a bottom of 320
    // and a height of 100, lines whose top is above 220 go.
    std::erase_if(lines_, [&](const Weak<Text>& old) {
        const bool gone = old->to_screen().y < screen.bottom - height_;
        if (gone) old->destroy();
        return gone;
    });
}

void Console::info() {
    if (!enabled_) return;
    const SystemFacts& system = engine_.system();
    const auto unknown = "unknown";
    const bool android = system.is_android();
    const std::pair<const char*, std::string> facts[] = {
        {"androidAppVersionCode", android ? system.build : unknown},
        {"androidAppPackageName", android ? system.bundle_id : unknown},
        {"androidDisplayApproximateDpi", unknown},
        {"androidDisplayDensityName", unknown},
        {"androidDisplayWidthInInches", unknown},
        {"androidDisplayHeightInInches", unknown},
        {"androidDisplayXDpi", unknown},
        {"androidDisplayYDpi", unknown},
        {"appName", system.bundle_id},
        {"appVersionString", system.app_version},
        {"architectureInfo", unknown},
        {"build", system.build},
        {"deviceID", unknown},
        {"environment", system.is_simulator ? "simulator" : "device"},
        {"iosAdvertisingIdentifier", unknown},
        {"iosAdvertisingTrackingEnabled", unknown},
        {"iosIdentifierForVendor", unknown},
        {"model", unknown},
        {"name", unknown},
        {"platformName", system.platform},
        {"platformVersion", system.android_api_level ? std::to_string(*system.android_api_level) : unknown},
        {"maxTextureSize", unknown},
        {"maxTextureUnits", unknown},
        {"targetAppStore", unknown},
        {"textureMemoryUsed", std::to_string(engine_.census().texture_bytes)},
        {"version", unknown},
    };
    print("-- SYS INFO " + std::string(45, '-'));
    for (const auto& [key, fact] : facts) print(fmt::format("{}: {}", key, fact));
    // 57 dashes match the heading, whose 12 characters of text are followed by 45 dashes.
    print(std::string(57, '-'));
}

std::vector<std::string> Console::lines() const {
    std::vector<std::string> texts;
    for (const auto& line : lines_) {
        if (line) texts.push_back(line->text());
    }
    return texts;
}

}  // namespace nuffo
