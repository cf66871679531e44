#include "support/hostile_pictures.h"

#include <fmt/format.h>

#include <cstdio>

#include <jpeglib.h>

namespace nuffo {
namespace {

std::string big_endian(int number) { return {static_cast<char>(number >> 8), static_cast<char>(number & 0xff)}; }

// A baseline frame header of one grey component.
std::string frame_header(int side) {
    return "\xff\xc0" + big_endian(11) + "\x08" + big_endian(side) + big_endian(side) +
           std::string("\x01\x01\x11\x00", 4);
}

Bitmap colourful(int side) {
    Bitmap bitmap = Bitmap::blank(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 7 ^ y), static_cast<std::uint8_t>(y * 3),
                               static_cast<std::uint8_t>((x + y) / 16), 255};
        }
    }
    return bitmap;
}

}  // namespace

std::string fill_byte_jpeg(int side) {
    // A reader that takes the fill byte for a marker reads "E1 FF" as the length of a segment, and lands here.
    constexpr std::size_t kDecoyAt = 0xe1ff + 4;
    constexpr int kFirstSegment = 0xff00;
    std::string jpeg = std::string("\xff\xd8\xff\xff\xe1", 5) + big_endian(kFirstSegment);
    jpeg.resize(kDecoyAt, 'x');
    jpeg += frame_header(257);
    jpeg.resize(5 + kFirstSegment, 'x');
    jpeg += "\xff\xdb" + big_endian(67) + std::string(1, '\0') + std::string(64, '\x01');
    jpeg += frame_header(side);
    // One code for each table: a block of nothing but its mean, which is zero.
    for (const char table : {'\x00', '\x10'}) {
        jpeg += "\xff\xc4" + big_endian(20) + table + '\x01' + std::string(15, '\0') + '\0';
    }
    jpeg += "\xff\xda" + big_endian(8) + std::string("\x01\x01\x00\x00\x3f\x00", 6);
    return jpeg + std::string(64, '\0') + "\xff\xd9";
}

std::string svg_behind_jpeg_start() {
    // A frame header of 272 x 272 with no zero byte in it, for a reader that looks for the SVG as text.
    return "\xff\xd8\xff\xc0\x01\x11\x08\x01\x10\x01\x10"
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="8000" height="8000">)"
           R"(<rect width="8000" height="8000" fill="#f00"/></svg>)";
}

std::string real_png(int side) {
    ScratchFolder folder;
    const Path file = folder.path() / "real.png";
    save_png(colourful(side), file);
    return read_file(file, kResourceBound).value_or("");
}

std::string real_jpeg(int side) {
    Bitmap bitmap = colourful(side);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = side;
    jpeg.image_height = side;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, static_cast<int>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string jpeg_file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg_file;
}

TickWatch::TickWatch(Driver& driver) {
    driver.after_tick = [this, &driver] {
        const auto now = std::chrono::steady_clock::now();
        longest_ = std::max(longest_, now - std::exchange(last_, now));
        most_bytes_ = std::max(most_bytes_, driver.engine().census().texture_bytes);
    };
}

void TickWatch::print_figures() const {
    fmt::print("longest tick {} ms, most texture bytes {}\n", longest_tick().count(), most_bytes_);
}

}  // namespace nuffo
