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
// And the codes of its warnings.
#include <jerror.h>

#include "platform/files.h"

namespace nuffo {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
// What a library may hold to read a header, and to decode beside the pixels and what they need: rows, tables, and
// the coefficients of a JPEG whose scans each add to all of it.
constexpr std::size_t kHeaderMemory = std::size_t{1} << 20;
constexpr std::size_t kDecodingMemory = std::size_t{4} << 20;
constexpr std::size_t kDecodingMemoryAPixel = 8;
// A PNG's image data may go on a little past its last row, with the end of its compressed stream; more than this is
// data that nothing draws, and that may inflate to gigabytes.
constexpr std::size_t kImageDataPastRows = 1024;
// A file is read a piece at a time: to measure it, which most often needs no more than the first piece, and to decode
// a picture from outside, whose extras pass through a piece at a time.
constexpr std::size_t kMeasuringBuffer = 4096;
constexpr std::size_t kDecodingBuffer = 64 << 10;
constexpr png_uint_32 kImageData = 0x49444154;  // "IDAT"

enum class Format { png, jpeg };

// The format is fixed by the file's first bytes, and only these two are read.
std::optional<Format> format_of(std::string_view start) {
    if (start.starts_with(kPngSignature)) return Format::png;
    if (start.starts_with(kJpegSignature)) return Format::jpeg;
    return std::nullopt;
}

// A regular file no larger than a picture file may be, opened for reading; a pipe, device or folder is never waited
// on, and neither it nor a larger file gives anything. What it reads never goes past the size it had when opened.
class PictureFile {
public:
    explicit PictureFile(const std::string& file)
        : PictureFile(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    // Takes the descriptor over, and reads the file from its start.
    explicit PictureFile(int descriptor) : descriptor_(descriptor) {
        struct stat status {};
        if (descriptor_ >= 0 && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
                                 static_cast<std::uintmax_t>(status.st_size) > kMostPictureFileBytes ||
                                 ::lseek(descriptor_, 0, SEEK_SET) != 0)) {
            close();
        }
        if (descriptor_ >= 0) {
            left_ = static_cast<std::size_t>(status.st_size);
            version_ = {.device = status.st_dev,
                        .inode = status.st_ino,
                        .bytes = status.st_size,
                        .written = status.st_mtim.tv_sec * std::intmax_t{1'000'000'000} + status.st_mtim.tv_nsec};
        }
    }
    PictureFile(const PictureFile&) = delete;
    ~PictureFile() { close(); }

    bool is_open() const { return descriptor_ >= 0; }
    const FileVersion& version() const { return version_; }
    // Hands the descriptor over, open.
    int release() { return std::exchange(descriptor_, -1); }

    // Up to `count` bytes from where the last read ended.
    std::size_t read(char* into, std::size_t count) {
        std::size_t got = 0;
        count = std::min(count, left_);
        while (is_open() && got < count) {
            const ssize_t read = ::read(descriptor_, into + got, count - got);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            got += static_cast<std::size_t>(read);
        }
        left_ -= got;
        return got;
    }
    std::string read_rest() {
        std::string bytes(left_, '\0');
        bytes.resize(read(bytes.data(), bytes.size()));
        return bytes;
    }

private:
    void close() {
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }

    int descriptor_;
    std::size_t left_ = 0;
    FileVersion version_{};
};

// Where the libraries find a picture's bytes: all in memory, or in a file read a piece at a time as they go.
class Input {
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}
    Input(PictureFile& file, std::size_t piece) : file_(&file), piece_(piece) {}

    // The next bytes there are, at most `most` of them, which stay to be read; none only at the end.
    std::string_view peek(std::size_t most) {
        if (file_ && at_ == bytes_.size()) {
            buffer_.resize(piece_);
            buffer_.resize(file_->read(buffer_.data(), buffer_.size()));
            bytes_ = buffer_;
            at_ = 0;
            read_ += bytes_.size();
        }
        return bytes_.substr(at_, most);
    }
    // The same, read.
    std::string_view next(std::size_t most) {
        const std::string_view piece = peek(most);
        at_ += piece.size();
        return piece;
    }
    // Exactly `count` bytes, or false at the end.
    bool take(char* into, std::size_t count) {
        while (count > 0) {
            const std::string_view piece = next(count);
            if (piece.empty()) return false;
            std::memcpy(into, piece.data(), piece.size());
            into += piece.size();
            count -= piece.size();
        }
        return true;
    }
    // Of the file, or as far as the library has gone in memory.
    std::size_t read() const { return file_ ? read_ : at_; }

private:
    std::string_view bytes_;
    PictureFile* file_ = nullptr;
    std::size_t piece_ = 0;
    std::string buffer_;
    std::size_t at_ = 0;
    std::size_t read_ = 0;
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

// The memory that a library holds while it reads one picture, counted as it asks for it and refused past a limit.
struct Memory {
    std::size_t limit = kHeaderMemory;
    std::size_t held = 0;
    std::size_t most = 0;

    bool take(std::size_t bytes) {
        if (bytes > limit - held) return false;
        held += bytes;
        most = std::max(most, held);
        return true;
    }
    // Once the header is read, decoding may hold what the picture's size needs.
    void allow_decoding(BitmapSize size) {
        limit = kDecodingMemory + kDecodingMemoryAPixel * static_cast<std::size_t>(size.width) * size.height;
    }
};

// The state of one reading, whether of the header alone or of the whole picture.
struct Reading {
    Input& input;
    const Limits& limits;
    DecodedPicture picture{};
    Memory memory{};

    // Once the header is read: whether to go on and decode.
    bool read_header(BitmapSize size) {
        picture.size = size;
        picture.fault = size_fault(size, limits);
        if (!picture.fault.empty() || limits.measure_only) return false;
        memory.allow_decoding(size);
        return true;
    }
    void refuse(std::string fault) {
        picture.bitmap = {};
        picture.fault = std::move(fault);
    }
};

struct PngState {
    std::jmp_buf jump;
    char message[200] = "";
    Reading& reading;
    // Once the rows are being read: how many there are, and whether they come in the seven passes of an interlaced
    // picture.
    png_uint_32 rows = 0;
    bool interlaced = false;
    std::size_t data_past_rows = 0;

    // libpng reads on past the last row for the end of the image data, before it gives the last row back.
    bool past_rows(png_structp png) const {
        if (rows == 0) return false;
        return interlaced ? png_get_current_pass_number(png) >= 7 : png_get_current_row_number(png) >= rows;
    }
};

void png_failed(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    std::longjmp(state->jump, 1);
}

void png_warned(png_structp, png_const_charp) {}

// Each block carries its size before it, for the count when it is freed.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp png_allocate(png_structp png, png_alloc_size_t size) {
    auto& memory = static_cast<PngState*>(png_get_mem_ptr(png))->reading.memory;
    if (size > SIZE_MAX - kBlockHeader || !memory.take(size + kBlockHeader)) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    return block + kBlockHeader;
}

void png_free_block(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<PngState*>(png_get_mem_ptr(png))->reading.memory.held -= size + kBlockHeader;
    std::free(block);
}

void png_read_bytes(png_structp png, png_bytep data, std::size_t count) {
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    const bool is_image_data =
        (png_get_io_state(png) & PNG_IO_CHUNK_DATA) != 0 && png_get_io_chunk_type(png) == kImageData;
    if (is_image_data && state->past_rows(png) && (state->data_past_rows += count) > kImageDataPastRows) {
        png_error(png, "more image data than its rows need");
    }
    if (!state->reading.input.take(reinterpret_cast<char*>(data), count)) png_error(png, "the file ends early");
}

// Everything here is set before the jump point, so that a failure, which jumps back to it, skips no destructor.
void read_png(Reading& reading) {
    PngState state{.jump = {}, .reading = reading};
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state, png_failed, png_warned, &state,
                                               png_allocate, png_free_block);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    if (!info) {
        reading.picture.fault = "no memory to read a PNG";
    } else if (setjmp(state.jump)) {
        reading.refuse(fmt::format("PNG refused: {}", state.message));
    } else {
        png_set_read_fn(png, &state, png_read_bytes);
        png_set_user_limits(png, static_cast<png_uint_32>(reading.limits.longest_side),
                            static_cast<png_uint_32>(reading.limits.longest_side));
        // Nothing but the chunks that make the pixels is read: text, profiles and the rest are skipped unkept.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_chunk_cache_max(png, 16);
        png_set_chunk_malloc_max(png, 64 << 10);
        png_read_info(png, info);
        const BitmapSize size{static_cast<int>(png_get_image_width(png, info)),
                              static_cast<int>(png_get_image_height(png, info))};
        if (reading.read_header(size)) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            reading.picture.bitmap = Bitmap::blank(size.width, size.height);
            rows.resize(static_cast<std::size_t>(size.height));
            for (int y = 0; y < size.height; ++y)
                rows[y] = reinterpret_cast<png_bytep>(&reading.picture.bitmap.at(0, y));
            state.rows = png_get_image_height(png, info);
            state.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
        }
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

struct JpegState {
    jpeg_error_mgr errors;
    jpeg_source_mgr source;
    jpeg_progress_mgr progress;
    jpeg_memory_mgr library_memory;
    std::jmp_buf jump;
    Reading* reading = nullptr;
    std::string fault{};
    bool damaged = false;
};

JpegState& state_of(j_common_ptr jpeg) { return *static_cast<JpegState*>(jpeg->client_data); }

void jpeg_failed(j_common_ptr jpeg) { std::longjmp(state_of(jpeg).jump, 1); }

// The fault is set before the jump, so that the jump skips no destructor.
[[noreturn]] void refuse_jpeg(j_common_ptr jpeg, const char* fault) {
    state_of(jpeg).fault = fault;
    std::longjmp(state_of(jpeg).jump, 1);
}

// libjpeg makes up what it cannot read and warns; a picture with made-up parts is refused, while warnings about a
// picture that decodes whole (bytes between its segments, a version it does not know) are not.
void jpeg_said(j_common_ptr jpeg, int level) {
    if (level >= 0) return;
    switch (jpeg->err->msg_code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL:
        case JWRN_BOGUS_PROGRESSION: state_of(jpeg).damaged = true; break;
        default: break;
    }
}

void jpeg_start_source(j_decompress_ptr) {}
void jpeg_end_source(j_decompress_ptr) {}

boolean jpeg_fill_source(j_decompress_ptr jpeg) {
    static constexpr JOCTET kEnd[] = {0xff, JPEG_EOI};
    const std::string_view piece = state_of(reinterpret_cast<j_common_ptr>(jpeg)).reading->input.next(SIZE_MAX);
    if (piece.empty()) {
        WARNMS(jpeg, JWRN_JPEG_EOF);
        jpeg->src->next_input_byte = kEnd;
        jpeg->src->bytes_in_buffer = sizeof kEnd;
    } else {
        jpeg->src->next_input_byte = reinterpret_cast<const JOCTET*>(piece.data());
        jpeg->src->bytes_in_buffer = piece.size();
    }
    return TRUE;
}

void jpeg_skip_source(j_decompress_ptr jpeg, long count) {
    while (count > static_cast<long>(jpeg->src->bytes_in_buffer)) {
        count -= static_cast<long>(jpeg->src->bytes_in_buffer);
        jpeg_fill_source(jpeg);
    }
    if (count > 0) {
        jpeg->src->next_input_byte += count;
        jpeg->src->bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

void count_scans(j_common_ptr jpeg) {
    const int scans = reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number;
    PictureCost& cost = state_of(jpeg).reading->picture.cost;
    cost.scans = std::max(cost.scans, scans);
    if (scans > kMostPictureScans) refuse_jpeg(jpeg, "JPEG refused: it holds more scans than a picture needs");
}

// Every request for memory is counted before libjpeg's own memory manager serves it. libjpeg frees only at the end,
// so what it asked for is also the most that it held.
void count_memory(j_common_ptr jpeg, std::size_t bytes) {
    if (!state_of(jpeg).reading->memory.take(bytes)) {
        refuse_jpeg(jpeg, "JPEG refused: it would take more memory than its size needs");
    }
}

std::size_t times(std::size_t a, std::size_t b) { return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b; }

void* jpeg_alloc_small(j_common_ptr jpeg, int pool, std::size_t size) {
    count_memory(jpeg, size);
    return state_of(jpeg).library_memory.alloc_small(jpeg, pool, size);
}

void* jpeg_alloc_large(j_common_ptr jpeg, int pool, std::size_t size) {
    count_memory(jpeg, size);
    return state_of(jpeg).library_memory.alloc_large(jpeg, pool, size);
}

JSAMPARRAY jpeg_alloc_sarray(j_common_ptr jpeg, int pool, JDIMENSION per_row, JDIMENSION rows) {
    count_memory(jpeg, times(per_row, rows));
    return state_of(jpeg).library_memory.alloc_sarray(jpeg, pool, per_row, rows);
}

JBLOCKARRAY jpeg_alloc_barray(j_common_ptr jpeg, int pool, JDIMENSION per_row, JDIMENSION rows) {
    count_memory(jpeg, times(times(per_row, rows), sizeof(JBLOCK)));
    return state_of(jpeg).library_memory.alloc_barray(jpeg, pool, per_row, rows);
}

jvirt_sarray_ptr jpeg_request_sarray(j_common_ptr jpeg, int pool, boolean zero, JDIMENSION per_row, JDIMENSION rows,
                                     JDIMENSION access) {
    count_memory(jpeg, times(per_row, rows));
    return state_of(jpeg).library_memory.request_virt_sarray(jpeg, pool, zero, per_row, rows, access);
}

jvirt_barray_ptr jpeg_request_barray(j_common_ptr jpeg, int pool, boolean zero, JDIMENSION per_row, JDIMENSION rows,
                                     JDIMENSION access) {
    count_memory(jpeg, times(times(per_row, rows), sizeof(JBLOCK)));
    return state_of(jpeg).library_memory.request_virt_barray(jpeg, pool, zero, per_row, rows, access);
}

// The light that inks leave: each of cyan, magenta and yellow takes its colour away, and black takes all three. The
// files that Adobe's programs write, which say so, hold the inks inverted.
void light_from_inks(Bitmap& bitmap, bool inverted) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto light = [&](std::uint8_t ink) {
            const int left = inverted ? ink : 255 - ink;
            const int black_left = inverted ? pixel.a : 255 - pixel.a;
            return static_cast<std::uint8_t>((left * black_left + 127) / 255);
        };
        pixel = {light(pixel.r), light(pixel.g), light(pixel.b), 255};
    }
}

void read_jpeg(Reading& reading) {
    jpeg_decompress_struct jpeg{};
    JpegState state{};
    state.reading = &reading;
    jpeg.client_data = &state;
    jpeg.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = jpeg_failed;
    state.errors.emit_message = jpeg_said;
    JSAMPROW row = nullptr;
    if (setjmp(state.jump)) {
        if (state.fault.empty()) {
            char message[JMSG_LENGTH_MAX] = "";
            state.errors.format_message(reinterpret_cast<j_common_ptr>(&jpeg), message);
            state.fault = fmt::format("JPEG refused: {}", message);
        }
        reading.refuse(std::move(state.fault));
    } else {
        jpeg_create_decompress(&jpeg);
        state.library_memory = *jpeg.mem;
        jpeg.mem->alloc_small = jpeg_alloc_small;
        jpeg.mem->alloc_large = jpeg_alloc_large;
        jpeg.mem->alloc_sarray = jpeg_alloc_sarray;
        jpeg.mem->alloc_barray = jpeg_alloc_barray;
        jpeg.mem->request_virt_sarray = jpeg_request_sarray;
        jpeg.mem->request_virt_barray = jpeg_request_barray;
        state.source = {.next_input_byte = nullptr,
                        .bytes_in_buffer = 0,
                        .init_source = jpeg_start_source,
                        .fill_input_buffer = jpeg_fill_source,
                        .skip_input_data = jpeg_skip_source,
                        .resync_to_restart = jpeg_resync_to_restart,
                        .term_source = jpeg_end_source};
        jpeg.src = &state.source;
        state.progress.progress_monitor = count_scans;
        jpeg.progress = &state.progress;
        jpeg_read_header(&jpeg, TRUE);
        const BitmapSize size{static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
        if (reading.read_header(size)) {
            // libjpeg gives the inks of a CMYK picture, four bytes a pixel as the colours of any other.
            const bool inked = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
            jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_RGBA;
            jpeg_start_decompress(&jpeg);
            reading.picture.bitmap = Bitmap::blank(size.width, size.height);
            while (jpeg.output_scanline < jpeg.output_height && !state.damaged) {
                row = reinterpret_cast<JSAMPROW>(&reading.picture.bitmap.at(0, static_cast<int>(jpeg.output_scanline)));
                jpeg_read_scanlines(&jpeg, &row, 1);
            }
            if (!state.damaged) jpeg_finish_decompress(&jpeg);
            if (inked) light_from_inks(reading.picture.bitmap, jpeg.saw_Adobe_marker);
        }
        if (state.damaged) reading.refuse("JPEG refused: its data is damaged or cut short");
    }
    jpeg_destroy_decompress(&jpeg);
}

// The header is read by the format's own library, which also decodes the picture unless only its size is asked for.
DecodedPicture read_picture(Input& input, const Limits& limits) {
    Reading reading{input, limits};
    const auto format = format_of(input.peek(kPngSignature.size()));
    if (!format) {
        reading.picture.fault = "not a PNG or JPEG";
    } else if (*format == Format::png) {
        read_png(reading);
    } else {
        read_jpeg(reading);
    }
    reading.picture.cost.most_bytes = reading.memory.most;
    reading.picture.cost.bytes_read = input.read();
    return std::move(reading.picture);
}

DecodedPicture read_picture(std::string_view bytes, const Limits& limits) {
    Input input(bytes);
    return read_picture(input, limits);
}

// A file is never held whole, but read as the library goes.
DecodedPicture read_picture(PictureFile& file, const Limits& limits) {
    if (!file.is_open()) return {.bitmap = {}, .fault = "not a regular file of a picture's size"};
    Input input(file, limits.measure_only ? kMeasuringBuffer : kDecodingBuffer);
    return read_picture(input, limits);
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
    return read_picture(bytes, {.expected = expected});
}

DecodedPicture measure_picture(std::string_view bytes) { return read_picture(bytes, {.measure_only = true}); }

DecodedPicture measure_picture_file(const std::string& file) {
    PictureFile opened(file);
    return read_picture(opened, {.measure_only = true});
}

Bitmap load_bitmap(const std::string& file) {
    const auto bytes = read_picture_file(file);
    return bytes ? decode_picture(*bytes).bitmap : Bitmap{};
}

std::optional<BitmapSize> measure_bitmap(const std::string& file) {
    const DecodedPicture measured = measure_picture_file(file);
    return measured.fault.empty() ? std::optional(measured.size) : std::nullopt;
}

bool within_server_limits(BitmapSize size) { return std::max(size.width, size.height) <= kServerPictureSide; }

std::optional<BitmapSize> measure_server_picture(const std::string& file) {
    const auto size = measure_bitmap(file);
    return size && within_server_limits(*size) ? size : std::nullopt;
}

DecodedPicture decode_server_picture(std::string_view bytes, std::optional<BitmapSize> expected) {
    return read_picture(bytes, {.longest_side = kServerPictureSide, .expected = expected});
}

DecodedPicture load_server_picture(const std::string& file) {
    PictureFile opened(file);
    return read_picture(opened, {.longest_side = kServerPictureSide});
}

std::shared_ptr<PictureOnDisk> PictureOnDisk::measure(const std::string& file) {
    PictureFile opened(file);
    const DecodedPicture header = read_picture(opened, {.measure_only = true});
    if (!header.fault.empty()) return nullptr;
    return std::shared_ptr<PictureOnDisk>(new PictureOnDisk(file, header.size, opened.version(), opened.release()));
}

PictureOnDisk::PictureOnDisk(std::string path, BitmapSize size, FileVersion version, int descriptor)
    : path_(std::move(path)), size_(size), version_(version), descriptor_(descriptor) {}

PictureOnDisk::~PictureOnDisk() { let_go(); }

bool PictureOnDisk::is_held() const {
    const std::lock_guard lock(held_);
    return descriptor_ >= 0;
}

void PictureOnDisk::let_go() {
    if (const int held = take(); held >= 0) ::close(held);
}

int PictureOnDisk::take() {
    const std::lock_guard lock(held_);
    return std::exchange(descriptor_, -1);
}

DecodedPicture PictureOnDisk::decode() {
    const int held = take();
    PictureFile opened = held >= 0 ? PictureFile(held) : PictureFile(path_);
    if (opened.is_open() && opened.version() != version_) {
        return {.bitmap = {}, .fault = "the file has changed since it was measured"};
    }
    return read_picture(opened, {.longest_side = kServerPictureSide, .expected = size_});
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
