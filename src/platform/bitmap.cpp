#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <fmt/core.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

// libjpeg needs FILE declared before it.
#include <jpeglib.h>

#include "platform/files.h"

namespace nuffo {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::size_t kHeaderBytes = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

enum class Format { png, jpeg };

// The format is fixed by the file's first bytes, and only these two are read.
std::optional<Format> format_of(std::string_view start) {
    if (start.starts_with(kPngSignature)) return Format::png;
    if (start.starts_with(kJpegSignature)) return Format::jpeg;
    return std::nullopt;
}

// A regular file opened for reading; a pipe, device or folder is never waited on, and gives nothing.
class PictureFile {
public:
    explicit PictureFile(const std::string& file)
        : descriptor_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        struct stat status {};
        if (descriptor_ >= 0 && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) close();
        if (descriptor_ >= 0) size_ = status.st_size;
    }
    PictureFile(const PictureFile&) = delete;
    ~PictureFile() { close(); }

    bool is_open() const { return descriptor_ >= 0; }

    // Up to `count` bytes from where the last read ended.
    std::string read(std::size_t count) {
        std::string bytes(count, '\0');
        std::size_t got = 0;
        while (is_open() && got < count) {
            const ssize_t read = ::read(descriptor_, bytes.data() + got, count - got);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            got += static_cast<std::size_t>(read);
        }
        bytes.resize(got);
        return bytes;
    }
    std::string read_rest() { return read(static_cast<std::size_t>(std::max<off_t>(size_, 0))); }

private:
    void close() {
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }

    int descriptor_;
    off_t size_ = 0;
};

// What a picture may be: a side longer than `longest_side` is refused before anything is decoded, and so is one of
// another size than `expected` when that is given.
struct Limits {
    int longest_side = kLongestSide;
    std::optional<BitmapSize> expected{};
    // Only the header is read.
    bool measure_only = false;
};

std::string size_fault(BitmapSize size, const Limits& limits) {
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > limits.longest_side) {
        return fmt::format("{} x {} is beyond {} a side", size.width, size.height, limits.longest_side);
    }
    if (limits.expected && (limits.expected->width != size.width || limits.expected->height != size.height)) {
        return fmt::format("{} x {} is not the {} x {} it was", size.width, size.height, limits.expected->width,
                           limits.expected->height);
    }
    return {};
}

// The result of one reading, whether of the header alone or of the whole picture.
struct Reading {
    BitmapSize size{};
    Bitmap bitmap{};
    std::string fault{};
};

// Where libpng and libjpeg find their bytes.
struct Bytes {
    std::string_view all;
    std::size_t at = 0;
};

struct PngFault {
    std::jmp_buf jump;
    char message[200] = "";
};

void png_failed(png_structp png, png_const_charp message) {
    auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message);
    std::longjmp(fault->jump, 1);
}

void png_warned(png_structp, png_const_charp) {}

void png_read_bytes(png_structp png, png_bytep data, std::size_t count) {
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    if (bytes->all.size() - bytes->at < count) png_error(png, "the file ends early");
    std::memcpy(data, bytes->all.data() + bytes->at, count);
    bytes->at += count;
}

// Everything here is set before the jump point, so that a failure, which jumps back to it, skips no destructor.
void read_png(std::string_view all, const Limits& limits, Reading& reading) {
    PngFault fault;
    Bytes bytes{all};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, png_failed, png_warned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    if (!info) {
        reading.fault = "no memory to read a PNG";
    } else if (setjmp(fault.jump)) {
        reading.bitmap = {};
        reading.fault = fmt::format("PNG refused: {}", fault.message);
    } else {
        png_set_read_fn(png, &bytes, png_read_bytes);
        png_set_user_limits(png, static_cast<png_uint_32>(limits.longest_side),
                            static_cast<png_uint_32>(limits.longest_side));
        png_read_info(png, info);
        reading.size = {static_cast<int>(png_get_image_width(png, info)),
                        static_cast<int>(png_get_image_height(png, info))};
        reading.fault = size_fault(reading.size, limits);
        if (reading.fault.empty() && !limits.measure_only) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) != sizeof(Pixel) * reading.size.width) png_error(png, "unexpected rows");
            reading.bitmap = Bitmap::blank(reading.size.width, reading.size.height);
            rows.resize(static_cast<std::size_t>(reading.size.height));
            for (int y = 0; y < reading.size.height; ++y)
                rows[y] = reinterpret_cast<png_bytep>(&reading.bitmap.at(0, y));
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
        }
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

struct JpegFault {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool damaged = false;
};

void jpeg_failed(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<JpegFault*>(jpeg->err)->jump, 1); }

