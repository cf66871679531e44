#include "restaurant/service/cooked_dish.h"

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "platform/files.h"

namespace nuffo {
namespace {

constexpr Vec2 kDecoratedSize{250, 250};
constexpr Vec2 kPlainSize{96, 125};
constexpr double kPlainScale = 0.4;

// The crumbs take their colours from four points of a copy of the dish, drawn at its own size when plain and at 0.9
// of it when decorated; they are given from the copy's middle.
constexpr Vec2 kSamplePoints[] = {{-9, 1}, {3, 13}, {15, 25}, {27, 37}};
constexpr double kDecoratedSampleScale = 0.9;
constexpr Color kBreadCrumb = Color::hex(0xf9c069);

}  // namespace

// The picture that the player decorated, unless it is not there or is refused: then the plain one of the food. One
// whose pixels turn out not to decode shows the plain picture within it, as a plain dish would stand.
CookedDish::Look CookedDish::look_of(Engine& engine, CharacterId guest, OrderId order) {
    const std::string file = engine.folders().temporary / guest.dish_picture();
    if (engine.textures().exists(file)) {
        const Textures::StandIn plain{order.picture(), kPlainSize * kPlainScale / CookedDish::kServedScale};
        auto decorated = engine.textures().load_saved(file, kDecoratedSize, plain);
        if (!decorated->missing()) return {std::move(decorated), true};
    }
    return {engine.textures().load(order.picture()), false};
}

CookedDish::CookedDish(Group& parent, CharacterId guest, OrderId order, Vec2 at)
    : CookedDish(parent, look_of(parent.engine(), guest, order), at) {}

CookedDish::CookedDish(Group& parent, Look look, Vec2 at)
    : Picture(parent, look.picture, look.decorated ? kDecoratedSize : kPlainSize, at),
      picture_(std::move(look.picture)) {
    set_scale(is_decorated() ? kServedScale : kPlainScale);
}

bool CookedDish::is_decorated() const { return size == kDecoratedSize; }

void CookedDish::take_colors() {
    engine().textures().read_later(*this, *picture_, [this](const Bitmap& pixels) {
        const double scale = is_decorated() ? kDecoratedSampleScale : 1;
        colors_.clear();
        for (const Vec2 point : kSamplePoints) {
            const Vec2 share = kCentre + point / (size * scale);
            const Pixel pixel = pixels.empty() ? Pixel{}
                                               : pixels.at(static_cast<int>(share.x * pixels.width),
                                                           static_cast<int>(share.y * pixels.height));
            colors_.push_back(pixel.a == 255 ? Color{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0} : kBreadCrumb);
        }
    });
}

}  // namespace nuffo
