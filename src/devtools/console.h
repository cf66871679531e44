#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace nuffo {

struct ConsoleOptions {
    std::optional<double> height{};
    std::optional<Color> font_color{};
    std::optional<double> font_size{};
    bool terminal = false;  // also prints every line to the log; false leaves an earlier true alone
};

// A log on the screen: lines stacked from the top, scrolled so that the newest one ends at the bottom edge, and
// dropped once their top has left the band of `height` above that edge. The game keeps one for its whole run and
// writes the uncaught errors of a debug build into it.
class Console {
public:
    explicit Console(Engine& engine);

    // Clears the console and lets it take lines.
    void start(const ConsoleOptions& options = {});
    void stop();
    bool enabled() const { return enabled_; }

    // Does nothing while stopped.
    void print(const std::string& text, std::optional<Color> color = {});
    // A block of what the game knows about the device.
    void info();

    // Oldest first.
    std::vector<std::string> lines() const;

private:
    Engine& engine_;
    double height_;
    Color font_color_{0, 1, 0};
    double font_size_ = 8;
    bool terminal_ = false;
    bool enabled_ = false;
    Weak<Group> group_;
    std::vector<Weak<Text>> lines_;
};

}  // namespace nuffo
