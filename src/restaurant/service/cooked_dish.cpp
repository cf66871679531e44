#include "restaurant/service/cooked_dish.h"

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "platform/files.h"

namespace nuffo {
namespace {

constexpr Vec2 kDecoratedSize{250, 250};
constexpr Vec2 kPlainSize{96, 125};
constexpr double kPlainScale = 0.4;

// From the centre of the picture.
constexpr Vec2 kSamplePoints[] = {{-9, 1}, {3, 13}, {15, 25}, {27, 37}};
constexpr Color kBreadCrumb = Color::hex(0xf9c069);

std::string decorated_file(Engine& engine, CharacterId guest) {
    return engine.folders().temporary / guest.dish_picture();
}

bool was_decorated(Engine& engine, CharacterId guest) {
    return engine.textures().exists(decorated_file(engine, guest));
}

std::shared_ptr<Texture> picture_of(Engine& engine, CharacterId guest, OrderId order) {
    return was_decorated(engine, guest) ? engine.textures().load_saved(decorated_file(engine, guest), kDecoratedSize)
                                        : engine.textures().load(order.picture());
}

}  // namespace

CookedDish::CookedDish(Group& parent, CharacterId guest, OrderId order, Vec2 at)
    : Picture(parent, picture_of(parent.engine(), guest, order),
              was_decorated(parent.engine(), guest) ? kDecoratedSize : kPlainSize, at) {
    set_scale(is_decorated() ? kServedScale : kPlainScale);
}

bool CookedDish::is_decorated() const { return size == kDecoratedSize; }

std::vector<Color> CookedDish::sample_colors() const {
    const Bitmap pixels = engine().textures().read_pixels(file());
    std::vector<Color> colors;
    for (const Vec2 point : kSamplePoints) {
        const Vec2 share = kCentre + point / size;
        const Pixel pixel = pixels.empty() ? Pixel{}
                                           : pixels.at(static_cast<int>(share.x * pixels.width),
                                                       static_cast<int>(share.y * pixels.height));
        colors.push_back(pixel.a == 255 ? Color{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0} : kBreadCrumb);
    }
    return colors;
}

}  // namespace nuffo
