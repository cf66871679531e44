/*
 * Serves a slice of cake in steps that unlock one another: letting go of the cover enables the
 * slice, placing the slice drops two decorations, and placing both of these calls serve. The
 * player moves pieces on the station, while the hidden dish holds a copy of the slice and of both
 * decorations. Station and dish share kPlatePlace as their origin, so mirror_in can match a copy
 * to its piece without any conversion. Later make_room_for_bell clears away the stand and the rest
 * of the cake, and drop_sprinkles supplies the cream.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/shaker.h"

namespace nuffo {
namespace {

constexpr Vec2 kPlatePlace{180, 220};
constexpr Vec2 kStandPlace{359, 173};
// The middle of the whole cake, seen from the plate like everything on the station.
constexpr Vec2 kCake = kStandPlace - kPlatePlace - Vec2{0, 40};
// With kCake at {179, -87} this is 387. Both cake halves and the slice use it with the same delay,
// so they come down as one cake.
constexpr double kCakeFall = 300 - kCake.y;

constexpr Vec2 kPlateSize{158, 115};
constexpr Vec2 kCakeSize{200, 175};
constexpr Vec2 kSliceSize{105, 110};

constexpr Rect kSliceRing = Rect::around({0, -30}, {120, 120});
constexpr Rect kSliceCore = Rect::around({0, -30}, {60, 60});
constexpr Rect kDecorationZone = Rect::around({0, -30}, {120, 140});

struct DecorationSizes {
    Vec2 first;
    Vec2 second;
};

constexpr DecorationSizes kDecorationSizes[] = {
    {{63, 48}, {38, 25}},  // strawberry
    {{40, 40}, {28, 28}},  // blueberry
    {{45, 50}, {33, 28}},  // cherry
    {{60, 38}, {60, 38}},  // lemon
    {{55, 60}, {45, 48}},  // chocolate
};

// Lift the cover, put a slice on the plate, garnish it, and pipe cream over it.
class Cakes : public Minigame {
public:
    using Minigame::Minigame;

private:
    // A function and not a constant, because the height depends on the screen's bottom edge. The
    // result is in the back layer's coordinates, so code that places pieces on the station
    // subtracts kPlatePlace.
    Vec2 small_plate() const { return {60, screen().bottom - 45}; }

    // Dresses the room, and returns the station.
    Station& add_kitchen() {
        add_scenery(wall, {"scene/diploma.png", {110, 128}, {kContentCentre.x - 200, screen().top + 20}, kTopCentre});
        const Vec2 cloth{kContentCentre.x - 330, table_top() - 10};
        add_scenery(back, {{"scene/table.png", {706, 208}, cloth, kTopLeft},
                           {"scene/cookies.png", {103, 150}, cloth + Vec2{40, 0}},
                           {"scene/plate2.png", {93, 73}, small_plate()},
                           {"scene/tool.png", {150, 55}, {450, 311}}});
        stand_ = &add_scenery(back, {"scene/base.png", {218, 145}, kStandPlace});
        return back.add<Station>(kPlatePlace);
    }

    void add_food() override {
        // The dish stays hidden until the station's own pieces have shown where its pieces go.
        Dish& dish = new_food(kPlatePlace);
        dish.visible = false;
        dish.counts_for_top(dish.back.add_picture(picture("scene/plate1.png"), kPlateSize));
        drop_cake();
        drop_cover();
    }

    Piece& add_piece(Group& layer, std::string file, Vec2 size, Vec2 at) {
        return layer.add<Piece>({.picture = std::move(file), .size = size, .at = at, .held_in = &station_.front});
    }

    // Adds the piece's picture to the dish, where it stays unseen until the dish is shown. Copies
    // stack in the order of the calls: slice, first decoration, second decoration.
    Picture& add_copy(Piece& piece) {
        return food().counts_for_top(food().back.add_picture(piece.picture().file(), piece.picture().size));
    }

    void drop_cake() {
        Picture& far_side = station_.back.add_picture(variant_picture("cake_bg.png"), kCakeSize, kCake + Vec2{0, 1});
        // A group between the two halves keeps the slice behind the near side and in front of the
        // far one, also when hop_back returns it there.
        Group& gap = station_.back.add_group();
        Picture& near_side = station_.back.add_picture(variant_picture("cake_fg.png"), kCakeSize, kCake);
        slice_ = &add_piece(gap, variant_picture("cake_slice.png"), kSliceSize, kCake + Vec2{-51.125, 22.625});
        slice_->leap.sound = "bread_fall";
        // The initialiser in the capture runs once, when the handler is set, so there is one copy
        // however often the slice is released.
        slice_->on_release = [this, &gap, &copy = add_copy(*slice_)] {
            slice_->is_in(kSliceRing) ? place_slice(copy) : slice_->hop_back(gap, {});
        };

        drop_in(far_side, {.above = kCakeFall, .delay = kDropInGap, .sound = "cake_fall"});
        drop_in(*slice_, {.above = kCakeFall, .delay = kDropInGap});
        drop_in(near_side, {.above = kCakeFall, .delay = kDropInGap});
    }

    void drop_cover() {
        cover_ = &add_piece(station_.back, picture("preparation/cover.png"), {218, 195}, kCake);
        cover_->on_grab = [this] { play_sound("cake_open"); };
        // Any release counts, wherever the cover is, and the slice can be taken while the cover is
        // still sliding away.
        cover_->on_release = [this] {
            animate(*cover_).to({.x = screen().right + 400}, 400ms, Ease::out_sine);
            slice_->enable();
        };
        drop_in(*cover_, {.above = kCakeFall,
                          .delay = 600ms,
                          .time = 1000ms,
                          .ease = Ease::out_bounce,
                          .hop = {},
                          .on_land = [this] { cover_->offer(); }});
        // The bouncing fall runs from 600 to 1600 ms and touches down before its end, so the sound
        // has a timer of its own, 200 ms into the fall.
        after(800ms, [this] { play_sound("cake_cover_fall"); });
    }

    void place_slice(Picture& copy) {
        if (slice_->is_in(kSliceCore)) {
            slice_->mirror_in(copy);
        } else {
            const Vec2 seat = kSliceRing.centre() + Vec2{1.0 * random().integer(-5, 5), 0};
            // The copy is matched after the glide, since it has to take the slice's final place
            // and not the point where the player let go.
            slice_->glide_to(seat, {.sound = "food_fall"}, [this, &copy] { slice_->mirror_in(copy); });
        }
        // The slice earns a double burst.
        start_money_particles(front, kPlatePlace);
        start_money_particles(front, kPlatePlace);
        drop_decor();
    }

    void drop_decor() {
        const DecorationSizes& sizes = for_variant(kDecorationSizes);
        Piece& first = add_decoration("decoration1.png", sizes.first, {-15, -10});
        Piece& second = add_decoration("decoration2.png", sizes.second, {15, -10});
        // Both pieces exist by now, so the counter stands at 2 before either can be placed, and
        // they may be placed in either order.
        drop_in(first, {.sound = "bread_fall", .on_rest = [&first] { first.enable(); }});
        drop_in(second, {.delay = kDropInGap, .sound = "bread_fall", .on_rest = [&second] { second.offer(); }});
    }

    Piece& add_decoration(std::string_view name, Vec2 size, Vec2 on_small_plate) {
        // For the first decoration x becomes 60 - 15 - 180 = -135, seen from the station.
        Piece& decoration =
            add_piece(station_.back, variant_picture(name), size, small_plate() + on_small_plate - kPlatePlace);
        decoration.leap = {.height = 5, .sway = 0, .sound = "bread_fall"};
        decoration.on_release = [this, &decoration, &copy = add_copy(decoration)] {
            if (!decoration.is_in(kDecorationZone)) return decoration.hop_back(station_.front, {});
            decoration.mirror_in(copy);
            start_money_particles(front, kPlatePlace);
            if (--decorations_left_ == 0) serve();
        };
        ++decorations_left_;
        return decoration;
    }

    void serve() {
        start_star_particles(front, kPlatePlace);
        after(500ms, [this] {
            // The station itself stays visible, because the rest of the cake stands in it until
            // make_room_for_bell.
            slice_->visible = cover_->visible = plate_.visible = false;
            food().visible = true;
            show_decor_options();
        });
    }

    // Raised for the decoration shelf, the whole cake would reach above the screen, and the bell would stand on
    // its stand: it leaves with what is left of it.
    void make_room_for_bell() override {
        // The list's type is spelled out because a Picture pointer and a Station pointer give the
        // loop no common type to deduce.
        for (Node* thing : std::initializer_list<Node*>{stand_, &station_}) {
            animate(*thing).to({.x = screen().right + 500}, 200ms, Ease::in_sine);
        }
    }

    void drop_sprinkles() override {
        constexpr Vec2 kBlobSize{35, 33};
        drop_shakers(*this, {{.start = {64, 77.8},
                              .picture = picture("preparation/cream.png"),
                              .size = {60, 123},
                              .tilt_angle = -130,
                              .emitter_offset = {-40, 35},
                              .emitter_direction = -140,
                              .emission_rate = 18,
                              .sprinkles = sprinkle({.pictures = {picture("preparation/cream_particle.png")},
                                                     .size = kBlobSize,
                                                     .life = 200ms,
                                                     .speed = 60,
                                                     .rotation = 165,
                                                     .grow = 6,
                                                     .radius = 5}),
                              .stamp = {.size = kBlobSize, .rotation = 20},
                              .snap_border = {-65, -80, 65, 58},
                              .noise = {.sounds = {"creme_pour"}, .waits_for_tilt = true}}});
    }

    // Has to stay above station_: add_kitchen, which runs in that member's initialiser, sets
    // stand_, and a later nullptr initialiser would wipe it out.
    Picture* stand_ = nullptr;
    Station& station_ = add_kitchen();
    Picture& plate_ = station_.back.add_picture(picture("scene/plate1.png"), kPlateSize);
    Piece* slice_ = nullptr;
    Piece* cover_ = nullptr;
    int decorations_left_ = 0;
};

}  // namespace

Minigame& new_cakes(Group& parent, const FrameSettings& frame) { return parent.add<Cakes>(frame); }

}  // namespace nuffo
