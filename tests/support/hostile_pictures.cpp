/*
 * Builds picture files in memory for trying out decoders: ordinary ones in less common forms, and
 * ones whose headers, lengths or packed data ask far more of a reader than their size suggests.
 * The ordinary ones start from one computed pattern, which libpng, libjpeg or the game's own
 * `save_png` encodes. The others are put together from bytes, or get extra chunks or segments
 * spliced in behind the start of an ordinary file. At the end, a watch hooks into a driver's ticks
 * and records the longest gap and the most texture memory.
 */
#include "support/hostile_pictures.h"

#include <fmt/format.h>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <jpeglib.h>

#include "engine/core/random.h"

namespace nuffo {
namespace {

// Both formats store numbers with the high byte first: 272 is 0x0110 and becomes 01 10. Only the
// low 16 bits survive.
std::string big_endian(int number) { return {static_cast<char>(number >> 8), static_cast<char>(number & 0xff)}; }

std::string big_endian_32(std::uint32_t number) {
    return big_endian(static_cast<int>(number >> 16)) + big_endian(static_cast<int>(number & 0xffff));
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The signature and the header chunk, which every PNG starts with.
constexpr std::size_t kPngHead = 33;
constexpr std::uint8_t kCmykBlack = 102;

std::string png_header(int side, int depth, int colour, int interlace = 0) {
    return png_chunk("IHDR", big_endian_32(side) + big_endian_32(side) +
                                 std::string{static_cast<char>(depth), static_cast<char>(colour), 0, 0,
                                             static_cast<char>(interlace)});
}

// `bytes` followed by `zeros` bytes of nothing, packed as a zlib stream; the zeros are never all in memory at once.
std::string deflated(std::string_view bytes, std::size_t zeros = 0) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string nothing(1 << 20, '\0');
    std::string packed;
    std::string out(1 << 16, '\0');
    const auto pack = [&](std::string_view in, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        // A full output buffer may mean that zlib has more to give, so the loop goes on until a
        // call leaves room in it.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || stream.avail_in > 0);
    };
    pack(bytes, Z_NO_FLUSH);
    // The zeros are fed from one block of 1 MiB, again and again, with a shorter piece at the end.
    for (std::size_t left = zeros; left > 0; left -= std::min(left, nothing.size())) {
        pack(std::string_view(nothing).substr(0, std::min(left, nothing.size())), Z_NO_FLUSH);
    }
    pack({}, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

// A baseline frame header of one grey component.
std::string frame_header(int side) {
    // The length of 11 counts its own two bytes, one for the depth, four for the sides and four
    // for the component. The last string needs its explicit size, because it ends in a zero byte.
    return "\xff\xc0" + big_endian(11) + "\x08" + big_endian(side) + big_endian(side) +
           std::string("\x01\x01\x11\x00", 4);
}

Bitmap colourful(int side) {
    Bitmap bitmap = Bitmap::blank(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The product is taken before the exclusive or, and the casts wrap at 256. At x = 3
            // and y = 5 red is 21 ^ 5 = 16, green is 15 and blue is 8 / 16 = 0.
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 7 ^ y), static_cast<std::uint8_t>(y * 3),
                               static_cast<std::uint8_t>((x + y) / 16), 255};
        }
    }
    return bitmap;
}

void append_to(png_structp png, png_bytep data, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

// Given no flush function, libpng would use its own, which takes the io pointer for a FILE; here
// it is a string.
void flush_nothing(png_structp) {}

// `set` is called once the size and an input of RGBA are in place. It has to call
// `jpeg_set_defaults` itself, after any change to the input's colour space, since the defaults are
// derived from that.
std::string jpeg_of(int side, const std::function<void(jpeg_compress_struct&)>& set) {
    Bitmap bitmap = colourful(side);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // libjpeg allocates this buffer and gives its final address and size when compression
    // finishes. It is ours to free, after the copy has been made.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = side;
    jpeg.image_height = side;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    set(jpeg);
    if (jpeg.in_color_space == JCS_CMYK) {
        // The fourth byte of a pixel is read as black ink here, and the pattern has 255 in all of
        // them.
        for (Pixel& pixel : bitmap.pixels) pixel.a = kCmykBlack;
    }
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> grey(side);
    while (jpeg.next_scanline < jpeg.image_height) {
        const int y = static_cast<int>(jpeg.next_scanline);
        auto row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
        if (jpeg.input_components == 1) {
            // A grey row has one byte for each pixel, so it is gathered from the green parts
            // instead of pointing into the bitmap.
            for (int x = 0; x < side; ++x) grey[x] = bitmap.at(x, y).g;
            row = grey.data();
        }
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string jpeg_file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg_file;
}

}  // namespace

std::string png_chunk(std::string_view type, std::string_view data) {
    std::string chunk = big_endian_32(static_cast<std::uint32_t>(data.size())) + std::string(type) + std::string(data);
    // The checksum covers the type and the data but not the length, hence the four bytes left out
    // at the start.
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
    return chunk + big_endian_32(static_cast<std::uint32_t>(sum));
}

std::string png_in_form(int side, PngForm form) {
    const Bitmap bitmap = colourful(side);
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append_to, flush_nothing);
    std::vector<std::vector<png_byte>> rows(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            switch (form) {
                case PngForm::sixteen_bits:
                    for (const std::uint8_t part : {pixel.r, pixel.g, pixel.b, pixel.a}) {
                        // Writing a byte twice widens it to 16 bits over the full range, 0xff to
                        // 0xffff, and reads the same in either byte order.
                        rows[y].insert(rows[y].end(), {part, part});
                    }
                    break;
                // The remainder keeps the index within the 16 colours of the palette below.
                case PngForm::palette: rows[y].push_back(static_cast<png_byte>((x + y) % 16)); break;
                case PngForm::interlaced: rows[y].insert(rows[y].end(), {pixel.r, pixel.g, pixel.b}); break;
            }
        }
    }
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16), static_cast<png_byte>(i)};
    }
    switch (form) {
        case PngForm::sixteen_bits: png_set_IHDR(png, info, side, side, 16, PNG_COLOR_TYPE_RGBA, 0, 0, 0); break;
        case PngForm::palette:
            png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_PALETTE, 0, 0, 0);
            png_set_PLTE(png, info, palette, 16);
            break;
        case PngForm::interlaced:
            png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, 0, 0);
            break;
    }
    png_write_info(png, info);
    // Taken only when the rows are complete, because a row that grows may move its bytes. The rows
    // are whole even for the interlaced form: `png_write_image` makes the passes from them.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string jpeg_in_form(int side, JpegForm form) {
    // With blocks that large no scan may hold two inks: each has its means, and then the rest.
    constexpr int kInks = 4;
    // libjpeg keeps only a pointer to the scans, so they live out here, where they last until
    // `jpeg_of` has finished, and not inside the lambda.
    jpeg_scan_info coarse_scans[2 * kInks]{};
    return jpeg_of(side, [form, &coarse_scans](jpeg_compress_struct& jpeg) {
        if (form == JpegForm::cmyk || form == JpegForm::coarse_inks) jpeg.in_color_space = JCS_CMYK;
        if (form == JpegForm::grey) {
            jpeg.input_components = 1;
            jpeg.in_color_space = JCS_GRAYSCALE;
        }
        // This overwrites the coding choices and the components' sampling, so whatever differs
        // from the defaults has to follow it.
        jpeg_set_defaults(&jpeg);
        if (form == JpegForm::progressive) jpeg_simple_progression(&jpeg);
        if (form == JpegForm::arithmetic) jpeg.arith_code = TRUE;
        if (form == JpegForm::coarse_inks) {
            for (int ink = 0; ink < kInks; ++ink) {
                // An ink with 4 x 4 sampling brings 16 blocks to a shared unit, and two would
                // bring 32, where JPEG allows 10. An ink alone in its scan is coded block by
                // block, without that limit.
                jpeg.comp_info[ink].h_samp_factor = jpeg.comp_info[ink].v_samp_factor = 4;
                coarse_scans[ink] = {.comps_in_scan = 1, .component_index = {ink}, .Ss = 0, .Se = 0, .Ah = 0, .Al = 0};
                coarse_scans[kInks + ink] = {
                    .comps_in_scan = 1, .component_index = {ink}, .Ss = 1, .Se = 63, .Ah = 0, .Al = 0};
            }
            jpeg.scan_info = coarse_scans;
            jpeg.num_scans = 2 * kInks;
        }
    });
}

