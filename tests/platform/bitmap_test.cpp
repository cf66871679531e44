#include "platform/bitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <filesystem>

#include "platform/files.h"
#include "support/hostile_pictures.h"

namespace nuffo {
namespace {

using testing::HasSubstr;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = kKiB * kKiB;
// The signature and the header chunk, which every PNG starts with.
constexpr std::size_t kPngHead = 33;

std::string big_endian_32(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16 & 0xff),
            static_cast<char>(number >> 8 & 0xff), static_cast<char>(number & 0xff)};
}

// The same picture with `extra` put in before its last `from_end` bytes.
std::string with_inserted(std::string picture, std::size_t from_end, std::string_view extra) {
    picture.insert(picture.size() - from_end, extra);
    return picture;
}

// A JPEG whose JFIF header says another version than the one it is written in.
std::string with_jfif_version(std::string jpeg, char major, char minor) {
    const auto at = jpeg.find(std::string("JFIF\0", 5));
    jpeg[at + 5] = major;
    jpeg[at + 6] = minor;
    return jpeg;
}

// The same JPEG with a frame that says it is `side` pixels a side, whatever its data fill.
std::string with_frame_side(std::string jpeg, int side) {
    const auto frame = std::min(jpeg.find("\xff\xc0"), jpeg.find("\xff\xc2"));
    jpeg.replace(frame + 5, 4, big_endian_32(static_cast<std::uint32_t>(side) * 0x10001));
    return jpeg;
}

struct Case {
    const char* name;
    std::string bytes;
    std::optional<BitmapSize> expected{};
    // The size it decodes to, or a part of why it is refused.
    std::optional<BitmapSize> decodes_to{};
    std::string_view refused_for{};
    // What reading it may cost at most.
    std::size_t most_bytes = 1 * kMiB;
    std::size_t most_read = kMostPictureFileBytes;
    int most_scans = 1;
};

