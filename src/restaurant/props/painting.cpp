#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

struct Artwork {
    std::string_view picture;
    std::string_view at_christmas;
    Vec2 size;
    double widest_tilt;  // to either side
};
constexpr Artwork kArtworks[] = {
    {"images/main_scene/picture_1.png", {}, {95, 110}, 180},
    {"images/main_scene/picture_2.png", "images/main_scene/christmas/picture_christmas.png", {195, 110}, 12},
    {"images/main_scene/picture_3.png", {}, {85, 110}, 180},
};

// In the vertical interface a painting keeps clear of the banner.
constexpr double kBelowScreenTop = 55;
constexpr double kCompactHeight = 90;

// A framed picture that hangs from the prop's origin. A finger turns it about its nail, and it swings upright again.
class Painting : public Prop {
public:
    Painting(Group& parent, const Site& site, const Artwork& artwork) : Prop(parent, site.at), artwork_(artwork) {
        const bool festive = settings().christmas && !artwork.at_christmas.empty();
        back.add_picture(festive ? artwork.at_christmas : artwork.picture, artwork.size, {}, kTopCentre);
        // By the first tick the world has been placed on the screen, and the painting is placed before it is seen.
        if (settings().is_vertical_ui()) {
            placing_ = each_tick("painting clear of the banner", [this] {
                placing_.cancel();
                correct_for_banner();
            });
        }
        if (!site.no_touch) on_touch([this](const Touch& event) { touch(event); });
    }

private:
    void correct_for_banner() {
        position.y = parent()->from_screen({0, screen().top + kBelowScreenTop}).y;
        set_scale(kCompactHeight / artwork_.size.y);
    }

    void touch(const Touch& touch) {
        const double angle = angle_of(parent()->from_screen(touch.position) - position);
        if (touch.began()) {
            cancel_transition("slide_back");
            take_focus();
        } else if (has_focus()) {
            touch.moved() ? turn_by(angle - prev_angle_) : let_go();
        }
        prev_angle_ = angle;
    }

    void turn_by(double angle) {
        rotation = std::clamp(std::remainder(rotation + angle, 360), -artwork_.widest_tilt, artwork_.widest_tilt);
        if (!std::exchange(moved_, true)) play_sound("picture_move");
    }

    void let_go() {
        release_focus();
        if (std::exchange(moved_, false)) play_sound("picture_release");
        animate("slide_back").to({.rotation = 0}, 2500ms, Ease::out_elastic);
    }

    const Artwork& artwork_;
    Handle placing_;
    double prev_angle_ = 0;
    bool moved_ = false;
};

}  // namespace

Node& new_painting(const Site& site, PaintingKind kind) {
    return site.group.add<Painting>(site, kArtworks[static_cast<int>(kind)]);
}

}  // namespace nuffo