std::string png_with_surplus_data(int side, std::size_t surplus) {
    // A row of 8-bit grey is one filter byte and `side` pixels: a side of 64 gives 64 * 65 = 4,160
    // bytes. That is all the picture needs; the surplus follows in the same stream.
    const std::string rows(static_cast<std::size_t>(side) * (side + 1), '\0');
    return std::string(kPngSignature) + png_header(side, 8, 0) + png_chunk("IDAT", deflated(rows, surplus)) +
           png_chunk("IEND", "");
}

std::string png_with_endless_text() {
    // The chunk claims 2,147,483,647 bytes, the longest that PNG allows, and the file stops soon
    // after. The size of 8 takes in the zero that ends the keyword.
    std::string png = std::string(kPngSignature) + png_header(64, 8, 6) + big_endian_32(0x7fffffff) + "tEXt" +
                      std::string("Comment", 8);
    png.resize(141, 'x');
    return png;
}

std::string png_with_inflating_texts(int side, int count) {
    const std::string png = real_png(side);
    // The nine bytes are the keyword, the zero that ends it, and a zero for the compression
    // method. One chunk is small but unpacks to 7,999,000 bytes, so ten of them come to nearly 80
    // million.
    const std::string text = png_chunk("zTXt", std::string("Comment\0\0", 9) + deflated(std::string(7'999'000, 'x')));
    std::string texts;
    for (int i = 0; i < count; ++i) texts += text;
    // The head of 33 bytes is 8 of signature and 25 of IHDR: a length of 4, a type of 4, 13 of
    // data and a checksum of 4. The texts go right behind it, as IHDR must come first.
    return png.substr(0, kPngHead) + texts + png.substr(kPngHead);
}

