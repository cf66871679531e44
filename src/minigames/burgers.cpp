/*
 * Builds a burger from layers on a station whose origin is the burger's own place, so a piece that
 * glides to {} is stacked correctly. add_food creates the layers and drops them in one after
 * another, release_patty and release_top judge where the player lets go, and seat_patty and
 * seat_top finish the move. patty_placed_ links the two halves, as the top is refused until it is
 * set. Meanwhile a complete burger waits hidden in the dish and takes the station's place at the
 * end.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/frying_pan.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"

namespace nuffo {
namespace {

constexpr Vec2 kBurgerPlace{219, 192.5};
// Every layer's picture is as large as the whole burger, so stacked on one point they fit.
constexpr Vec2 kLayerSize{120, 155};
// One entry per variant, picked by for_variant and handed to counts_for_top with the top bun's
// picture.
constexpr double kTopMargins[] = {28, 3, 22, 22, 26};
constexpr Rect kPlateZone = Rect::around({0, -50}, {150, 260});

// Take the patty from the pan to the bun, and put the top on.
class Burgers : public Minigame {
public:
    using Minigame::Minigame;

private:
    // Dresses the room, and returns the cutting board.
    Picture& add_kitchen() {
        add_scenery(wall, {{"scene/poster.png", {205, 145}, {322, screen().top}, kTopCentre},
                           {"scene/shelf_glove.png", {75, 95}, {-60, 130}},
                           {"scene/shelf_cloth.png", {75, 95}, {-8, 130}}});
        add_wall_shelf({{"scene/shelf_salat_bowl.png", {100, 80}, {22, -42}}}, {-32, 91});
        add_scenery(back, {{"scene/sauces.png", {115, 175}, {506, table_top() - 58}},
                           {"scene/salami.png", {140, 95}, {440, 302}}});
        return add_cutting_board(380);
    }

    void add_food() override {
        add_finished_burger();
        Picture& bottom = station_.back.add_picture(variant_picture("burger_bottom.png"), kLayerSize);
        patty_ = &add_piece("burger_meat.png", pan_.at + Vec2{-20, -20}, &Burgers::release_patty);
        top_ = &add_piece("burger_top.png", {-166.4, 22.96}, &Burgers::release_top);
        steam(engine(), 15, &front).place(*patty_, {}).start();

        drop_in(bottom, {.sound = "bread_fall"});
        drop_in(*patty_,
                {.delay = kDropInGap, .sound = "meat_fall", .on_land = [this] { sizzle_ = start_frying(*this); }});
        // Touch is granted from the last of the three drops, the one delayed by two gaps. The top
        // is merely enabled, since the hint for it comes from seat_patty.
        drop_in(*top_, {.delay = 2 * kDropInGap, .sound = "bread_fall", .on_rest = [this] {
                            patty_->offer();
                            top_->enable();
                        }});
    }

    // It stays hidden until the station's own pieces have been stacked.
    void add_finished_burger() {
        Dish& burger = new_food(kBurgerPlace);
        burger.visible = false;
        // Added from the bottom up, with the pictures, size and place of the station's layers, so
        // the later swap changes nothing on screen.
        burger.back.add_picture(picture("preparation/burger_plate.png"), kLayerSize);
        burger.back.add_picture(variant_picture("burger_bottom.png"), kLayerSize);
        burger.back.add_picture(variant_picture("burger_meat.png"), kLayerSize);
        burger.counts_for_top(burger.back.add_picture(variant_picture("burger_top.png"), kLayerSize),
                              for_variant(kTopMargins));
    }

    Piece& add_piece(std::string_view name, Vec2 at, void (Burgers::*on_release)()) {
        Piece& piece = station_.back.add<Piece>(
            {.picture = variant_picture(name), .size = kLayerSize, .at = at, .held_in = &station_.front});
        piece.on_release = std::bind_front(on_release, this);
        return piece;
    }

    void release_patty() {
        if (!patty_->is_in(kPlateZone)) return patty_->hop_back(station_.middle, {.sound = "meat_fall"});
        // Set on release and not on landing, so a top let go while the patty still glides is
        // accepted.
        patty_placed_ = true;
        patty_->glide_to({}, {.sound = "bread_fall"}, [this] { seat_patty(); });
    }

    void seat_patty() {
        station_.back.insert(*patty_);
        for (Picture* tool : {&pan_.back, &pan_.front, &cutting_board_}) {
            animate(*tool).to({.x = screen().right + 500}, 200ms, Ease::in_sine);
        }
        start_money_particles(front, kBurgerPlace);
        sizzle_.fade_out(2000ms);
        top_->hint();
    }

    void release_top() {
        if (patty_placed_ && top_->is_in(kPlateZone)) {
            top_->glide_to({}, {.sound = "bread_fall"}, [this] { seat_top(); });
        } else {
            top_->fly_back({.sound = "bread_fall"}, [this] { station_.middle.insert(*top_); });
        }
    }

    void seat_top() {
        station_.back.insert(*top_);
        engine().particles().stop(kSteamEmitter);
        // The paper is not part of the finished dish, so it has to leave before the swap, or it
        // would vanish abruptly. Hiding the station and showing the dish in one callback leaves no
        // frame without a burger.
        animate(paper_).to({.x = screen().left - 500}, 200ms, Ease::in_sine).then([this] {
            station_.visible = false;
            food().visible = true;
            finish_dish();
        });
    }

    // Order matters here: members are initialised from top to bottom, add_kitchen fills the back
    // layer before the station joins it, and pan_ needs both station_ and cutting_board_ to exist.
    Picture& cutting_board_ = add_kitchen();
    Station& station_ = back.add<Station>(kBurgerPlace);
    Picture& plate_ = station_.back.add_picture(picture("preparation/burger_plate.png"), kLayerSize);
    Picture& paper_ = station_.back.add_picture(picture("preparation/paper.png"), {220, 140}, {-168, 33});
    FryingPan pan_{station_, cutting_board_, picture("preparation/")};
    Piece* patty_ = nullptr;
    Piece* top_ = nullptr;
    Sound sizzle_;
    bool patty_placed_ = false;
};

}  // namespace

Minigame& new_burgers(Group& parent, const FrameSettings& frame) { return parent.add<Burgers>(frame); }

}  // namespace nuffo
