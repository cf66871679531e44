/*
 * Moves one cone from the napkin into the machine and back, with the ice cream added on the way.
 * The game offers the cone and hands it to the machine when it is released there. The machine then
 * works by itself through tweens and reports back twice: `on_filled` brings the money particles,
 * `on_opened` lets the player take the cone. The cone changes its parent several times, and its
 * coordinates, scale and drawing order depend on where it is at the moment.
 */
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kMachinePlace{390, 160};
constexpr Vec2 kNapkinPlace{189, 253};
// Measured from the napkin, because the empty cone lives in the dish: the centre is {390 - 189,
// 160 - 253} = {201, -93}.
constexpr Rect kMachineZone = Rect::around(kMachinePlace - kNapkinPlace, {180, 250});
constexpr double kScaleInMachine = 0.9;
constexpr double kTopMargins[] = {18, 0, 7, 13, 16};
constexpr Landing kConeLanding{.sound = "kornet_fall", .from_below = Ease::in_sine};
// It frames the machine's window, and also hides the ice cream that is still inside the cone.
constexpr std::string_view kMask = "preparation/machine_mask.png";

// A cone, with its origin at its foot, and the ice cream that will grow out of it.
class Cone : public Piece {
public:
    Cone(Group& parent, const Minigame& game) : Piece(parent, {}), game_(game) {
        // The mask covers the ice cream alone, so the cone's own pictures are never cut.
        content_group_.set_mask(game.picture(kMask), {0, -148});
        content.visible = false;
    }

    // Lends the cone's front to another layer, so that something can reach in between front and back.
    void lend_front_to(Group& layer) {
        layer.insert_in_place(front_);
        // Outside the cone the front no longer inherits the cone's scale, so it has to carry the
        // machine's scale itself.
        front_.set_scale(kScaleInMachine);
    }

    void take_front_back() {
        // This must come after the filling: the front goes in over the ice cream again. Its place
        // and scale are reset because the cone's own scale applies to it once more.
        insert(front_);
        front_.position = kMiddle;
        front_.set_scale(1);
    }

private:
    static constexpr Vec2 kSize{105, 120};
    static constexpr Vec2 kMiddle{0, -47};

    const Minigame& game_;
    // The order of these members is the drawing order: shadow, back, ice cream, front. `game_`
    // stands before them because their initialisers use it.
    Picture& shadow_ = add_picture(game_.picture("preparation/cone_shadow.png"), {105, 30});
    Picture& back_ = add_picture(game_.picture("preparation/cone_bg.png"), kSize, kMiddle);
    Group& content_group_ = add_group();
    Picture& front_ = add_picture(game_.picture("preparation/cone_fg.png"), kSize, kMiddle);

public:
    // The picture depends on the variant, so a cone can be made only after the player has chosen.
    Picture& content =
        content_group_.add_picture(game_.variant_picture("ice_cream.png"), {105, 110}, {0, -40}, kBottomCentre);
};

// The ice-cream machine. Given a cone, it waits for its button, shuts its door, fills the cone and opens again.
class Fridge : public Station {
public:
    Fridge(Group& parent, const Minigame& game) : Station(parent, kMachinePlace), game_(game) {
        // The group lies at y = 20 and the mask at -20, so the mask is centred on the machine. The
        // open door, 150 higher than the shut one, slides out of the window it leaves.
        glass_group_.set_mask(game.picture(kMask), {0, -20});
    }

    // Shows the chosen flavour on the little screen.
    void add_symbol() {
        Picture& symbol = front.add_picture(game_.variant_picture("screen.png"), {65, 40}, {0, -84.8});
        animate(symbol).from({.alpha = 0}, 1000ms, Ease::out_sine);
    }

    // On its way the cone is in the front layer, over the casing. Once seated it moves to the
    // middle layer, behind the casing and the glass, and the nozzle is raised above it again.
    void take(Cone& cone) {
        front.insert_in_place(cone);
        to_front();
        cone.glide_to(kSeat, kConeLanding, [this, &cone] {
            middle.insert(cone);
            nozzle_.to_front();
            button_.start_hint(
                [this, &cone] { move_door(0, Ease::out_sine).then([this, &cone] { start_pouring(cone); }); });
        });
    }

    // Both are called without a check, so they must be set before a cone is taken.
    Callback on_filled;
    Callback on_opened;  // once the filled cone can be taken

private:
    static constexpr Vec2 kSize{170, 295};
    static constexpr Vec2 kSeat{0, 70};
    static constexpr double kDoorOpen = -150;
    static constexpr double kNozzleUp = -90;
    static constexpr double kNozzleDown = -20;

    Tween move_door(double y, Ease ease) {
        door_sound_ = play_sound("freezer_door");
        return animate(glass_).to({.y = y}, 2000ms, ease);
    }

    void start_pouring(Cone& cone) {
        hum_ = play_sound("freezer");
        slow_steam(middle).place(middle, {0, -25}).start();
        // The front now lies over the nozzle, which can therefore come down between the cone's
        // back and front.
        cone.lend_front_to(middle);
        animate(nozzle_)
            .wait(600ms)
            .to({.y = kNozzleDown}, 1800ms, Ease::in_sine)
            .then([this, &cone] {
                cone.content.visible = true;
                // The ice cream rises for 2000ms. The nozzle waits 100ms and climbs for 1800ms, so
                // it is up again 100ms before `stop_pouring` shrinks it.
                animate(cone.content).from({.y = 50}, 2000ms, Ease::in_sine).then([this, &cone] {
                    stop_pouring(cone);
                });
            })
            .wait(100ms)
            .to({.y = kNozzleUp}, 1800ms, Ease::in_sine);
    }

