#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/geometry.h"
#include "engine/display/text.h"
#include "platform/bitmap.h"

namespace nuffo {

class Engine;
class Fonts;
class GpuTexture;
class Owner;

// A picture that can be drawn. Its size is known at once; its pixels are made when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // An empty `make_pixels` gives a texture for the renderer to draw into.
    Texture(std::string name, int width, int height, double pixels_per_unit, std::function<Bitmap()> make_pixels);
    ~Texture();

    const std::string name;
    const int width;  // in pixels; 0 for a missing picture
    const int height;
    const double pixels_per_unit;

    // In content units.
    Vec2 size() const { return Vec2{1.0 * width, 1.0 * height} / pixels_per_unit; }
    bool missing() const { return width == 0; }
    // Many things of a scene draw from it, as every guest from the sheet of animals: it stays on the device while
    // anything in the scene draws from it, however far from the view, lest it be read again, slowly, each time one of
    // them comes near.
    void keep_while_drawn() { kept_while_drawn_ = true; }

private:
    friend class Renderer;
    friend class Textures;

    // What it takes on the graphics device, its halvings included.
    std::size_t device_bytes() const;
    // What its pixels take, once read.
    std::size_t bytes() const { return sizeof(Pixel) * width * height; }

    std::function<Bitmap()> make_pixels_;
    // What makes the pixels of a picture file, as they are drawn, on any thread; empty for any other texture.
    std::function<Bitmap()> source_;
    std::unique_ptr<GpuTexture> gpu_;
    // What brings the pixels of a picture file back after they have left the device; empty for any other.
    std::function<Bitmap()> reload_;
    // A small copy, of about an eighth of its side, that stays on the device and is drawn in its place while it is
    // being read; and what reads the copy from a file of its own, when the picture has one.
    std::unique_ptr<GpuTexture> stand_in_;
    std::function<Bitmap()> make_stand_in_;
    bool stand_in_asked_ = false;
    int known_since_ = -1;  // the frame in which the renderer first found it
    // Its pixels are at hand, as a text's are, and are sent in the frame that first needs them.
    bool at_hand_ = false;
    // When the renderer last found it near the view (a frame), and far from it (a look).
    int near_in_frame_ = 0;
    int far_in_sweep_ = 0;
    double distance_ = 0;  // from the view, when it was last near: the nearest are read ahead first
    bool smoothed_ = false;
    bool kept_while_drawn_ = false;
};

// Finds pictures and sets texts. Resources are shared, and kept until the scene after their last use is up.
class Textures {
public:
    // `patience` is the real time that a picture being saved gets, from its start, before the ticks go on
    // without it, for a clock that runs faster than the world.
    Textures(Engine& engine, std::chrono::milliseconds patience);
    ~Textures();
    // For a clock that keeps to the world's, as a window's does, pass nothing.
    void set_patience(std::chrono::milliseconds patience) { patience_ = patience; }

    // Never null: a file that is not there is journalled, and gives a texture that draws nothing. The "-hd"
    // form is preferred when the screen asks for it, and every resource is served from a ".png" under "images/".
    // A file outside the resources that is larger than a server's picture may be, or that would take the pictures
    // from outside past their bound, is refused as if it were not there.
    std::shared_ptr<Texture> load(std::string_view file);
    // What a saved picture shows in its place when its pixels do not decode: a picture of the resources, in the
    // middle of the saved one, at a size in the units of the snapshot that was saved.
    struct StandIn {
        std::string picture;
        Vec2 size;
    };
    // The same for a picture that the game saved itself into its temporary folder, from a snapshot of `size`: while
    // it is no larger than such a snapshot is saved on any screen, it is held to no bound of pictures from outside.
    // A larger one is not what the game wrote, and is held to them as any other. Its header is read now and its
    // pixels where it is first drawn, so a file that was cut short or damaged after its header shows `stand_in`.
    std::shared_ptr<Texture> load_saved(std::string_view file, Vec2 size, const StandIn& stand_in);
    // Whether `load` would find it.
    bool exists(std::string_view file) const;
    // The pixels of the picture that `load` would find; empty when there is none.
    Bitmap read_pixels(std::string_view file) const;
    // The pixels of a picture file as `texture` draws them, made on another thread and handed to `done` on a later
    // tick through its owner; empty for any other texture. An owner that ends meanwhile does not wait for them.
    Handle read_later(Owner& owner, const Texture& texture, std::function<void(const Bitmap&)> done);
    std::shared_ptr<Texture> set_text(const std::string& text, const TextStyle& style);
    // A texture for the renderer to draw into, at the screen's resolution.
    std::shared_ptr<Texture> make_target(Vec2 size);
    // Makes the pixels and writes them as a PNG, both on another thread. Until that is done, whatever reads the file
    // here waits for it, so that nothing sees it half written. `done` hears, on a later tick and through its owner,
    // whether it was written.
    void save_png_later(Owner& owner, std::function<Bitmap()> pixels, const std::string& file,
                        std::function<void(bool)> done);
    // Reads a picture that came from a server on another thread, as `load` would draw it, and tells `done`, on a
    // later tick and through its owner, why it cannot be drawn: an empty text when it can.
    Handle check_later(Owner& owner, const std::string& file, std::function<void(const std::string&)> done);

    void release_unused();
    // Every texture that is alive.
    std::vector<std::shared_ptr<Texture>> all() const;
    // What the textures take on the graphics device, the halvings of smoothed ones included.
    std::size_t bytes() const;
    // How many textures have been made so far.
    std::size_t made() const { return made_; }

private:
    struct Source;

    struct Writing {
        std::string file;
        std::shared_future<bool> saved;
    };

    // What the pictures from outside the game's resources may hold together.
    static constexpr std::size_t kOutsideBytes = std::size_t{64} << 20;

    // `saved` is the largest that the file is when the game wrote it; nothing for any other file.
    std::shared_ptr<Texture> load(std::string_view file, std::optional<BitmapSize> saved);
    std::optional<Source> locate(std::string_view file) const;
    std::size_t outside_bytes() const;
    std::size_t held_open();
    std::shared_ptr<Texture> track(std::shared_ptr<Texture> texture);

    Engine& engine_;
    std::chrono::milliseconds patience_;
    std::unique_ptr<Fonts> fonts_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> resources_;
    std::vector<std::weak_ptr<Texture>> alive_;
    std::size_t made_ = 0;
    std::vector<std::weak_ptr<Texture>> outside_;
    // The files of pictures that are held open until they are first drawn, and how many may be at once.
    std::vector<std::weak_ptr<PictureOnDisk>> held_;
    std::size_t most_held_open_;
    mutable std::vector<Writing> writing_;
};

}  // namespace nuffo
