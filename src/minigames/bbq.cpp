/*
 * Runs a grilling game in which one piece of meat passes through three objects: raw_, cooked_ and
 * the dish's hidden served_ picture. Control goes from add_food through add_meat, lay_on_grill,
 * start_cooking, finish_cooking and release_cooked to serve, carried by timers, landings and the
 * player's releases. Piece positions are in the grill's coordinates, while the dish stands at
 * kPlatePlace, so serve converts between them. burn_ starts to darken the meat once it is done,
 * and grabbing the meat passes that state on to served_, which makes the time on the grill show on
 * the plate.
 */
#include "foundation/shaders/shaders.h"
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/burn.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"

namespace nuffo {
namespace {

constexpr Vec2 kGrillPlace{408, 191};
constexpr Vec2 kGrillSize{180, 155};
constexpr Vec2 kPlatePlace{200, 233};
constexpr Vec2 kMeatSize{135, 100};
constexpr double kGrillScale = 0.7;  // of the meat, while it lies there
constexpr Millis kCookingTime = 7000ms;
constexpr Millis kBurningTime = 10000ms;

// In the grill's coordinates.
constexpr Vec2 kPlate = kPlatePlace - kGrillPlace;
constexpr Rect kGrillZone = Rect::around({0, -40}, {200, 150});
constexpr Rect kPlateZone = Rect::around(kPlate, {200, 200});
// Centred on {-208, 22}, 20 above the plate's own point. Meat released in here is served where it
// lies, while elsewhere in kPlateZone it first glides to the plate.
constexpr Rect kPlateCore = Rect::around(kPlate - Vec2{0, 20}, {65, 50});

constexpr Landing kOntoGrill{.sound = "grill_start", .always_bounces = true, .scale_with_y = kGrillScale};
constexpr Landing kMeatFall{.sound = "meat_fall", .from_below = Ease::in_sine};

// Put the meat on the grill, and take it to the plate when it is done: the longer it lies, the darker it is served.
class Barbecue : public Minigame {
public:
    Barbecue(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_scenery(wall,
                    {{"scene/shelf_tool_1.png", {40, 80}, {4, 133}}, {"scene/shelf_tool_2.png", {40, 80}, {-40, 133}}});
        add_wall_shelf({{"scene/shelf_oil.png", {45, 85}, {58, -48}}, {"scene/shelf_plant.png", {40, 55}, {0, -36}}});
        add_scenery(wall, {{"scene/poster.png", {150, 105}, {250, screen().top}, kTopCentre},
                           {"scene/coal.png", {155, 145}, {470, 112}}});

        grill_.back.add_picture(picture("preparation/barbecue_bg.png"), kGrillSize);
        Picture& glow = grill_.back.add_picture(kFireGlow, kFireGlowSize, {6.4, -20.5});
        glow.blend = Blend::add;
        glow.alpha = 0.9;
        glow.set_effect(kBbqShader, {0.04, 8, 2, 10});
        grill_.front.add_picture(picture("preparation/barbecue_fg1.png"), kGrillSize);
    }

private:
    void on_destroy() override { grill_noise_.fade_out(2000ms); }

    void add_food() override {
        Dish& dish = new_food(kPlatePlace);
        plate_ = &dish.counts_for_top(dish.back.add_picture(picture("preparation/plate.png"), kMeatSize));
        served_ = &dish.counts_for_top(dish.middle.add_picture(variant_picture("done.png"), kMeatSize));
        dish.visible = served_->visible = false;
        grill_.to_front();
        after(1000ms, [this] { add_meat(); });
    }

    void add_meat() {
        raw_ = &grill_.front.add<Piece>({.picture = variant_picture("undone.png"),
                                         .size = kMeatSize,
                                         .at = cutting_board_.position - kGrillPlace - Vec2{0, 15},
                                         .held_in = &grill_.front});
        raw_->on_release = [this] { raw_->is_in(kGrillZone) ? lay_on_grill() : return_to_board(); };
        drop_in(*raw_,
                {.above = 200, .ease = Ease::in_sine, .sound = "meat_fall", .on_rest = [this] { raw_->offer(); }});
    }

    // Meat never lands on quite the same spot.
    Vec2 near(Vec2 spot) const {
        return spot +
               Vec2{static_cast<double>(random().integer(-7, 10)), static_cast<double>(random().integer(-10, 0))};
    }

