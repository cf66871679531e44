#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.h"
#include "platform/bitmap.h"

namespace nuffo {

// A group that is drawn once into a picture of its own, centred on its origin, and from then on shown as that
// picture. A child that joins is drawn over what is there; when one leaves, all are drawn again. Changes to
// the children themselves show only after `redraw`. Children take no touches.
class Snapshot : public Group {
public:
    Snapshot(Group& parent, Vec2 size, Vec2 at = {});

    // A saved picture has the screen's resolution, but no more pixels a unit than a screen 720 pixels high, for which
    // the game's "-hd" art is made: the art around it has no more detail, so what is saved does not grow with the
    // screen.
    static constexpr double kMostSavedPixelsPerUnit = 2.25;
    // The pixels of the file that a snapshot of `size` is saved as, on a screen of that resolution.
    static BitmapSize saved_size(Vec2 size, double pixels_per_unit);

    void redraw() { drawn_.reset(); }
    // Writes the picture as a straight-alpha PNG; false when that fails.
    bool save(const std::string& file);
    // The same, with the picture taken now and written on another thread; see `Textures::save_png_later`.
    void save_later(const std::string& file, std::function<void(bool)> done);

    Rect extent() const override { return Rect::around({}, size_); }

private:
    friend class Renderer;

    void on_order_changed() override { redraw(); }
    // The picture as it is drawn now, and what makes the file's pixels of it, on any thread.
    std::function<Bitmap()> take_picture();

    Vec2 size_;

    std::shared_ptr<Texture> texture_;
    mutable std::optional<std::size_t> drawn_;  // how many of the children the texture shows; none: start afresh
};

}  // namespace nuffo
