#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/driver.h"

namespace nuffo {

// A JPEG whose first marker follows a fill byte, as the standard allows, with a 257 x 257 frame header hidden in its
// long first segment and a real frame of `side` pixels a side after it. Its data, 64 bytes of nothing, fill a picture
// of at most 128 pixels a side: a larger one is cut short.
std::string fill_byte_jpeg(int side);
// A file that starts as a JPEG with a 272 x 272 frame and goes on as an SVG of 8000 pixels a side.
std::string svg_behind_jpeg_start();
// Real pictures of `side` pixels a side, of many colours.
std::string real_png(int side);
std::string real_jpeg(int side);
// A real opaque PNG of `side` pixels a side whose colours are noise, so that it packs to no less than 3 bytes a pixel.
std::string noisy_png(int side);
// The bytes of the pictures that lie in the folder itself, as the documents folder keeps those from servers.
std::uintmax_t bytes_of_pictures(const Path& folder);

// The other forms that encoders write.
enum class PngForm { sixteen_bits, palette, interlaced };
std::string png_in_form(int side, PngForm form);
// A CMYK one holds the colours of the others as its inks, and 102 as its black, stored inverted as Adobe's programs
// store them, which the marker that libjpeg writes says. Coarse inks are those of a progressive CMYK one each in
// blocks of 4 x 4, the most a frame allows, so that a reader pads every ink to a multiple of 32 pixels a side.
enum class JpegForm { progressive, arithmetic, cmyk, grey, coarse_inks };
std::string jpeg_in_form(int side, JpegForm form);

// A PNG chunk of any type, its check sum right.
std::string png_chunk(std::string_view type, std::string_view data);
// A grey PNG of `side` pixels a side whose image data go on with `surplus` bytes of nothing past its rows, which
// pack to about a thousandth of that.
std::string png_with_surplus_data(int side, std::size_t surplus);
// A PNG header of 64 x 64 pixels and a text chunk that says it holds 2^31 - 1 bytes, in 141 bytes.
std::string png_with_endless_text();
// A real PNG with `count` compressed text chunks before its image, each inflating to just under 8 MB.
std::string png_with_inflating_texts(int side, int count);
// A real PNG of `side` pixels a side, padded to `bytes` in all by an uncompressed text chunk before its image.
std::string png_padded_by_text(int side, std::size_t bytes);
// A progressive grey JPEG of `side` pixels a side (a multiple of 8 up to 2048) whose first scan gives every block its
// mean and whose `scans` scans after it each say that every block is otherwise empty, in about 16 bytes each.
std::string jpeg_of_empty_scans(int side, int scans);
// A real JPEG with `count` application segments of 65,000 bytes before its frame.
std::string jpeg_behind_segments(int side, int count);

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