std::string png_padded_by_text(int side, std::size_t bytes) {
    const std::string png = real_png(side);
    const std::string keyword("Comment\0", 8);
    const std::size_t chunk_frame = 12;
    // Makes the result exactly `bytes` long, once the 12 bytes of length, type and checksum and
    // the 8 of the keyword are taken off. `bytes` must be at least 20 more than the plain picture
    // has, since the sizes are unsigned.
    const std::string text = keyword + std::string(bytes - png.size() - chunk_frame - keyword.size(), 'x');
    return png.substr(0, kPngHead) + png_chunk("tEXt", text) + png.substr(kPngHead);
}

std::string jpeg_of_empty_scans(int side, int scans) {
    // Counts whole blocks of 8 x 8 pixels, so `side` should be a multiple of 8 for the scans to
    // match the frame.
    const int blocks = side / 8 * (side / 8);
    std::string jpeg = "\xff\xd8";
    jpeg += "\xff\xdb" + big_endian(67) + std::string(1, '\0') + std::string(64, '\x01');
    jpeg +=
        "\xff\xc2" + big_endian(11) + "\x08" + big_endian(side) + big_endian(side) + std::string("\x01\x01\x11\x00", 4);
    // One code for each table: a mean of zero, and a run of at least 16,384 empty blocks.
    jpeg += "\xff\xc4" + big_endian(20) + std::string("\x00\x01", 2) + std::string(15, '\0') + '\0';
    // The symbol E0 stands for a run of 16,384 blocks plus the number in the 14 bits that follow.
    // With its own one-bit code that makes 15 bits, all of them zero here.
    jpeg += "\xff\xc4" + big_endian(20) + std::string("\x10\x01", 2) + std::string(15, '\0') + '\xe0';
    // A bit for each block, and 15 bits for each run; what is left of the last byte is ones.
    const auto bits = [](int count) {
        std::string data(static_cast<std::size_t>(count + 7) / 8, '\0');
        // For 15 bits there are two bytes, and the last becomes 0xff >> 7 = 0x01: seven bits of
        // data and a one to fill up.
        if (count % 8 != 0) data.back() = static_cast<char>(0xff >> (count % 8));
        return data;
    };
    jpeg += "\xff\xda" + big_endian(8) + std::string("\x01\x01\x00\x00\x00\x00", 6) + bits(blocks);
    // Covers coefficients 1 to 63 of all blocks in very few bytes. A side of 8,192 has 1,048,576
    // blocks, which takes 64 runs or 120 bytes, so a scan is 130 bytes long and still stands for a
    // pass over the whole picture.
    const std::string empty_scan =
        "\xff\xda" + big_endian(8) + std::string("\x01\x01\x00\x01\x3f\x00", 6) + bits(15 * ((blocks + 16383) / 16384));
    for (int scan = 0; scan < scans; ++scan) jpeg += empty_scan;
    return jpeg + "\xff\xd9";
}

