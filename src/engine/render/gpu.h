#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/coverage.h"

namespace nuffo {

struct EffectProgram;

inline constexpr int kMostMasks = 3;

// Textures may end while another drawing context is current, so their names wait here for their own.
using TextureBin = std::vector<unsigned>;

// A picture made ready for the device, on any thread: premultiplied, and with its coverage known.
struct PreparedPicture {
    // `halve` adds the copies that a smoothed drawing reads, and `copy_small` the small copy that is drawn in the
    // picture's place while it is away from the device.
    explicit PreparedPicture(Bitmap picture, bool halve = false, bool copy_small = false);

    Bitmap pixels;
    std::vector<Bitmap> halvings;
    Coverage coverage;
    Bitmap small_copy{};
};

// A premultiplied picture halved again and again, down to a single pixel: what a picture drawn far below its size
// is smoothed from. Made here, since the device stalls on every picture that it has to halve itself.
std::vector<Bitmap> halvings_of(const Bitmap& picture);
// A premultiplied picture at an eighth of its side, each pixel the mean of those it stands for.
Bitmap small_copy_of(const Bitmap& picture);

// A texture on the graphics device, with premultiplied alpha.
class GpuTexture {
public:
    GpuTexture(PreparedPicture picture, std::shared_ptr<TextureBin> bin);
    // One to draw into.
    GpuTexture(int width, int height, std::shared_ptr<TextureBin> bin);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    // Smoothing needs the halvings; without them the texture is drawn plainly.
    void bind(int unit, bool repeats = false, bool smooth = false);
    bool has_halvings() const { return has_halvings_; }
    void add_halvings(const std::vector<Bitmap>& halvings);
    // Copies rows of a premultiplied picture of the texture's size.
    void fill_rows(const Bitmap& pixels, int first, int count);
    unsigned name() const { return name_; }

    const int width;
    const int height;
    Coverage coverage;

private:
    void create(const Pixel* pixels);

    unsigned name_ = 0;
    std::shared_ptr<TextureBin> bin_;
    bool repeats_ = false;
    bool smooth_ = false;
    bool has_halvings_ = false;
};

// A linked shader program, with the places of its uniforms.
struct GpuProgram {
    enum Attribute { kPosition, kUv, kColor };
    enum Unit { kPicture, kSecondPicture, kFirstMask };

    unsigned name;
    int view;
    int params;
    int time;
    int texel;
    int masks;
};

// Builds one program for each effect and number of masks, when it is first needed.
class GpuPrograms {
public:
    // `effect` may be null. An effect that does not compile throws once, and then draws plainly.
    const GpuProgram& get(const EffectProgram* effect, int mask_count);

private:
    std::map<std::pair<const EffectProgram*, int>, GpuProgram> programs_;
};

}  // namespace nuffo
