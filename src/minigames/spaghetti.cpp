/*
 * Runs a cooking round: the stove is lit, raw spaghetti bobs while the cooked picture grows, and
 * the cooked piece is then carried to the plate. Control passes along callbacks: the landing of
 * raw_ arms the button, light_stove() starts bob(), and the last bob calls stove_off(), which
 * offers cooked_. Letting that go runs release_spaghetti(), which leads to serve() or puts the
 * piece back to be tried again. Things on the stove have positions relative to it, so the plate's
 * place is converted before the two are compared.
 */
#include <fmt/format.h>

#include "foundation/shaders/shaders.h"
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/pot.h"

namespace nuffo {
namespace {

constexpr Vec2 kStovePlace{399, 138};
constexpr Vec2 kPotSize{150, 135};
constexpr int kBobs = 2;

constexpr Vec2 kPlatePlace{234, 235};
constexpr Vec2 kPortionSize{130, 110};
// The plate as seen from the stove: (234 - 399, 235 - 138) = (-165, 97).
constexpr Vec2 kPlateFromStove = kPlatePlace - kStovePlace;
// Centred on (-165, 77), the zone spans x from -240 to -90 and y from 2 to 152, in the stove's
// coordinates like the position tested against it.
constexpr Rect kPlateZone = Rect::around(kPlateFromStove - Vec2{0, 20}, {150, 150});

// Light the stove, wait until the spaghetti is soft, and lift it onto the plate.
class Spaghetti : public Minigame {
public:
    Spaghetti(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_wall_shelf(
            {{"scene/shelf_books.png", {50, 90}, {39, -48}}, {"scene/shelf_tomato.png", {40, 50}, {-4.9, -29.6}}});
        stove_.front.add_picture(picture("preparation/pot_fg.png"), kPotSize);
        cooked_.add_picture(picture("preparation/spaghetti_done.png"), {100, 110});
        cooked_.set_scale(0.5);
        // add_food() shows the raw bundle, and light_stove() the fire and its glow.
        raw_.visible = fire_.visible = glow_.visible = false;
        fire_.set_scale(0.0001);
        glow_.set_scale(0.001);
        glow_.alpha = 0.7;
        glow_.blend = Blend::add;
    }

private:
    // This game's variant folders have no underscore.
    std::string flavour_picture(std::string_view name) const {
        // For variant 2 and "sauce.png" this names preparation/food2/sauce.png.
        return picture(fmt::format("preparation/food{}/{}", variant(), name));
    }

    void add_food() override {
        Dish& dish = new_food(kPlatePlace);
        dish.counts_for_top(dish.back.add_picture(picture("preparation/plate.png"), {135, 110}));
        Picture& ingredient =
            back.add_picture(flavour_picture("ingredient.png"), {130, 105}, cutting_board_.position - Vec2{0, 40});
        // The cooked piece belongs to the stove and is carried to the plate, so the stove has to
        // lie over what was just added.
        stove_.to_front();
        raw_.visible = true;

        // The button gets its action only when the raw bundle has landed, so an empty pot cannot
        // be lit.
        const auto ready = [this] { button_.start_hint([this] { light_stove(); }); };
        drop_in(raw_,
                {.above = 200, .time = 500ms, .ease = Ease::in_sine, .sound = "into_pot", .hop = {}, .on_land = ready});
        drop_in(dish, {.above = 150, .ease = Ease::in_sine, .sound = "all_on_shelf"});
        drop_in(ingredient,
                {.above = 150, .delay = 100ms, .ease = Ease::in_sine, .sound = "plate_food_drop", .hop = kSmallHop});
    }

    void light_stove() {
        fire_.visible = glow_.visible = true;
        animate(fire_).to({.scale = 1}, 300ms, Ease::out_sine);
        animate(glow_).to({.scale = 0.7, .alpha = 1}, 500ms, Ease::out_sine);
        glow_.set_effect(kFlagShader, {0.05, 20, 4, 10});
        stove_.start_boiling();
        bob(1);
    }

    // The raw bundle sinks and comes up again, a little lower and smaller every time.
    void bob(int cycle) {
        // The first cycle sinks to y -23 at scale 0.95 and rises to -32; the second sinks to -16
        // at scale 0.9 and rises to -29. With 800 to 1000 ms a leg, the two take 3.2 to 4 s.
        const Millis sinking(random().integer(800, 1000));
        const Millis rising(random().integer(800, 1000));
        animate(raw_)
            .to({.y = -30 + 7 * cycle, .scale = 1 - 0.05 * cycle}, sinking, Ease::in_sine)
            .to({.y = -35 + 3 * cycle}, rising, Ease::in_sine)
            .then([this, cycle] {
                // The cooked picture starts growing once, after the first bob. It takes 2150 ms
                // with its wait, against 1600 to 2000 ms for the second bob, so the two overlap.
                if (cycle == 1) animate(cooked_).wait(150ms).to({.y = 10.6, .scale = 1}, 2000ms, Ease::in_sine);
                // The next cycle is started from a callback once the last has ended, so the calls
                // do not nest.
                cycle < kBobs ? bob(cycle + 1) : stove_off();
            });
    }