std::string jpeg_behind_segments(int side, int count) {
    const std::string jpeg = real_jpeg(side);
    // The length counts its own two bytes, hence 65,002 for 65,000 of filling. That stays below
    // the 65,535 which two bytes can hold.
    const std::string segment = "\xff\xe1" + big_endian(65002) + std::string(65000, 'x');
    std::string segments;
    for (int i = 0; i < count; ++i) segments += segment;
    // The first two bytes are the start marker, which has to stay in front of the segments.
    return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

std::string fill_byte_jpeg(int side) {
    // A reader that takes the fill byte for a marker reads "E1 FF" as the length of a segment, and lands here.
    constexpr std::size_t kDecoyAt = 0xe1ff + 4;
    constexpr int kFirstSegment = 0xff00;
    // The second FF is the fill byte, at offset 3. Read rightly, E1 is the marker and FF 00 its
    // length; read one byte too early, the length is E1 FF, counted from offset 4. The segment's
    // length must therefore begin with FF.
    std::string jpeg = std::string("\xff\xd8\xff\xff\xe1", 5) + big_endian(kFirstSegment);
    jpeg.resize(kDecoyAt, 'x');
    jpeg += frame_header(257);
    // The true segment runs from offset 5 to 65,285, and the decoy frame at 57,859 lies inside it,
    // so a reader that skips the fill byte passes over it and meets only the frame below.
    jpeg.resize(5 + kFirstSegment, 'x');
    jpeg += "\xff\xdb" + big_endian(67) + std::string(1, '\0') + std::string(64, '\x01');
    jpeg += frame_header(side);
    // One code for each table: a block of nothing but its mean, which is zero.
    for (const char table : {'\x00', '\x10'}) {
        jpeg += "\xff\xc4" + big_endian(20) + table + '\x01' + std::string(15, '\0') + '\0';
    }
    jpeg += "\xff\xda" + big_endian(8) + std::string("\x01\x01\x00\x00\x3f\x00", 6);
    // A block takes two zero bits, one for its mean and one for its end. The 64 bytes hold 256
    // blocks, which is enough for a side of up to 128.
    return jpeg + std::string(64, '\0') + "\xff\xd9";
}

// The two readings disagree on the size: 272 as a JPEG, 8,000 as an SVG. The frame header also
// claims 0x0111 = 273 bytes, more than the whole string has.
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
    // A file that cannot be read gives an empty string and no error, here and in `noisy_png`.
    return read_file(file, kResourceBound).value_or("");
}

std::string noisy_png(int side) {
    Bitmap bitmap = Bitmap::blank(side, side);
    Random random(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint64_t bits = random.next();
            // Three bytes of each random number become the colour; noise leaves the PNG packing
            // little to shorten, so the file stays large for its sides.
            bitmap.at(x, y) = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                               static_cast<std::uint8_t>(bits >> 16), 255};
        }
    }
    ScratchFolder folder;
    const Path file = folder.path() / "noisy.png";
    save_png(bitmap, file);
    return read_file(file, kResourceBound).value_or("");
}

std::uintmax_t bytes_of_pictures(const Path& folder) {
    std::uintmax_t bytes = 0;
    for (const std::string& name : list_files(folder)) {
        std::error_code gone;
        // A file may vanish between the listing and this call. The error code keeps that from
        // throwing, and such a file is left out of the sum.
        const std::uintmax_t size = std::filesystem::file_size(folder / name, gone);
        if (name.ends_with(".png") && !gone) bytes += size;
    }
    return bytes;
}

std::string real_jpeg(int side) {
    return jpeg_of(side, [](jpeg_compress_struct& jpeg) { jpeg_set_defaults(&jpeg); });
}

TickWatch::TickWatch(Driver& driver) {
    // This takes the driver's only `after_tick` slot, replacing what was there, and the callback
    // holds on to the watch, which must therefore stay in place for as long as the driver ticks.
    driver.after_tick = [this, &driver] {
        const auto now = std::chrono::steady_clock::now();
        // Measures from the end of one tick to the end of the next, so whatever the test does in
        // between counts as well.
        longest_ = std::max(longest_, now - std::exchange(last_, now));
        most_bytes_ = std::max(most_bytes_, driver.engine().census().texture_bytes);
    };
}

void TickWatch::print_figures() const {
    fmt::print("longest tick {} ms, most texture bytes {}\n", longest_tick().count(), most_bytes_);
}

}  // namespace nuffo
