/*
 * Cooks fries as a chain of callbacks, in which each step starts the next. The potatoes drop into
 * the fryer, its button starts `fry`, and they can be dragged once the dips are over. A release
 * outside the box sends them back to be offered again; one over the box leads through `season` to
 * the decorating. Until they are in the box the potatoes belong to the fryer, so their positions
 * and the box's zone are measured from there.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/pot.h"

namespace nuffo {
namespace {

struct Portion {
    double top_margin;
    bool box_has_front = true;
};

// One row for each variant, in order. Variant 2 reads the second row: a top margin of 26, and a
// box without a front picture.
constexpr Portion kPortions[] = {{5}, {.top_margin = 26, .box_has_front = false}, {40}, {22}, {14}};

constexpr Vec2 kFryerPlace{399, 138};
constexpr Vec2 kFryerSize{165, 245};
// The place where the potatoes float. y grows downwards, so a dip to y = 0 takes them 10 deeper.
constexpr Vec2 kInTheOil{1.7, -10};
constexpr double kCarriedScale = 0.7;
constexpr int kDips = 3;

constexpr Vec2 kBoxPlace{218, 185};
constexpr Vec2 kPortionSize{150, 140};
// The box as seen from the fryer: {218 - 399, 185 - 138} = {-181, 47}.
constexpr Vec2 kBoxFromFryer = kBoxPlace - kFryerPlace;
constexpr Rect kBoxZone = Rect::around(kBoxFromFryer - Vec2{0, 10}, {200, 200});

// Switch the fryer on, wait until the fries are golden, and lift them into their box.
class Fries : public Minigame {
public:
    Fries(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_wall_shelf({{"scene/shelf_pack.png", {135, 100}, {39, -48}}});
        add_scenery(back, {{"scene/carrots.png", {145, 100}, {-7.5, 215}},
                           {"scene/plates.png", {155, 115}, {-64, 268.8}},
                           {"scene/cup.png", {90, 160}, {538, 150}},
                           {"scene/butter.png", {205, 130}, {538, 299}},
                           {"scene/napkin.png", {245, 125}, {210, 234}}});
        // The fryer was made as a member, before this body added the scenery, so it has to be
        // raised above it.
        fryer_.to_front();
        fryer_.back.add_picture(picture("preparation/machine_bg.png"), kFryerSize);
        fryer_.middle.add_picture(picture("preparation/frying_net.png"), {105, 175}, {4.4, -34.17});
        fryer_.middle.add_picture(picture("preparation/machine_oil.png"), kFryerSize, {-0.5, 0.05});
    }

private:
    void add_food() override {
        Dish& box = new_food(kBoxPlace);
        box.back.add_picture(variant_picture("pack_bg.png"), kPortionSize);
        if (for_variant(kPortions).box_has_front) box.front.add_picture(variant_picture("pack_fg.png"), kPortionSize);
        add_potatoes();
        // The box has just been added over the fryer. As the potatoes are drawn with the fryer,
        // they would pass behind the box if the fryer were not raised again.
        fryer_.to_front();
        drop_in(box, {.above = 150, .time = 300ms, .ease = Ease::in_sine, .sound = "all_on_shelf"});
    }

    void add_potatoes() {
        potatoes_ = &fryer_.add_food(kInTheOil, [this] { release_potatoes(); });
        potatoes_->add_picture(variant_picture("frying_undone.png"), kPortionSize);
        // The golden picture lies invisibly over the raw one, and `fry` browns the potatoes by
        // fading it in.
        fried_ = &potatoes_->add_picture(variant_picture("frying_done.png"), kPortionSize);
        fried_->alpha = 0;
        potatoes_->set_scale(kCarriedScale);
        potatoes_->held_scale = kCarriedScale;
        potatoes_->on_move = [this] { potatoes_->scale_over(kBoxZone, 1, kCarriedScale); };

        play_sound("food_in_oil");
        // The empty `hop` turns the hop off. `on_rest` would then not be called, so the hint hangs
        // on `on_land`.
        drop_in(*potatoes_, {.above = 200, .hop = {}, .on_land = [this] { button_.start_hint([this] { fry(); }); }});
    }

    // The browning and the dips run side by side. Three dips of 1 to 2 seconds take 3 to 6 seconds
    // in all, so they may end before the 3500ms of browning. The further wait of 1000ms means that
    // the potatoes are offered after 4 seconds at the earliest, when they are fully golden.
    void fry() {
        fryer_.start_boiling();
        animate(*fried_).to({.alpha = 1}, 3500ms, Ease::in_sine);
        const Tween dips = animate(*potatoes_);
        for (int dip = 0; dip < kDips; ++dip) {
            dips.to({.y = 0}, Millis(random().integer(500, 1000)), Ease::in_sine);
            dips.to({.y = kInTheOil.y}, Millis(random().integer(500, 1000)), Ease::out_sine);
        }
        dips.then([this] { fryer_off(); }).wait(1000ms).then([this] { offer_potatoes(); });
    }

    void fryer_off() {
        fryer_.stop_boiling();
        button_.switch_off();
        start_money_particles(fryer_.front, {});
    }

    void offer_potatoes() { potatoes_->offer(lift_hint(kCarriedScale)); }

    void release_potatoes() {
        log("removedTOuch");
        potatoes_->is_in(kBoxZone) ? put_into_box() : put_back();
    }

    // Dragging may have changed the scale, so the way home restores it too. The potatoes are
    // offered again only once they are back in the oil.
    void put_back() {
        fryer_.return_over_rim(*potatoes_)
            .to({.position = potatoes_->home(), .scale = kCarriedScale}, 200ms, Ease::in_sine)
            .then([this] {
                play_sound("food_in_oil");
                offer_potatoes();
            });
    }

    // The potatoes rise above the box before they change layers, so that they sink in between its
    // back and its front. From the change on, y counts from the box: 47 - 50 = -3 in the fryer is
    // -50 in the box, and y = 0 is their place there.
    void put_into_box() {
        animate(*potatoes_)
            .to({.position = kBoxFromFryer}, 300ms, Ease::out_sine)
            .by({.y = -50}, 200ms, Ease::in_sine)
            .then([this] { food().middle.insert_in_place(*potatoes_); })
            .to({.y = 0}, 200ms, Ease::out_sine)
            .then([this] { season(); });
    }

    void season() {
        Group& inside = food().middle;
        // From here on the finished picture stands for the potatoes, and it is the one that counts
        // for the dish's top, with the variant's margin.
        potatoes_->visible = false;
        food().counts_for_top(inside.add_picture(variant_picture("fries.png"), kPortionSize),
                              for_variant(kPortions).top_margin);
        Picture& seasoned = inside.add_picture(variant_picture("fries_season.png"), kPortionSize);
        seasoning(engine()).place(inside, {0, -200}).start();
        play_sound("food_fall");
        animate(seasoned).from({.alpha = 0}, 1500ms).then([this] {
            seasoning(engine()).stop();
            start_star_particles(front, kBoxPlace);
            // The decorating begins 1900ms after the stars: a wait of 1500ms, then 400ms of
            // sliding.
            slide_out(fryer_, 1500ms).then([this] { show_decor_options(); });
        });
    }

    Pot& fryer_ =
        back.add<Pot>({.at = kFryerPlace,
                       .boil_sound = "frying",
                       .bubbles = {picture("preparation/fying_particle.png"), {30, 25}, EmissionShape::ring, 15},
                       .drips = frying_splashes,
                       .drip_depth = 10});
    // The front and the button are made inside `fryer_`, so they must be declared after it. The
    // button follows the front so that it is drawn over it.
    Picture& fryer_front_ = fryer_.front.add_picture(picture("preparation/machine_fg.png"), kFryerSize);
    StartButton& button_ = fryer_.front.add<StartButton>({.off = picture("preparation/off.png"),
                                                          .on = picture("preparation/on.png"),
                                                          .size = {40, 45},
                                                          .at = {-52, 25},
                                                          .glow = pot_button_glow()});
    // Both are null until `add_food` has run.
    Piece* potatoes_ = nullptr;
    Picture* fried_ = nullptr;
};

}  // namespace

Minigame& new_fries(Group& parent, const FrameSettings& frame) { return parent.add<Fries>(frame); }

}  // namespace nuffo
