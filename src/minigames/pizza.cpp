/*
 * Moves a pizza from the cutting board into the oven and on to a plate. Two pieces share the work:
 * raw_ is dragged in, then start_bake() lays baked_ over it and fades from one to the other. From
 * then on baked_ is the piece that steams, burns and is dragged, and its release either finishes
 * the dish or sends it back. The oven's zone and the bake spot are kept in the dish's coordinates,
 * like the pieces.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/burn.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"

namespace nuffo {
namespace {

constexpr Vec2 kPizzaSize{140, 120};
constexpr double kTopMargins[] = {0, 4, 19, 15, 15};
constexpr double kScaleInOven = 0.5;
constexpr Rect kPlateRing = Rect::around({}, {200, 200});
constexpr Rect kPlateCore = Rect::around({}, {50, 50});

// Push the pizza into the wood-fired oven, and get it out onto the plate before it burns.
class Pizza : public Minigame {
public:
    Pizza(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        dish_.counts_for_top(dish_.back.add_picture(picture("preparation/plate.png"), kPizzaSize), 19);
    }

private:
    // Lights the fire, which shows through a hole in the wall, and returns its picture.
    Picture& add_fireplace() {
        const Vec2 centre{kContentCentre.x + 130, screen().top + 62};
        Picture& fire = add_scenery(behind_wall, {"scene/bg_fire.png", {195, 115}, centre});

        Shape& flame = behind_wall.add_rect({300, 300}, centre - Vec2{0, 125});
        flame.set_effect(kFireShader);
        flame.scale.y = -1;

        Picture& glow = behind_wall.add_picture(kFireGlow, kFireGlowSize, centre);
        glow.set_effect(kBbqShader, {0.04, 8, 2, 10});
        glow.set_scale(1.5);
        glow.blend = Blend::add;
        glow.alpha = 0.4;

        play_sound("fireplace", {.loops = kForever, .fade_in = 1000ms});
        return fire;
    }

    // Dresses the table, and returns the cutting board.
    Picture& add_kitchen() {
        add_scenery(back, {{"scene/olives.png", {70, 105}, {-60.1, table_top() - 10}},
                           {"scene/tomato_sauce.png", {110, 145}, {511.8, 126.7}},
                           {"scene/flour.png", {265, 175}, {551, 296}}});
        return add_cutting_board(80);
    }

    void add_food() override {
        // Mind the file names: "done.png" is the pizza that is ready for the oven.
        raw_ = &add_pizza("done.png", cutting_board_.position_in(dish_) - Vec2{0, 10});
        raw_->on_release = [this] { release_raw(); };
        drop_in(*raw_,
                {.ease = Ease::in_sine, .sound = "food_fall", .on_rest = [this] { raw_->offer(gentle_hint()); }});
    }

    Piece& add_pizza(std::string_view name, Vec2 at) {
        Piece& pizza = dish_.front.add<Piece>(
            {.picture = variant_picture(name), .size = kPizzaSize, .at = at, .held_in = &dish_.front});
        // Follows the drag move by move, so the pizza changes between half size at the oven and
        // full size away from it.
        pizza.on_move = [this, &pizza] { pizza.scale_over(oven_zone_, kScaleInOven, 1); };
        return pizza;
    }

    void release_raw() {
        if (raw_->is_in(oven_zone_)) {
            raw_->glide_to(bake_spot_, {.sound = "food_fall", .scale_with_y = kScaleInOven}, [this] { start_bake(); });
        } else {
            raw_->fly_back({.sound = "food_fall"}, [this] { dish_.middle.insert(*raw_); });
        }
    }

    void start_bake() {
        baked_ = &dish_.counts_for_top(add_pizza("undone.png", bake_spot_), for_variant(kTopMargins));
        baked_->set_scale(kScaleInOven);
        baked_->held_scale = kScaleInOven;
        baked_->on_grab = [this] { grab_baked(); };
        baked_->on_release = [this] { release_baked(); };

        animate(cutting_board_).to({.x = screen().left - 500}, 200ms, Ease::in_sine);
        frying_ = play_sound("frying", {.loops = kForever});
        start_steam();
        // The raw pizza stays opaque for the first second, then fades until 3000 ms, just when the
        // baked one is fully in. Without the wait the oven would show through both.
        animate(*raw_).wait(1000ms).to({.alpha = 0}, 2000ms);
        animate(*baked_).from({.alpha = 0}, 3000ms).then([this] { finish_bake(); });
    }

    void start_steam() { steam(engine(), 15, &front).place(*baked_, {}).start(); }

    void finish_bake() {
        baked_->offer(gentle_hint(kScaleInOven));
        start_money_particles(dish_.front, bake_spot_);
        // Burning begins only now that the pizza can be taken, and is given 10 seconds.
        // grab_baked() freezes it, and no later step starts it again, even when the pizza flies
        // back into the oven.
        burn_.start(baked_->picture(), picture("preparation/texture.jpg"), 10000ms);
    }

    void grab_baked() {
        burn_.freeze(baked_->picture());
        frying_.stop();
        baked_->start_in_zone();
    }

    void release_baked() {
        engine().particles().stop(kSteamEmitter);
        // The core lies inside the ring, so it has to be tested first. In the core the pizza stays
        // where it was dropped; in the rest of the ring it glides to a spot at most 5 to the side
        // and 2 up or down from the plate's centre.
        if (baked_->is_in(kPlateCore)) {
            finish_dish();
        } else if (baked_->is_in(kPlateRing)) {
            const Vec2 seat{1.0 * random().integer(-5, 5), 1.0 * random().integer(-2, 2)};
            baked_->glide_to(seat, {.sound = "food_fall", .scale_with_x = 1}, [this] { finish_dish(600ms); });
        } else {
            // The steam was stopped at the release, so a pizza that goes back needs it started
            // again on arrival.
            baked_->fly_back({.sound = "food_fall", .scale_with_x = kScaleInOven}, [this] { start_steam(); });
        }
    }

    Picture& fireplace_ = add_fireplace();
    Picture& cutting_board_ = add_kitchen();
    Dish& dish_ = new_food({kContentCentre.x + 10, table_top() + 70});
    // The zone and the bake spot need fireplace_ and dish_, so they must be declared after both.
    // The fire stands at the content's centre + 130 and the dish at + 10, which puts both at x =
    // 120. The spot lies 40 below the fire's centre, the middle of the zone 20 below.
    const Rect oven_zone_ = Rect::around(fireplace_.position - dish_.position + Vec2{0, 20}, {220, 170});
    const Vec2 bake_spot_ = fireplace_.position - dish_.position + Vec2{0, 40};
    Piece* raw_ = nullptr;
    Piece* baked_ = nullptr;
    Sound frying_;
    Burn burn_;
};

}  // namespace

Minigame& new_pizza(Group& parent, const FrameSettings& frame) { return parent.add<Pizza>(frame); }

}  // namespace nuffo