    void return_to_board() {
        // From its home's height or above, the meat flies back and falls. From below, it slides up
        // instead, in 1600 / 7, about 229 ms, and this branch has to enable the piece itself.
        if (raw_->position.y <= raw_->home().y) return raw_->fly_back(kMeatFall);
        animate(*raw_).to({.position = raw_->home()}, 1600ms / 7.0, Ease::in_sine).then([this] { raw_->enable(); });
    }

    void lay_on_grill() {
        animate(cutting_board_).to({.x = screen().left - 150}, 200ms, Ease::in_sine);
        raw_->glide_to(near({}), kOntoGrill, [this] {
            // Moving to the middle layer has to wait for the landing, as the meat would otherwise
            // pass behind the grill's front picture while still in the air.
            grill_.middle.insert(*raw_);
            after(200ms, [this] { start_cooking(); });
        });
    }

    void start_cooking() {
        // Starts exactly where the raw meat lies, and over it, so the two pictures can cross-fade
        // in place.
        cooked_ = &grill_.middle.add<Piece>({.at = raw_->position, .held_in = &grill_.front});
        cooked_->set_scale(kGrillScale);
        cooked_->held_scale = kGrillScale;
        cooked_->on_grab = [this] { burn_.freeze(*served_); };
        cooked_->on_move = [this] { cooked_->scale_over(kPlateZone, 1, kGrillScale); };
        cooked_->on_release = [this] { release_cooked(); };
        Picture& meat = cooked_->add_picture(variant_picture("done.png"), kMeatSize);

        steam(engine(), 30, &front).place(*cooked_, {}).start();
        grill_noise_ = play_sound("grill_noise", {.loops = kForever, .fade_in = 3000ms});
        // The raw picture waits 6000 ms and fades during the last 1000, so it is gone when the
        // done one is fully opaque at 7000 ms. The piece itself is kept, because release_cooked
        // still reads its position.
        animate(*raw_).wait(kCookingTime - 1000ms).to({.alpha = 0}, 1000ms);
        animate(meat).from({.alpha = 0}, kCookingTime).then([this, &meat] { finish_cooking(meat); });
    }

    void finish_cooking(Picture& meat) {
        drop_that_plate();
        start_money_particles(grill_.front, {});
        burn_.start(meat, picture("preparation/texture.jpg"), kBurningTime);
        after(500ms, [this] {
            // The pulse swings around 0.7, from 0.65 to 0.73, because the meat is shown at
            // kGrillScale here, and it ends at 0.7 again.
            cooked_->offer({{2000ms, 0.7}, {75ms, 0.65}, {60ms, 0.7}, {50ms, 0.73}, {100ms, 0.7}});
        });
    }

    // Only the plate hops: the meat may be served before the hop is over.
    void drop_that_plate() {
        food().visible = true;
        drop_in(food(), {.above = 150,
                         .delay = 100ms,
                         .time = 300ms,
                         .ease = Ease::in_sine,
                         .sound = "all_on_shelf",
                         .hop = {},
                         .on_land = [this] { landing_hop(*plate_); }});
    }

    void release_cooked() {
        if (!cooked_->is_in(kPlateZone)) {
            // Aims at the unmoving raw piece and not at the last landing spot, so repeated misses
            // don't let the meat wander across the grill.
            return cooked_->glide_to(near(raw_->position), kOntoGrill, [this] {
                grill_.middle.insert(*cooked_);
                cooked_->enable();
            });
        }
        engine().particles().stop(kSteamEmitter);
        if (cooked_->is_in(kPlateCore)) return serve();
        cooked_->glide_to(near(kPlate), kMeatFall, [this] { serve(); });
    }

    void serve() {
        // Both describe the same point on screen: {-200, 30} from the grill becomes {8, -12} from
        // the plate, so the meat doesn't jump when the pictures are swapped.
        served_->position = cooked_->position - kPlate;
        served_->visible = true;
        cooked_->visible = false;
        start_star_particles(front, kPlatePlace);
        slide_out(grill_, 1000ms).then([this] {
            grill_noise_.fade_out(1000ms);
            show_decor_options();
        });
    }

    Picture& cutting_board_ = add_cutting_board(70);
    Station& grill_ = back.add<Station>(kGrillPlace);
    Piece* raw_ = nullptr;
    Piece* cooked_ = nullptr;
    Picture* plate_ = nullptr;
    Picture* served_ = nullptr;
    Burn burn_;
    Sound grill_noise_;
};

}  // namespace

Minigame& new_bbq(Group& parent, const FrameSettings& frame) { return parent.add<Barbecue>(frame); }

}  // namespace nuffo
