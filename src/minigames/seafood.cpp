/*
 * Has the player move one or two pieces of seafood from a frying pan to a plate, then decorate and
 * salt them. The pieces are dragged in station_, while a hidden dish at the same place already
 * holds a plate, a salad and a copy of each piece. A piece that reaches the plate passes its place
 * to its copy, and when pieces_left_ falls to zero, serve() swaps station_ for the dish. Sizes,
 * seats and margins come from the variant's row of kCatches.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/frying_pan.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/shaker.h"

namespace nuffo {
namespace {

constexpr Vec2 kPlatePlace{190, 220};
constexpr Vec2 kPlateSize{148, 108};
constexpr Vec2 kSaladSize{185, 118};
constexpr Rect kPlateRing = Rect::around({0, -10}, {120, 120});
constexpr Rect kPlateCore = Rect::around({0, -10}, {60, 60});

// Where a piece glides to, from the centre of the plate's zones: x is drawn from a range.
struct Seat {
    int leftmost = -5;
    int rightmost = 5;
    double y = 0;
};

constexpr Seat kLeftSeat{-10, -5};
// Both ends are equal, so this seat has a fixed x of 35.
constexpr Seat kRightSeat{35, 35};

// Without second_size the variant has a single piece, and placing it ends the dragging.
struct Catch {
    Vec2 first_size;
    std::optional<Vec2> second_size{};
    Seat first_seat{};
    double scale_in_pan = 0.9;
    double salad_y = -20;
    double salad_margin = 0;
};

constexpr Catch kCatches[] = {
    {.first_size = {83, 85}, .second_size = Vec2{73, 68}, .first_seat = kLeftSeat, .salad_margin = 11},  // prawns
    {.first_size = {115, 80}, .second_size = Vec2{93, 68}, .first_seat = kLeftSeat, .salad_margin = 2},  // fillets
    {.first_size = {165, 103}, .scale_in_pan = 0.8, .salad_margin = 25},                                 // lobster
    {.first_size = {138, 75}, .salad_margin = 15},                                                       // fish
    {.first_size = {143, 113}, .first_seat = {.y = -20}, .salad_y = -30, .salad_margin = 31},            // crab
};

// Lift the catch out of the pan onto its salad, and salt it.
class Seafood : public Minigame {
public:
    using Minigame::Minigame;

private:
    // Dresses the room, and returns the cutting board.
    Picture& add_kitchen() {
        add_scenery(wall, {{"scene/bg.png", {365, 180}, {kContentCentre.x, screen().top}, kTopLeft},
                           {"scene/bg2.png", {215, 180}, {screen().left - 50, screen().top}, kTopLeft}});
        return add_cutting_board(380);
    }

    const Catch& chosen() const { return for_variant(kCatches); }

    void add_food() override {
        // The dish stays hidden until the station's own pieces have shown where its pieces go.
        Dish& dish = new_food(kPlatePlace);
        dish.visible = false;
        dish.counts_for_top(dish.back.add_picture(picture("scene/plate.png"), kPlateSize));
        dish.counts_for_top(add_salad(dish), chosen().salad_margin);

        drop_in(add_salad(station_), {.sound = "bread_fall"});
        // serve_piece() puts its copies into food(), so the dish has to exist by now.
        serve_piece("food1.png", chosen().first_size, {-20, -25}, chosen().first_seat).set_scale(chosen().scale_in_pan);
        if (chosen().second_size) serve_piece("food2.png", *chosen().second_size, {10, -25}, kRightSeat);
    }

    Picture& add_salad(Station& plate) {
        return plate.back.add_picture(variant_picture("salat.png"), kSaladSize, {0, chosen().salad_y});
    }

    // Drops a piece into the pan, after those before it, and gives the dish a copy.
    Piece& serve_piece(std::string_view name, Vec2 size, Vec2 in_pan, Seat seat) {
        Piece& piece = station_.back.add<Piece>(
            {.picture = variant_picture(name), .size = size, .at = pan_.at + in_pan, .held_in = &station_.front});
        Picture& copy = food().counts_for_top(food().back.add_picture(variant_picture(name), size));
        // The exchange empties sizzle_ as it starts the fade, so a later grab doesn't fade the
        // same sound again.
        piece.on_grab = [this] { std::exchange(sizzle_, {}).fade_out(1000ms); };
        piece.on_release = [this, &piece, &copy, seat] { release(piece, copy, seat); };
        last_piece_ = &piece;
        // The count doubles as the place in the queue: with two pieces the drops start after one
        // and two gaps, and pieces_left_ ends at 2.
        drop_in(piece, {.delay = ++pieces_left_ * kDropInGap,
                        .sound = "meat_fall",
                        .on_land = [this, &piece] { land_in_pan(piece); },
                        .on_rest =
                            [this, &piece] {
                                piece.enable();
                                last_piece_->hint(grab_hint(chosen().scale_in_pan));
                            }});
        return piece;
    }

    void land_in_pan(Piece& piece) {
        animate(piece).to({.scale = chosen().scale_in_pan}, Hop{}.step, Ease::out_sine);
        // Each piece served overwrites last_piece_, so by the time they land it names the final
        // one, and the sizzling starts once rather than once for each piece.
        if (&piece == last_piece_) sizzle_ = play_sound("grill_noise", {.loops = kForever});
    }

    void release(Piece& piece, Picture& copy, const Seat& seat) {
        // A miss returns before the count goes down, so a piece is counted only when it is let go
        // over the ring.
        if (!piece.is_in(kPlateRing)) {
            return piece.hop_back(station_.middle, {.sound = "meat_fall", .scale_with_x = chosen().scale_in_pan});
        }
        if (piece.is_in(kPlateCore)) {
            piece.mirror_in(copy);
        } else {
            const Vec2 offset{1.0 * random().integer(seat.leftmost, seat.rightmost), seat.y};
            // The seat is an offset from the ring's centre {0, -10}: the first prawn lands at an x
            // from -10 to -5 and at y = -10, the crab at y = -30. The copy is placed on arrival,
            // as the piece is still moving until then.
            piece.glide_to(kPlateRing.centre() + offset, {.sound = "food_fall"},
                           [&piece, &copy] { piece.mirror_in(copy); });
        }
        // Counts at the release, not on arrival, so the last piece may still be gliding when
        // serve() starts. That piece brings the stars instead of the money.
        if (--pieces_left_ == 0) return serve();
        start_money_particles(front, kPlatePlace);
    }

    void serve() {
        start_star_particles(front, kPlatePlace);
        // The wait gives a gliding last piece time to arrive and place its copy before the dish
        // replaces the station. Both stand at kPlatePlace, so the plate doesn't jump.
        after(1000ms, [this] {
            station_.visible = false;
            food().visible = true;
            show_decor_options();
        });
    }

    void make_room_for_bell() override {
        // The list's type is spelled out because the two pointers differ in type, and a bare
        // braced list would need a single one.
        for (Node* thing : std::initializer_list<Node*>{&station_, &cutting_board_}) {
            animate(*thing).to({.x = screen().right + 500}, 200ms, Ease::in_sine);
        }
    }

    void drop_sprinkles() override {
        drop_shakers(*this, {{.start = {68.9, 147.8},
                              .picture = picture("preparation/salt_shaker1.png"),
                              .tilted_picture = picture("preparation/salt_shaker2.png"),
                              .size = {58, 88},
                              .tilt_angle = -130,
                              .emitter_offset = {-25, 20},
                              .emitter_direction = -150,
                              .emission_rate = 15,
                              .sprinkles = sprinkle({.pictures = {picture("preparation/salt_particle.png")},
                                                     .size = {8, 8},
                                                     .life = 500ms,
                                                     .speed = 40,
                                                     .rotation = 150,
                                                     .alpha = 0.5,
                                                     .grow = 2,
                                                     .scale_max = 0.5,
                                                     .radius = 13}),
                              .stamp = {.size = {4, 4}, .alpha = 0.5},
                              .snap_border = {-65, -25, 65, 58},
                              .noise = {.sounds = {"candy_shake_1"}}}});
    }

    Picture& cutting_board_ = add_kitchen();
    Station& station_ = back.add<Station>(kPlatePlace);
    Picture& plate_ = station_.back.add_picture(picture("scene/plate.png"), kPlateSize);
    // Built from station_ and cutting_board_, so it has to be declared after both. serve_piece()
    // sets the pieces relative to its place.
    FryingPan pan_{station_, cutting_board_, picture("scene/")};
    Piece* last_piece_ = nullptr;
    int pieces_left_ = 0;
    Sound sizzle_;
};

}  // namespace

Minigame& new_seafood(Group& parent, const FrameSettings& frame) { return parent.add<Seafood>(frame); }

}  // namespace nuffo
