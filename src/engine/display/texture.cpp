#include "engine/display/texture.h"

#include <malloc.h>

#include "engine/core/later.h"
#include "engine/core/owner.h"
#include "engine/display/snapshot.h"
#include "engine/engine.h"
#include "engine/render/gpu.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/open_files.h"

namespace nuffo {
namespace {

constexpr const char* font_file(Font font) {
    switch (font) {
        case Font::display: return "fonts/CherryBomb-Regular.otf";
        case Font::rounded: return "fonts/Quicksand-Bold.ttf";
        case Font::bold: return "fonts/OpenSans-Bold.ttf";
        case Font::plain: break;
    }
    return "fonts/OpenSans-Regular.ttf";
}

bool is_inside(const Path& file, const Path& folder) {
    const Path inside = file.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
}

// A file in one of the game's own folders goes by its name there.
std::string short_name(const Path& file, const Folders& folders) {
    for (const Path& folder : {folders.documents, folders.temporary}) {
        if (is_inside(file, folder)) return file.lexically_relative(folder);
    }
    return file;
}

// The picture in the middle of a clear one, at its own pixels, where it takes `share` of each side.
Bitmap centred(const Bitmap& picture, Vec2 share) {
    if (picture.empty()) return picture;
    const auto side = [](int pixels, double share) {
        return std::max(pixels, static_cast<int>(std::lround(pixels / share)));
    };
    Bitmap around = Bitmap::blank(side(picture.width, share.x), side(picture.height, share.y));
    const int left = (around.width - picture.width) / 2;
    const int top = (around.height - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        std::copy(row, row + picture.width, &around.at(left, top + y));
    }
    return around;
}

// The asset build makes each picture's small copy beside it, at an eighth of the "-hd" form's side.
Path small_form(const Path& file) {
    std::string stem = file.stem();
    if (stem.ends_with("-hd")) stem.resize(stem.size() - 3);
    return file.parent_path() / (stem + "-small" + file.extension().string());
}

// The pictures from outside that are held open until they are first drawn take a quarter of the files that the process
// may open, and never more than a quarter of the usual limit of 1024, however high its own is. At least 48 are left
// free whatever the limit: the others need them, and must never go without one, as the save's atomic write and the
// game's own pictures, fonts and sounds do; the graphics libraries, the sockets of downloads and the threads that read
// pictures take theirs too.
std::size_t most_held_open(std::size_t open_file_limit) {
    constexpr std::size_t kMost = 256;
    constexpr std::size_t kLeftFree = 48;
    return std::min({open_file_limit / 4, kMost, open_file_limit - std::min(open_file_limit, kLeftFree)});
}

}  // namespace

Texture::Texture(std::string name, int width, int height, double pixels_per_unit, std::function<Bitmap()> make_pixels)
    : name(std::move(name)),
      width(width),
      height(height),
      pixels_per_unit(pixels_per_unit),
      make_pixels_(std::move(make_pixels)) {}

Texture::~Texture() = default;

std::size_t Texture::device_bytes() const {
    const auto bytes = [](const std::unique_ptr<GpuTexture>& texture) -> std::size_t {
        if (!texture) return 0;
        const std::size_t level = sizeof(Pixel) * texture->width * texture->height;
        return texture->has_halvings() ? level * 4 / 3 : level;
    };
    return bytes(gpu_) + bytes(stand_in_);
}

struct Textures::Source {
    std::string path;
    BitmapSize size;
    double pixels_per_unit;
    std::shared_ptr<PictureOnDisk> file;
};

Textures::Textures(Engine& engine, std::chrono::milliseconds patience)
    : engine_(engine),
      patience_(patience),
      fonts_(std::make_unique<Fonts>()),
      most_held_open_(most_held_open(open_file_limit())) {}

Textures::~Textures() = default;

std::optional<Textures::Source> Textures::locate(std::string_view file) const {
    std::erase_if(writing_, [&](const Writing& writing) {
        if (writing.file == file) writing.saved.wait();
        return writing.saved.wait_for(0ms) == std::future_status::ready;
    });
    Path plain = file;
    if (plain.is_relative()) {
        const Path pictures = engine_.folders().resource / (file.starts_with("images/") ? "" : "images");
        plain = (pictures / plain).replace_extension(".png");
    }
    const Path hd = plain.parent_path() / (plain.stem().string() + "-hd" + plain.extension().string());
    const auto measured = [](const Path& path, double pixels_per_unit) -> std::optional<Source> {
        auto file = PictureOnDisk::measure(path);
        if (!file) return std::nullopt;
        return Source{path, file->size(), pixels_per_unit, std::move(file)};
    };
    if (auto source = engine_.screen().hd ? measured(hd, 2) : std::nullopt) return source;
    return measured(plain, 1);
}

bool Textures::exists(std::string_view file) const { return locate(file).has_value(); }

Bitmap Textures::read_pixels(std::string_view file) const {
    const std::optional<Source> source = locate(file);
    return source ? load_bitmap(source->path) : Bitmap{};
}

std::shared_ptr<Texture> Textures::load(std::string_view file) { return load(file, std::nullopt); }

std::shared_ptr<Texture> Textures::load_saved(std::string_view file, Vec2 size, const StandIn& stand_in) {
    if (!is_inside(file, engine_.folders().temporary)) return load(file);
    const auto texture = load(file, Snapshot::saved_size(size, Snapshot::kMostSavedPixelsPerUnit));
    if (const auto instead = locate(stand_in.picture); instead && !texture->missing()) {
        texture->source_ = [decode = std::move(texture->source_), path = instead->path, share = stand_in.size / size] {
            Bitmap pixels = decode();
            return pixels.empty() ? centred(load_bitmap(path), share) : pixels;
        };
        texture->make_pixels_ = texture->source_;
    }
    return texture;
}

std::shared_ptr<Texture> Textures::load(std::string_view file, std::optional<BitmapSize> saved) {
    if (const auto known = resources_.find(file); known != resources_.end()) return known->second;

    const bool is_resource = Path(file).is_relative();
    const std::string name = is_resource ? std::string(file) : short_name(file, engine_.folders());
    const auto source = locate(file);
    if (!source) {
        engine_.report_missing(name);
        return std::make_shared<Texture>(name, 0, 0, 1, nullptr);
    }
    // Any other file may have come from a server: it is measured before it is decoded, and the pixels of all of
    // them together are held to a bound, so that no picture can take the game's memory or stall a frame while it is
    // decoded. None of their files is kept in memory, as what pads one may be far larger than its pixels. What the
    // game saved itself is bounded by the size it is saved at.
    const BitmapSize size = source->size;
    const std::size_t bytes = sizeof(Pixel) * size.width * size.height;
    const bool is_outside = !is_resource && !(saved && size.width <= saved->width && size.height <= saved->height);
    if (is_outside && (!within_server_limits(size) || outside_bytes() + bytes > kOutsideBytes)) {
        engine_.report_missing(name);
        return std::make_shared<Texture>(name, 0, 0, 1, nullptr);
    }
    std::function<Bitmap()> make_pixels = [path = source->path] { return load_bitmap(path); };
    // Any other file may also be rewritten or removed before it is first drawn: it is held open until then, as the
    // size that was measured or not at all, and read again from its name, as long as it is the same file. Only a
    // share of the files that the process may open are held at once; any others are read from their names when first
    // drawn too.
    if (!is_resource) {
        if (held_open() < most_held_open_) {
            held_.push_back(source->file);
        } else {
            source->file->let_go();
        }
        make_pixels = [file = source->file] { return file->decode().bitmap; };
    }
    const auto texture =
        track(std::make_shared<Texture>(name, size.width, size.height, source->pixels_per_unit, make_pixels));
    texture->source_ = make_pixels;
    if (is_resource) {
        if (const Path small = small_form(source->path); file_exists(small)) {
            texture->make_stand_in_ = [small] { return load_bitmap(small); };
        }
        texture->reload_ = std::move(make_pixels);
        resources_.emplace(name, texture);
    } else if (is_outside) {
        std::erase_if(outside_, [](const auto& entry) { return entry.expired(); });
        outside_.push_back(texture);
    }
    return texture;
}

std::size_t Textures::outside_bytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : outside_) {
        if (const auto texture = entry.lock()) bytes += texture->bytes();
    }
    return bytes;
}