    void stove_off() {
        stove_.stop_boiling();
        button_.switch_off();
        start_money_particles(front, kStovePlace);
        glow_.effect = {};
        // The fire ends at a small scale, not at nothing, and has to be hidden afterwards. The
        // glow needs no such step, as its alpha goes to 0.
        animate(fire_).to({.scale = 0.01}, 250ms, Ease::in_sine).then([this] { fire_.visible = false; });
        animate(glow_).to({.scale = 0.01, .alpha = 0}, 500ms, Ease::in_sine);
        // The raw bundle is squashed to a tenth of its height as the cooked one takes its place.
        animate(raw_).to({.y = 0, .scale_y = 0.1}, 700ms, Ease::in_sine);
        cooked_.offer(lift_hint(1));
    }

    void release_spaghetti() {
        if (cooked_.is_in(kPlateZone)) {
            play_sound("food_fall");
            log("in food rect");
            // The portion is swapped in only after the piece has slid to the middle of the plate,
            // so the change happens in one spot.
            animate(cooked_).to({.position = kPlateFromStove}, 300ms, Ease::out_sine).then([this] { serve(); });
        } else {
            // A miss is no loss: the piece goes back over the rim and down to its home. It is
            // enabled last, so the next try starts from there.
            stove_.return_over_rim(cooked_)
                .then([this] { play_sound("into_pot"); })
                .to({.position = cooked_.home()}, 100ms, Ease::in_sine)
                .then([this] { cooked_.enable(); });
        }
    }

    void serve() {
        // The carried piece is part of the stove and would slide out with it, so a picture on the
        // dish replaces it.
        cooked_.visible = false;
        food().front.add_picture(picture("preparation/shaghetti.png"), kPortionSize);
        start_star_particles(front, kPlatePlace);
        // Each step waits for the one before: the sauce lands, the stove leaves, and then the
        // decorations are offered.
        top_with(food().front.add_picture(flavour_picture("sauce.png"), kPortionSize), 110).then([this] {
            slide_out(stove_).then([this] { show_decor_options(); });
        });
    }

    Picture& cloth_ =
        add_scenery(back, {"scene/table_cloth.png", {706, 200}, {kContentCentre.x, table_top() - 1}, kTopCentre});
    Picture& cutting_board_ = add_cutting_board(70);
    Pot& stove_ = back.add<Pot>({.at = kStovePlace,
                                 .boil_sound = "tea_pot_shake",
                                 .bubbles = {"images/effects/cleaning_bubble_1.png", {35, 35}, EmissionShape::line, 30},
                                 .drips = water_drops,
                                 .drip_depth = 40});
    // The stove's parts are added in the order of declaration: the hob and the back of the pot
    // come before the button, fire and glow that share their layer.
    Picture& hob_ = stove_.back.add_picture(picture("preparation/stove.png"), {145, 115}, {7.5, 83.1});
    Picture& pot_back_ = stove_.back.add_picture(picture("preparation/pot_bg.png"), kPotSize);
    StartButton& button_ = stove_.back.add<StartButton>({.off = picture("preparation/off.png"),
                                                         .on = picture("preparation/on.png"),
                                                         .size = {35, 33},
                                                         .at = {10, 109},
                                                         .glow = pot_button_glow()});
    Picture& fire_ = stove_.back.add_picture(picture("preparation/fire.png"), {70, 30}, {7.5, 63.5});
    Picture& glow_ = stove_.back.add_picture(kFireGlow, kFireGlowSize, {8.7, 57.2});
    // In the middle layer, the bundle stands between the back of the pot and the front that the
    // constructor adds.
    Picture& raw_ = stove_.middle.add_picture(picture("preparation/spaghetti_undone.png"), {105, 70}, {9.3, -35.1});
    Piece& cooked_ = stove_.add_food({7.5, 25}, [this] { release_spaghetti(); });
};

}  // namespace

Minigame& new_spaghetti(Group& parent, const FrameSettings& frame) { return parent.add<Spaghetti>(frame); }

}  // namespace nuffo
