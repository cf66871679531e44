#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "support/driver.h"

namespace nuffo {

// A JPEG whose first marker follows a fill byte, as the standard allows, with a 257 x 257 frame header hidden in its
// long first segment and a real frame of `side` pixels a side after it. Small, and decodable by any JPEG reader.
std::string fill_byte_jpeg(int side);
// A file that starts as a JPEG with a 272 x 272 frame and goes on as an SVG of 8000 pixels a side.
std::string svg_behind_jpeg_start();
// Real pictures of `side` pixels a side, of many colours.
std::string real_png(int side);
std::string real_jpeg(int side);

// Follows a game tick by tick: its longest tick in real time, and the most that its textures held on the device.
class TickWatch {
public:
    explicit TickWatch(Driver& driver);

    std::chrono::milliseconds longest_tick() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(longest_);
    }
    std::size_t most_texture_bytes() const { return most_bytes_; }
    // Both, for whoever reads the test's output: they are figures, not limits, as a busy machine stretches ticks.
    void print_figures() const;

private:
    std::chrono::steady_clock::duration longest_{};
    std::size_t most_bytes_ = 0;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace nuffo
