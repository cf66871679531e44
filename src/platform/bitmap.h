#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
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

// What reading one picture took. Each is held to a bound while it is read, which the sizes in the header set before
// anything is decoded.
struct PictureCost {
    std::size_t most_bytes = 0;  // the most that the format's library held at once, besides the pixels
    std::size_t bytes_read = 0;  // of the file, or of the bytes in memory as far as the library went
    int scans = 0;               // of a JPEG, as a progressive one may hold any number
};

// A picture decoded from a file's bytes, or why it could not be.
struct DecodedPicture {
    Bitmap bitmap;
    std::string fault;  // empty when `bitmap` holds the picture
    BitmapSize size{};  // as its header gives it, when it was read that far
    PictureCost cost{};
};

// A picture file is read only up to this size (more than any of the game's own pictures, and twice what a download
// may bring), checked on the opened file before anything is read.
constexpr std::size_t kMostPictureFileBytes = std::size_t{16} << 20;
// A progressive JPEG may hold any number of scans, each of which costs a pass over the picture; one with more than this
// is refused as soon as it reaches it.
constexpr int kMostPictureScans = 64;

// The whole of a regular file no larger than `kMostPictureFileBytes`; nothing for a larger one, or for a pipe,
// device or folder, which is never waited on.
std::optional<std::string> read_picture_file(const std::string& file);
// Decodes a PNG or JPEG, the format fixed by its first bytes and read by its own library, which also reads the
// header. Absurd sizes, a size other than `expected` when that is given, a picture that does not decode whole to the
// size of its header, and one that would cost more than its size needs (more image data than its rows, more scans
// than `kMostPictureScans`, more memory than its pixels need) are refused. Text, colour profiles and the other extras
// that a file may carry are skipped unread.
DecodedPicture decode_picture(std::string_view bytes, std::optional<BitmapSize> expected = {});
// The size of a picture from its header alone, within the same bounds.
DecodedPicture measure_picture(std::string_view bytes);
// The same for a file, read only as far as its header, and never whole.
DecodedPicture measure_picture_file(const std::string& file);
// Reads a PNG or JPEG file; empty when it cannot be read.
Bitmap load_bitmap(const std::string& file);
// The size of a picture file, from its header as its library reads it. Absurd sizes count as unreadable.
std::optional<BitmapSize> measure_bitmap(const std::string& file);
bool save_png(const Bitmap& bitmap, const std::string& file);

// A picture that came from a server is never drawn larger than the screen, so one longer than this a side (16 MB
// once decoded) is refused before it is decoded: a small file can hold a picture that takes gigabytes.
constexpr int kServerPictureSide = 2048;
bool within_server_limits(BitmapSize size);
// The size of a picture from a server, from its header; nothing when it is unreadable or beyond the limits.
std::optional<BitmapSize> measure_server_picture(const std::string& file);
// As `decode_picture`, within the limits of a picture from a server. A download counts only when this gives pixels.
DecodedPicture decode_server_picture(std::string_view bytes, std::optional<BitmapSize> expected = {});
// The same for a file, read a piece at a time and never held whole, so that what pads it costs no memory.
DecodedPicture load_server_picture(const std::string& file);

// Which version of a file was opened: one that has been rewritten, replaced or removed since is another.
struct FileVersion {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::intmax_t bytes = 0;
    std::intmax_t written = 0;  // in nanoseconds since the epoch

    bool operator==(const FileVersion&) const = default;
};

// A picture file from outside the game, measured and held open until it is first decoded, so that it decodes as it
// was measured though it is replaced or removed in between. It holds none of its bytes, which may be far more than
// its pixels need. Once decoded, or let go, it is opened again by its name to be read again, and any other version of
// the file there is refused, as a picture that does not decode.
class PictureOnDisk {
public:
    // Nothing for what `measure_picture_file` refuses.
    static std::shared_ptr<PictureOnDisk> measure(const std::string& file);
    PictureOnDisk(const PictureOnDisk&) = delete;
    ~PictureOnDisk();

    BitmapSize size() const { return size_; }
    bool is_held() const;
    // Closes the file, as a process may hold only so many open.
    void let_go();
    // As `load_server_picture`, of the version that was measured only, and of its size. From any thread.
    DecodedPicture decode();

private:
    PictureOnDisk(std::string path, BitmapSize size, FileVersion version, int descriptor);
    int take();

    const std::string path_;
    const BitmapSize size_;
    const FileVersion version_;
    mutable std::mutex held_;
    int descriptor_;
};

}  // namespace nuffo