std::size_t Textures::held_open() {
    std::erase_if(held_, [](const auto& entry) {
        const auto file = entry.lock();
        return !file || !file->is_held();
    });
    return held_.size();
}

void Textures::save_png_later(Owner& owner, std::function<Bitmap()> pixels, const std::string& file,
                              std::function<void(bool)> done) {
    const std::shared_future<bool> saved =
        std::async(std::launch::async, [pixels = std::move(pixels), file] { return save_png(pixels(), file); }).share();
    writing_.push_back({file, saved});
    when_ready(owner, "picture being saved", patience_, saved, std::move(done));
}

Handle Textures::check_later(Owner& owner, const std::string& file, std::function<void(const std::string&)> done) {
    return when_ready(owner, "picture being checked", patience_,
                      on_own_thread([file] { return load_server_picture(file).fault; }), std::move(done));
}

Handle Textures::read_later(Owner& owner, const Texture& texture, std::function<void(const Bitmap&)> done) {
    return when_ready(owner, "picture being read", patience_,
                      on_own_thread([source = texture.source_] { return source ? source() : Bitmap{}; }),
                      std::move(done));
}

std::shared_ptr<Texture> Textures::set_text(const std::string& text, const TextStyle& style) {
    const double scale = engine_.screen().pixels_per_unit;
    Bitmap pixels = fonts_->render(text, {.file = engine_.folders().resource / font_file(style.font),
                                          .size = static_cast<int>(std::lround(style.size * scale)),
                                          .wrap_width = static_cast<int>(style.wrap_width * scale),
                                          .align = static_cast<int>(style.align)});
    const auto [width, height] = BitmapSize{pixels.width, pixels.height};
    auto texture =
        std::make_shared<Texture>(text, width, height, scale, [pixels = std::move(pixels)] { return pixels; });
    texture->at_hand_ = true;
    return track(std::move(texture));
}

std::shared_ptr<Texture> Textures::make_target(Vec2 size) {
    const double scale = engine_.screen().pixels_per_unit;
    const auto pixels = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    return track(std::make_shared<Texture>("snapshot", pixels(size.x), pixels(size.y), scale, nullptr));
}

std::shared_ptr<Texture> Textures::track(std::shared_ptr<Texture> texture) {
    if (alive_.size() == alive_.capacity()) std::erase_if(alive_, [](const auto& entry) { return entry.expired(); });
    alive_.push_back(texture);
    ++made_;
    return texture;
}

void Textures::release_unused() {
    std::erase_if(resources_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Pictures are decoded on other threads, whose pools keep the memory of the last scene until they are trimmed.
    malloc_trim(0);
}

std::vector<std::shared_ptr<Texture>> Textures::all() const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& entry : alive_) {
        if (auto texture = entry.lock()) textures.push_back(std::move(texture));
    }
    return textures;
}

std::size_t Textures::bytes() const {
    std::size_t bytes = 0;
    for (const auto& texture : all()) bytes += texture->device_bytes();
    return bytes;
}

}  // namespace nuffo
