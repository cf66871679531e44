#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/files.h"

namespace nuffo {
namespace {

constexpr int kLongestSide = 8192;

std::optional<BitmapSize> believable(std::int64_t width, std::int64_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return std::nullopt;
    return BitmapSize{static_cast<int>(width), static_cast<int>(height)};
}

std::int64_t read_big_endian(std::istream& in, int bytes) {
    std::int64_t number = 0;
    while (bytes-- > 0) number = number << 8 | (in.get() & 0xff);
    return number;
}

// Walks the segments up to the one that starts the frame.
std::optional<BitmapSize> measure_jpeg(std::istream& in) {
    while (in.get() == 0xff) {
        const int marker = in.get();
        const std::int64_t length = read_big_endian(in, 2);
        if (marker >= 0xc0 && marker <= 0xc2) {
            const std::int64_t height = read_big_endian(in.ignore(), 2);
            return believable(read_big_endian(in, 2), height);
        }
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return std::nullopt;
}

}  // namespace

Bitmap Bitmap::blank(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::from_surface(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) return {};
    Bitmap bitmap = blank(surface->w, surface->h);
    for (int y = 0; y < bitmap.height && !bitmap.empty(); ++y) {
        std::memcpy(static_cast<void*>(&bitmap.at(0, y)),
                    static_cast<const char*>(surface->pixels) + y * surface->pitch, bitmap.width * sizeof(Pixel));
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int part) {
            return static_cast<std::uint8_t>((part * alpha + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels) {
        const std::uint8_t alpha = std::max({pixel.a, pixel.r, pixel.g, pixel.b});
        if (alpha == 0) continue;
        const auto scaled = [alpha](int part) { return static_cast<std::uint8_t>((part * 255 + alpha / 2) / alpha); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), alpha};
    }
}

Bitmap load_bitmap(const std::string& file) {
    // The decoders must not be started by two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return measure_bitmap(file) ? Bitmap::from_surface(IMG_Load(file.c_str())) : Bitmap{};
}

std::optional<BitmapSize> measure_bitmap(const std::string& file) {
    constexpr std::int64_t kJpegStart = 0xffd8;
    constexpr std::int64_t kPngStart = 0x8950;
    constexpr int kPngSizeAt = 16;
    std::ifstream in(file, std::ios::binary);
    const std::int64_t start = read_big_endian(in, 2);
    if (start == kJpegStart) return measure_jpeg(in);
    if (start != kPngStart) return std::nullopt;
    const std::int64_t width = read_big_endian(in.seekg(kPngSizeAt), 4);
    return believable(width, read_big_endian(in, 4));
}

bool within_server_limits(BitmapSize size) { return std::max(size.width, size.height) <= kServerPictureSide; }

std::optional<BitmapSize> measure_server_picture(const std::string& file) {
    const auto size = measure_bitmap(file);
    return size && within_server_limits(*size) ? size : std::nullopt;
}

Bitmap load_server_picture(const std::string& file) {
    return measure_server_picture(file) ? load_bitmap(file) : Bitmap{};
}

bool save_png(const Bitmap& bitmap, const std::string& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    // Room for a picture that does not pack at all.
    std::string bytes(bitmap.pixels.size() * (sizeof(Pixel) + 1) + 4096, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool packed = surface && IMG_SavePNG_RW(surface, memory, 0) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    return packed && write_file(file, bytes);
}

}  // namespace nuffo