    void stop_pouring(Cone& cone) {
        animate(nozzle_).to({.scale_y = 0.3}, 400ms, Ease::in_sine);
        hum_.fade_out(500ms);
        engine().particles().stop(kSteamEmitter);
        on_filled();
        // The cone must be whole before the door opens, since the player may drag it away straight
        // after `on_opened`.
        cone.take_front_back();
        move_door(kDoorOpen, Ease::in_sine).then([this] {
            button_.switch_off();
            on_opened();
        });
    }

    void on_destroy() override {
        hum_.stop();
        door_sound_.stop();
    }

    std::string part(std::string_view name) const { return game_.picture("preparation/") += name; }

    // `part` reads this member while the pictures below are initialised, so it has to stay first.
    const Minigame& game_;
    Picture& chamber_ = back.add_picture(part("machine_bg.png"), kSize);
    Picture& nozzle_ = middle.add_picture(part("machine_part.png"), {55, 100}, {0, kNozzleUp});
    Group& glass_group_ = front.add_group({0, 20});
    Picture& glass_ = glass_group_.add_picture(part("glass.png"), {130, 160}, {0, kDoorOpen});
    Picture& casing_ = front.add_picture(part("machine_fg.png"), kSize);
    StartButton& button_ =
        front.add<StartButton>({.off = part("off.png"), .on = part("on.png"), .size = {40, 35}, .at = {1.77, 122.6}});
    Sound hum_;
    Sound door_sound_;
};

// Put the cone into the machine, press the button, and take the ice cream out.
class Icecream : public Minigame {
public:
    Icecream(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        dish_.counts_for_top(dish_.back.add_picture(picture("preparation/napkin.png"), {105, 80}));
        fridge_.on_filled = [this] { start_money_particles(front, kMachinePlace); };
        fridge_.on_opened = [this] { offer_filled_cone(); };
    }

private:
    // Dresses the room, and returns the machine.
    Fridge& add_kitchen() {
        add_wall_shelf(
            {{"scene/shelf_books.png", {50, 65}, {52.4, -33.3}}, {"scene/sugar.png", {55, 65}, {-3.1, -33.3}}});
        add_scenery(back, {{"scene/fruit_bowl.png", {160, 165}, {-70, table_top() + 50}},
                           {"scene/plug.png", {110, 55}, {454, 104}},
                           {"scene/cones.png", {100, 160}, {565, 284}}});
        // This runs while the game's members are still being initialised. The shared frame is
        // complete by then, and it is all that the machine gets to see.
        return back.add<Fridge>(*this);
    }

    void add_food() override {
        fridge_.add_symbol();
        cone_ = &dish_.middle.add<Cone>(*this);
        dish_.counts_for_top(cone_->content, for_variant(kTopMargins));
        cone_->on_move = [this] { cone_->scale_over(kMachineZone, kScaleInMachine, 1); };
        cone_->on_release = [this] { release_empty_cone(); };
        // The cone can be taken after 1850ms: 1000ms of delay, 250ms of falling and 600ms of
        // hopping.
        drop_in(*cone_, {.above = 400, .delay = 1000ms, .time = 250ms, .sound = "kornet_fall", .on_rest = [this] {
                             offer_cone();
                         }});
    }

    // The hint starts from the present scale, because the cone is offered on the napkin and again
    // in the machine, where it is smaller.
    void offer_cone() { cone_->offer(gentle_hint(cone_->scale.x)); }

    void release_empty_cone() {
        if (cone_->is_in(kMachineZone)) return fridge_.take(*cone_);
        cone_->fly_back(kConeLanding, [this] { offer_cone(); });
    }

    void offer_filled_cone() {
        // The cone has to leave the machine as soon as it is grabbed, or it would slide off the
        // screen with it. It also needs the dish's coordinates again, in which `kMachineZone` is
        // given.
        cone_->on_grab = [this] {
            dish_.front.insert_in_place(*cone_);
            dish_.to_front();
            animate(fridge_).to({.x = screen().right + 300}, 200ms, Ease::out_sine);
        };
        // This replaces the handler of the empty cone: wherever the full one is let go, it settles
        // on the napkin, the dish's origin.
        cone_->on_release = [this] { cone_->settle({}, Piece::kFlyBackTime, kConeLanding, [this] { serve(); }); };
        offer_cone();
    }

    void serve() {
        start_star_particles(front, kNapkinPlace - Vec2{0, 60});
        after(1000ms, [this] { show_decor_options(); });
    }

    // The order matters: `add_kitchen` lays the scenery first and the machine over it, and the
    // dish then comes on top of both.
    Fridge& fridge_ = add_kitchen();
    Dish& dish_ = new_food(kNapkinPlace);
    Cone* cone_ = nullptr;
};

}  // namespace

Minigame& new_icecream(Group& parent, const FrameSettings& frame) { return parent.add<Icecream>(frame); }

}  // namespace nuffo