std::vector<Case> cases() {
    const std::string huge_png =
        std::string("\x89PNG\r\n\x1a\n", 8) +
        png_chunk("IHDR", big_endian_32(100'000) + big_endian_32(100'000) + std::string("\x08\x06\x00\x00\x00", 5)) +
        png_chunk("IEND", "");
    const std::string empty_scans = jpeg_of_empty_scans(2048, 1000);
    return {
        {"a whole PNG", real_png(64), {}, BitmapSize{64, 64}},
        {"a whole JPEG", real_jpeg(64), {}, BitmapSize{64, 64}},
        {"a PNG of 16 bits a channel", png_in_form(64, PngForm::sixteen_bits), {}, BitmapSize{64, 64}},
        {"a PNG with a palette", png_in_form(64, PngForm::palette), {}, BitmapSize{64, 64}},
        {"an interlaced PNG", png_in_form(64, PngForm::interlaced), {}, BitmapSize{64, 64}},
        {"a progressive JPEG",
         jpeg_in_form(64, JpegForm::progressive),
         {},
         BitmapSize{64, 64},
         {},
         1 * kMiB,
         kMostPictureFileBytes,
         10},
        {"an arithmetic-coded JPEG", jpeg_in_form(64, JpegForm::arithmetic), {}, BitmapSize{64, 64}},
        {"a grey JPEG", jpeg_in_form(64, JpegForm::grey), {}, BitmapSize{64, 64}},
        {"a CMYK JPEG", jpeg_in_form(64, JpegForm::cmyk), {}, BitmapSize{64, 64}},
        {"a PNG of another size than it was", real_png(16), BitmapSize{16, 17}, {}, "is not the 16 x 17 it was"},
        {"a JPEG of another size than it was", real_jpeg(16), BitmapSize{17, 16}, {}, "is not the 17 x 16 it was"},
        {"a PNG cut short", real_png(64).substr(0, real_png(64).size() / 2), {}, {}, "PNG refused"},
        {"a JPEG cut short", real_jpeg(64).substr(0, real_jpeg(64).size() / 2), {}, {}, "damaged or cut short"},
        {"a fill byte before the first marker", fill_byte_jpeg(128), {}, BitmapSize{128, 128}},
        {"a fill byte, with too little data", fill_byte_jpeg(256), {}, {}, "damaged or cut short"},
        {"a huge PNG header", huge_png, {}, {}, "PNG refused"},
        {"a huge JPEG header", with_frame_side(real_jpeg(16), 60'000), {}, {}, "60000 x 60000 is beyond 8192 a side"},
        {"another format behind a PNG start",
         std::string("\x89PNG\r\n\x1a\nGIF89a\x40\x00\x40\x00", 18),
         {},
         {},
         "PNG refused"},
        {"an SVG behind a JPEG start", svg_behind_jpeg_start(), {}, {}, "JPEG refused"},
        {"not a picture", "<svg/>", {}, {}, "not a PNG or JPEG"},
        // Whole pictures that libjpeg only warns about.
        {"64 stray bytes before the end",
         with_inserted(real_jpeg(64), 2, std::string(64, '\x01')),
         {},
         BitmapSize{64, 64}},
        {"a JFIF header of version 2.01", with_jfif_version(real_jpeg(64), 2, 1), {}, BitmapSize{64, 64}},
        // Small, and costly to read whole.
        {"a PNG with image data far past its rows",
         png_with_surplus_data(64, 64 * kMiB),
         {},
         {},
         "more image data than its rows need",
         1 * kMiB,
         32 * kKiB},
        {"a PNG text chunk that says it holds 2 GiB",
         png_with_endless_text(),
         {},
         {},
         "the file ends early",
         64 * kKiB},
        {"a PNG with a text chunk of 4 MB",
         with_inserted(real_png(64), real_png(64).size() - kPngHead,
                       png_chunk("tEXt", std::string("Comment\0", 8) + std::string(4 * kMiB, 'x'))),
         {},
         BitmapSize{64, 64},
         {},
         256 * kKiB},
        {"100 PNG text chunks that inflate to 8 MB each",
         png_with_inflating_texts(64, 100),
         {},
         BitmapSize{64, 64},
         {},
         256 * kKiB},
        {"a progressive JPEG of 1,000 empty scans",
         empty_scans,
         {},
         {},
         "more scans",
         16 * kMiB,
         kMostPictureFileBytes,
         kMostPictureScans + 1},
        {"a progressive JPEG of 20 empty scans",
         jpeg_of_empty_scans(64, 20),
         {},
         BitmapSize{64, 64},
         {},
         1 * kMiB,
         kMostPictureFileBytes,
         21},
        {"a progressive JPEG of as many scans as a picture may hold",
         jpeg_of_empty_scans(64, kMostPictureScans - 1),
         {},
         BitmapSize{64, 64},
         {},
         1 * kMiB,
         kMostPictureFileBytes,
         kMostPictureScans},
        {"a progressive JPEG of one scan more",
         jpeg_of_empty_scans(64, kMostPictureScans),
         {},
         {},
         "more scans",
         1 * kMiB,
         kMostPictureFileBytes,
         kMostPictureScans + 1},
        {"a JPEG behind 64 segments of 65,000 bytes", jpeg_behind_segments(64, 64), {}, BitmapSize{64, 64}},
        {"a progressive CMYK JPEG of coarse inks",
         jpeg_in_form(64, JpegForm::coarse_inks),
         {},
         BitmapSize{64, 64},
         {},
         1 * kMiB,
         kMostPictureFileBytes,
         8},
        // Its inks, padded to 8,192 pixels a side, take more than the memory that 8,161 allow.
        {"a JPEG of coarse inks 8,161 pixels a side",
         with_frame_side(jpeg_in_form(32, JpegForm::coarse_inks), 8161),
         {},
         {},
         "more memory than its size needs",
         600 * kMiB},
    };
}

// Each kind of picture decodes to its size or is refused, at a cost that its size bounds, as a file too.
TEST(Pictures, DecodeToTheirSizeOrAreRefusedWithinBounds) {
    const ScratchFolder folder;
    for (const Case& kind : cases()) {
        SCOPED_TRACE(kind.name);
        const DecodedPicture decoded = decode_picture(kind.bytes, kind.expected);
        if (kind.decodes_to) {
            EXPECT_EQ(decoded.fault, "");
            EXPECT_EQ(decoded.bitmap.width, kind.decodes_to->width);
            EXPECT_EQ(decoded.bitmap.height, kind.decodes_to->height);
        } else {
            EXPECT_THAT(decoded.fault, HasSubstr(kind.refused_for));
            EXPECT_TRUE(decoded.bitmap.empty());
        }
        EXPECT_LE(decoded.cost.most_bytes, kind.most_bytes);
        EXPECT_LE(decoded.cost.bytes_read, kind.most_read);
        EXPECT_LE(decoded.cost.scans, kind.most_scans);

        // Its header alone, from memory and from a file, costs no more, and gives the size of what decodes. The file is
        // read a piece at a time, as far as its header needs, and measures as its bytes in memory do.
        const Path file = folder.path() / "picture";
        ASSERT_TRUE(write_file(file, kind.bytes));
        const DecodedPicture from_memory = measure_picture(kind.bytes);
        const DecodedPicture from_file = measure_picture_file(file);
        EXPECT_EQ(from_file.fault, from_memory.fault);
        EXPECT_EQ(from_file.size.width, from_memory.size.width);
        EXPECT_EQ(from_file.size.height, from_memory.size.height);
        for (const DecodedPicture& measured : {from_memory, from_file}) {
            if (kind.decodes_to) {
                EXPECT_EQ(measured.fault, "");
                EXPECT_EQ(measured.size.width, kind.decodes_to->width);
                EXPECT_EQ(measured.size.height, kind.decodes_to->height);
            }
            EXPECT_TRUE(measured.bitmap.empty());
            EXPECT_LE(measured.cost.most_bytes, std::min(kind.most_bytes, 1 * kMiB));
            EXPECT_LE(measured.cost.scans, 1);
        }
        EXPECT_EQ(load_bitmap(file).empty(), !kind.decodes_to && !kind.expected);
    }
}

TEST(Pictures, DecodeToTheirPixels) {
    // As the pictures of many colours are made: (5 * 7 ^ 3, 3 * 3, (5 + 3) / 16).
    const Pixel colourful_at_5_3{32, 9, 0, 255};
    const struct {
        const char* name;
        std::string bytes;
        Pixel at_5_3;
    } kinds[] = {
        {"a whole PNG", real_png(16), colourful_at_5_3},
        {"a PNG of 16 bits a channel", png_in_form(16, PngForm::sixteen_bits), colourful_at_5_3},
        {"an interlaced PNG", png_in_form(16, PngForm::interlaced), colourful_at_5_3},
        {"a PNG with a palette", png_in_form(16, PngForm::palette), {128, 127, 8, 255}},
        // Its inks leave as much light as their black (102 of 255, inverted) lets through, but for what the packing
        // loses.
        {"a CMYK JPEG", jpeg_in_form(16, JpegForm::cmyk), {13, 4, 0, 255}},
    };
    for (const auto& kind : kinds) {
        const DecodedPicture decoded = decode_picture(kind.bytes);
        ASSERT_EQ(decoded.fault, "") << kind.name;
        const Pixel pixel = decoded.bitmap.at(5, 3);
        const Pixel expected = kind.at_5_3;
        const int slack = kind.bytes.starts_with("\xff\xd8") ? 12 : 0;
        EXPECT_NEAR(pixel.r, expected.r, slack) << kind.name;
        EXPECT_NEAR(pixel.g, expected.g, slack) << kind.name;
        EXPECT_NEAR(pixel.b, expected.b, slack) << kind.name;
        EXPECT_EQ(pixel.a, expected.a) << kind.name;
    }
}

// However they stand, files that are not regular, or that are larger than a picture may be, are never read; a
// regular file is read whole, and to measure it, only as far as its header.
TEST(Pictures, OnlyRegularFilesOfAPicturesSizeAreRead) {
    const ScratchFolder folder;
    const Path real = folder.path() / "real.png";
    ASSERT_TRUE(write_file(real, real_png(16)));

    const Path large = folder.path() / "large.png";
    ASSERT_TRUE(write_file(large, real_png(16)));
    std::filesystem::resize_file(large, kMostPictureFileBytes + 1);
    std::filesystem::create_symlink(large, folder.path() / "link.png");

    // A pipe that holds a whole picture, which a reader that reads what a pipe holds would take.
    const Path pipe = folder.path() / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    const std::string held = real_png(16);
    ASSERT_EQ(::write(writer, held.data(), held.size()), static_cast<ssize_t>(held.size()));
    std::filesystem::create_directory(folder.path() / "folder.png");

    for (const Path& file :
         {large, folder.path() / "link.png", pipe, folder.path() / "folder.png", Path("/dev/zero")}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(read_picture_file(file).has_value());
        const DecodedPicture measured = measure_picture_file(file);
        EXPECT_EQ(measured.fault, "not a regular file of a picture's size");
        EXPECT_EQ(measured.cost.bytes_read, 0);
        EXPECT_TRUE(load_bitmap(file).empty());
        EXPECT_THAT(load_server_picture(file).fault, "not a regular file of a picture's size");
    }
    ::close(writer);

    // A file may say that it is smaller than what it gives, as those of the system do, or grow while it is read:
    // no more is read than it was when opened.
    EXPECT_EQ(measure_picture_file("/proc/self/status").cost.bytes_read, 0);
    EXPECT_EQ(read_picture_file("/proc/self/status"), "");

    EXPECT_EQ(read_picture_file(real), real_png(16));
    EXPECT_EQ(load_bitmap(real).width, 16);
    std::filesystem::resize_file(real, kMostPictureFileBytes);
    EXPECT_EQ(read_picture_file(real).value_or("").size(), kMostPictureFileBytes);
    EXPECT_EQ(load_bitmap(real).width, 16);
    // Whatever follows the picture is not read to measure it.
    const Path long_file = folder.path() / "long.png";
    ASSERT_TRUE(write_file(long_file, real_png(16) + std::string(8 * kMiB, 'x')));
    const DecodedPicture measured = measure_picture_file(long_file);
    EXPECT_EQ(measured.size.width, 16);
    EXPECT_LE(measured.cost.bytes_read, 16 * kKiB);
}

}  // namespace
}  // namespace nuffo
