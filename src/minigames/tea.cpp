/*
 * Runs a pouring round with tea: a cup drops in, a boiler slides in, and its button starts a boil
 * that ends by offering the teapot. The hooks then steer two steams, one at the spout that follows
 * the teapot, and one at the cup that starts when the pot is aimed at it. The scale of tea_ is the
 * fill level. The pointers to the cup's tea, the teapot and the button are null until add_food()
 * has run.
 */
#include <fmt/format.h>

#include "minigames/dishes.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/pouring_game.h"
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

// The five cups differ in height.
struct Cup {
    double pour_line;
    double steam_y;  // where it steams from while the pot is aimed at it
    double tea_y;    // the point of its bottom from which the tea swells
};

// The order is that of the variants, and a cup's three numbers belong with its pictures.
constexpr Cup kCups[] = {
    {.pour_line = 180, .steam_y = 35, .tea_y = 30}, {.pour_line = 180, .steam_y = 20, .tea_y = 30},
    {.pour_line = 170, .steam_y = 30, .tea_y = 36}, {.pour_line = 160, .steam_y = 20, .tea_y = 27},
    {.pour_line = 170, .steam_y = 30, .tea_y = 33},
};

constexpr Vec2 kCupPlace{195.5, 234.4};
constexpr Vec2 kCupSize{137, 155};
constexpr double kCupTopMargin = 30;

// From the teapot's centre.
constexpr Vec2 kUprightSteam{-60, -25};
// Tilted, the spout hangs lower: the steam moves from 25 above the centre to 60 below it.
constexpr Vec2 kPouringSteam{-70, 60};
constexpr Vec2 kAimPoint{-80, 100};
// The zone spans x from 155.5 to 235.5 and y from 24.4 to 274.4. With the aim point 80 to the left
// and 100 below, the teapot's centre is aimed between x 235.5 and 315.5.
constexpr Rect kAimZone = Rect::around(kCupPlace - Vec2{0, 85}, {80, 250});

// Switch the kettle on, wait until it boils, and pour the tea into the cup.
class Tea : public PouringGame {
public:
    Tea(Group& parent, const FrameSettings& frame) : PouringGame(parent, frame) {
        add_wall_shelf({{"scene/bag.png", {35, 45}, {-24, -25}}, {"scene/bag_2.png", {65, 85}, {27, -45}}});
        add_scenery(back, {{"scene/flags.png", {300, 115}, {406, 29}}, {"scene/honey.png", {165, 175}, {-82, 214}}});
        cups_ = &add_scenery(back, {"scene/cups.png", {115, 150}, {543, 291}});
    }

private:
    void add_food() override {
        drop_cup();
        slide_boiler_in();
        // The boiler reaches under the spare cups and was added after them, so they are raised
        // again once it is there.
        cups_->to_front();
    }

    void drop_cup() {
        Dish& cup = new_food(kCupPlace);
        cup.counts_for_top(cup.back.add_picture(variant_picture("bg.png"), kCupSize), kCupTopMargin);
        // The tea lies between the cup's back and front pictures. Its anchor, 0.7 of the way down,
        // is the point that stays still as it grows.
        tea_ = &cup.middle.add_picture(variant_picture("tea.png"), kCupSize, {0, for_variant(kCups).tea_y}, {0.5, 0.7});
        tea_->set_scale(0.001);
        Picture& cup_front = cup.front.add_picture(variant_picture("fg.png"), kCupSize);
        cup.counts_for_top(cup_front, kCupTopMargin);

        animate(cup).from({.scale_y = 0.8}, 1200ms, Ease::out_bounce);
        drop_in(cup, {.above = 50, .time = 1200ms, .ease = Ease::out_bounce, .hop = {}, .on_land = [this, &cup_front] {
                          add_bounds(cup_front, fmt::format("fg{}", variant()));
                      }});
        after(400ms, [this] { play_sound("cup_on_table"); });
        after(700ms, [this] { play_sound("cup_on_table_01"); });
        after(900ms, [this] { play_sound("cup_on_table_02"); });
    }

