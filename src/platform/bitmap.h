#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace nuffo {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top, with straight alpha unless their user says otherwise.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels{};

    static Bitmap blank(int width, int height);
    // Takes the surface over; a null one gives an empty bitmap.
    static Bitmap from_surface(SDL_Surface* surface);

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void premultiply();
    // Light that was added over nothing gets as much opacity as it needs to show.
    void unpremultiply();
};

struct BitmapSize {
    int width;
    int height;
};

// Reads a PNG or JPEG; empty when it cannot be read.
Bitmap load_bitmap(const std::string& file);
// The size of a picture file, from its header. Absurd sizes count as unreadable.
std::optional<BitmapSize> measure_bitmap(const std::string& file);
bool save_png(const Bitmap& bitmap, const std::string& file);

}  // namespace nuffo