// Damaged data is only a warning to libjpeg, which then makes up the rest; here it fails the picture.
void jpeg_said(j_common_ptr jpeg, int level) {
    if (level < 0) reinterpret_cast<JpegFault*>(jpeg->err)->damaged = true;
}

void read_jpeg(std::string_view all, const Limits& limits, Reading& reading) {
    jpeg_decompress_struct jpeg{};
    JpegFault fault{};
    jpeg.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = jpeg_failed;
    fault.manager.emit_message = jpeg_said;
    JSAMPROW row = nullptr;
    if (setjmp(fault.jump)) {
        char message[JMSG_LENGTH_MAX] = "";
        fault.manager.format_message(reinterpret_cast<j_common_ptr>(&jpeg), message);
        reading.bitmap = {};
        reading.fault = fmt::format("JPEG refused: {}", message);
    } else {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(all.data()), static_cast<unsigned long>(all.size()));
        jpeg_read_header(&jpeg, TRUE);
        reading.size = {static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
        reading.fault = size_fault(reading.size, limits);
        if (reading.fault.empty() && !limits.measure_only) {
            jpeg.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&jpeg);
            if (static_cast<int>(jpeg.output_width) != reading.size.width ||
                static_cast<int>(jpeg.output_height) != reading.size.height || jpeg.output_components != 4) {
                reading.fault = "JPEG refused: it decodes to another size than its header says";
            } else {
                reading.bitmap = Bitmap::blank(reading.size.width, reading.size.height);
                while (jpeg.output_scanline < jpeg.output_height && !fault.damaged) {
                    row = reinterpret_cast<JSAMPROW>(&reading.bitmap.at(0, static_cast<int>(jpeg.output_scanline)));
                    jpeg_read_scanlines(&jpeg, &row, 1);
                }
                if (!fault.damaged) jpeg_finish_decompress(&jpeg);
            }
        }
        if (fault.damaged) {
            reading.bitmap = {};
            reading.fault = "JPEG refused: its data is damaged or cut short";
        }
    }
    jpeg_destroy_decompress(&jpeg);
}

// The header is read by the format's own library, which also decodes the picture unless only its size is asked for.
Reading read_picture(std::string_view bytes, const Limits& limits) {
    Reading reading;
    const auto format = format_of(bytes);
    if (!format) {
        reading.fault = "not a PNG or JPEG";
    } else if (*format == Format::png) {
        read_png(bytes, limits, reading);
    } else {
        read_jpeg(bytes, limits, reading);
    }
    return reading;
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

std::optional<std::string> read_picture_file(const std::string& file) {
    PictureFile opened(file);
    if (!opened.is_open()) return std::nullopt;
    return opened.read_rest();
}

DecodedPicture decode_picture(std::string_view bytes, std::optional<BitmapSize> expected) {
    Reading reading = read_picture(bytes, {.expected = expected});
    return {std::move(reading.bitmap), std::move(reading.fault)};
}

Bitmap load_bitmap(const std::string& file) {
    const auto bytes = read_picture_file(file);
    return bytes ? decode_picture(*bytes).bitmap : Bitmap{};
}

std::optional<BitmapSize> measure_bitmap(const std::string& file) {
    PictureFile opened(file);
    // The header of a JPEG may come after long segments of other data, which are read only as far as they go.
    std::string bytes = opened.read(kHeaderBytes);
    if (!format_of(bytes)) return std::nullopt;
    for (;;) {
        const Reading reading = read_picture(bytes, {.measure_only = true});
        if (reading.size.width > 0) return reading.fault.empty() ? std::optional(reading.size) : std::nullopt;
        const std::string more = opened.read(bytes.size());
        if (more.empty()) return std::nullopt;
        bytes += more;
    }
}

bool within_server_limits(BitmapSize size) { return std::max(size.width, size.height) <= kServerPictureSide; }

std::optional<BitmapSize> measure_server_picture(const std::string& file) {
    const auto size = measure_bitmap(file);
    return size && within_server_limits(*size) ? size : std::nullopt;
}

DecodedPicture decode_server_picture(std::string_view bytes, std::optional<BitmapSize> expected) {
    Reading reading = read_picture(bytes, {.longest_side = kServerPictureSide, .expected = expected});
    return {std::move(reading.bitmap), std::move(reading.fault)};
}

DecodedPicture load_server_picture(const std::string& file) {
    const auto bytes = read_picture_file(file);
    return bytes ? decode_server_picture(*bytes) : DecodedPicture{{}, "not a regular file that can be read"};
}

bool save_png(const Bitmap& bitmap, const std::string& file) {
    // The writer must not be started by two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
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