    void slide_boiler_in() {
        Station& boiler = back.add<Station>(Vec2{429, 208});
        boiler.back.add_picture(picture("preparation/teapot_base.png"), {325, 100});
        button_ = &boiler.back.add<StartButton>({.off = picture("preparation/button_unactive.png"),
                                                 .on = picture("preparation/button_active.png"),
                                                 .size = {35, 30},
                                                 .at = {-48.44, 27.55},
                                                 .glow = StartButton::Glow{}});
        teapot_ = &boiler.front.add<Piece>(
            {.picture = picture("preparation/teapot.png"), .size = {160, 150}, .at = {-44.4, -69.33}});
        teapot_->add_picture(variant_picture("sticker.png"), {90, 100}, {0, -24});
        // The teapot must exist by now, since the pouring is set up on it.
        set_up_pouring(boiler, *teapot_,
                       {.particle = variant_picture("particle.png"),
                        .line = for_variant(kCups).pour_line,
                        .tilt_time = 100ms,
                        .stream = {-70, 40},
                        .spray = {-70, 35},
                        .puff = {-70, 38},
                        .life = 3s});

        // The boiler is already at its final place, and the animation only brings it there from
        // beyond the right edge. The button gets its action when the slide is over.
        animate(boiler).from({.x = screen().right + 100}, 500ms, Ease::out_sine).then([this] {
            button_->start_hint([this] { boil(); });
        });
    }

    void boil() {
        play_sound("tea_pot_shake");
        shake(*teapot_, {.angle = 5, .time = 150ms, .loops = 10, .half_shake = true, .callback = [this] { boiled(); }});
    }

    void boiled() {
        // This sound loops without end, so its handle is kept for on_tilt() to stop it.
        boil_sound_ = play_sound("tea_boiling", {.volume = 1, .loops = kForever});
        button_->switch_off();
        spout_steam().start();
        log("shoot money particles");
        offer_vessel();
    }

    // Moves the steam to where the spout is now.
    Emitter& spout_steam() {
        // The steam is placed but not started, so on_moved() can call this without reviving steam
        // that was stopped.
        return steam(engine(), 5, &front)
            .place(front, teapot_->position + (spilling() ? kPouringSteam : kUprightSteam));
    }

    void on_aim() override {
        const bool aimed = point_in_rect(teapot_->position + kAimPoint, kAimZone);
        // exchange() stores the new state and gives the old one, so the code below runs only on a
        // change. Going from false to true starts the steams; a second true returns here.
        if (aimed == std::exchange(aimed_, aimed)) return;
        if (!aimed) return engine().particles().stop(kPourSteamEmitter);
        pour_steam(front).place(middle, kCupPlace + Vec2{0, for_variant(kCups).steam_y}).start();
        spout_steam().start();
    }

    void on_moved() override { spout_steam(); }

    void on_tilt() override {
        boil_sound_.stop();
        // The steam at the upright spout ends with the tilt. on_flow() starts it again, and
        // spilling() then decides where.
        engine().particles().stop(kSteamEmitter);
    }

    void on_flow() override { spout_steam().start(); }

    void on_flow_stopped() override {
        engine().particles().stop(kSteamEmitter);
        engine().particles().stop(kPourSteamEmitter);
    }

    Vec2 catch_box() const override { return {0, 10}; }

    // The cup widens, so the tea rises more slowly towards the top.
    bool raise_food() override {
        // From 0.001, 24 steps of 1/40 reach 0.601, and 32 steps of 1/80 reach 1.001, so the cup
        // is full after 56 calls. The last step may pass 1 slightly, which is why the test is not
        // for equality.
        const double level = tea_->scale.x;
        if (level >= 1) return false;
        tea_->set_scale(level + (level > 0.6 ? 1.0 / 80 : 1.0 / 40));
        return true;
    }

    Picture* cups_ = nullptr;
    Picture* tea_ = nullptr;
    Piece* teapot_ = nullptr;
    StartButton* button_ = nullptr;
    Sound boil_sound_;
    // The aim as on_aim() last saw it.
    bool aimed_ = false;
};

}  // namespace

Minigame& new_tea(Group& parent, const FrameSettings& frame) { return parent.add<Tea>(frame); }

}  // namespace nuffo
