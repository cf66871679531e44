/*
 * Runs a coffee machine with one mug that is carried twice: empty on the way to the spout, full on
 * the way back to the saucer. brewed_ decides which of the two release handlers runs. A landing
 * under the spout arms the start button, the button starts the brewing, and the end of the shaking
 * calls stop_machine, which offers the mug to the player again. The mug piece belongs to the
 * machine's group throughout, so its zones are in the machine's coordinates, and serve builds a
 * second mug in the dish.
 */
#include <fmt/format.h>

#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kMachinePlace{359, 171};
constexpr Vec2 kMachineSize{165, 230};
constexpr double kHolderTravel = 15;
constexpr int kBars = 3;

constexpr Vec2 kSaucerPlace{153.2, 188.5};
constexpr Vec2 kMugSize{130, 140};
constexpr double kToppingMargins[] = {31, 18, 20, 23, 2};
constexpr Hop kSaucerHop{.step = 100ms, .scale_return = 250ms};
constexpr Landing kClink{.sound = "coffee_pot"};

// In the machine's coordinates.
constexpr Vec2 kUnderSpout{-4.8, 20};
// Works out at {-205.8, 17.5}. The full mug glides to exactly this point, without a random offset,
// so that the dish's own mug can replace it unnoticed.
constexpr Vec2 kSaucer = kSaucerPlace - kMachinePlace;
constexpr Rect kBrewingZone = Rect::around({}, {220, 200});
constexpr Rect kSaucerZone = Rect::around(kSaucer - Vec2{0, 70}, {120, 300});

// Stand the mug under the spout, press the button, and bring the full mug back to its saucer.
class Coffee : public Minigame {
public:
    Coffee(Group& parent, const FrameSettings& frame) : Minigame(parent, frame) {
        add_scenery(wall, {"scene/board.png", {395, 180}, {200, screen().top}, kTopLeft});
        add_wall_shelf({{"scene/shelf_bag.png", {115, 80}, {18, -41}}}, {-32, 91});
        add_scenery(back, {{"scene/sugar_cubes.png", {90, 70}, {-7.1, 301.23}},
                           {"scene/plates.png", {155, 120}, {532, 282}},
                           {"scene/coffee_beams.png", {68, 35}, {-36, 199}},
                           {"scene/coffee_beams.png", {68, 35}, {143, 321}}});
        // Member initialisers have run before this body, so machine_ is older than the scenery
        // just added to the back layer and has to be raised above it.
        machine_.to_front();
        shaking_.back.add_picture(picture("preparation/machine_bg.png"), kMachineSize);
    }

private:
    void on_destroy() override { brewing_sound_.stop(); }

    void add_food() override {
        Dish& dish = new_food(kSaucerPlace);
        dish.back.add_picture(variant_picture("coffee_plate.png"), kMugSize);
        machine_.to_front();
        drop_in(dish, {.above = 150, .time = 300ms, .sound = "all_on_shelf", .hop = kSaucerHop});

        mug_ = &shaking_.front.add<Piece>({.at = kSaucer, .held_in = &shaking_.front});
        coffee_ = &add_mug(*mug_);
        // The mug already contains its coffee picture; hiding that makes it look empty until
        // start_machine fades it in.
        coffee_->alpha = 0;
        mug_->on_release = [this] { brewed_ ? release_full_mug() : release_empty_mug(); };
        mug_->offer();
        drop_in(*mug_, {.above = 200, .delay = 300ms, .ease = Ease::in_sine});
    }

    // Returns the coffee in it.
    Picture& add_mug(Group& group) const {
        // The order matters: the coffee lies over the mug's back and under its front.
        group.add_picture(variant_picture("coffee_bg.png"), kMugSize);
        Picture& coffee = group.add_picture(variant_picture("coffee.png"), kMugSize);
        group.add_picture(variant_picture("coffee_fg.png"), kMugSize);
        return coffee;
    }

    void release_empty_mug() {
        if (!mug_->is_in(kBrewingZone)) return mug_->fly_back(kClink);
        // The middle layer puts the mug behind the holder and the machine's front before it glides
        // in.
        shaking_.middle.insert(*mug_);
        mug_->glide_to(kUnderSpout, kClink, [this] { button_.start_hint([this] { start_machine(); }); });
    }

    void start_machine() {
        animate(*coffee_).to({.alpha = 1}, 2000ms);
        raise_progress();
        slow_steam(shaking_.middle).place(shaking_.middle, kUnderSpout - Vec2{0, 15}).start();
        animate(holder_).by({.y = kHolderTravel}, 100ms).then([this] {
            brewing_sound_ = play_sound("coffeemaker");
            // The shaking is the brewing clock, as its end triggers stop_machine. A change to its
            // time or loops has to leave room for the 2500 ms that the progress bars need.
            shake(shaking_,
                  {.angle = 1, .time = 150ms, .loops = 18, .half_shake = true, .callback = [this] { stop_machine(); }});
        });
    }

    void raise_progress() {
        for (int number = 1; number <= kBars; ++number) {
            const std::string file = picture(fmt::format("preparation/machine_bar_{}.png", number));
            Picture& bar = shaking_.front.add_picture(file, {45, 25}, {0, -45});
            // The bars wait 0, 1200 and 2400 ms, and the last is fully visible at 2500 ms.
            animate(bar).wait(1200ms * (number - 1)).from({.alpha = 0}, 100ms, Ease::in_sine);
        }
    }

    void stop_machine() {
        button_.switch_off();
        start_money_particles(front, kMachinePlace);
        brewing_sound_.stop();
        animate(holder_).by({.y = -kHolderTravel}, 100ms).then([this] {
            engine().particles().stop(kSteamEmitter);
            // Has to be set before the mug is offered, or its next release would be treated as
            // that of an empty mug.
            brewed_ = true;
            mug_->offer();
        });
    }

    void release_full_mug() {
        if (mug_->is_in(kSaucerZone)) return mug_->glide_to(kSaucer, kClink, [this] { serve(); });
        shaking_.middle.insert(*mug_);
        mug_->fly_back(kClink);
    }

    void serve() {
        // The dish needs a mug of its own, because this one belongs to the machine and slides out
        // with it.
        mug_->visible = false;
        add_mug(food().middle);
        Picture& topping = food().front.add_picture(variant_picture("coffee_topping.png"), kMugSize);
        top_with(food().counts_for_top(topping, for_variant(kToppingMargins)), 50);
        start_star_particles(front, kSaucerPlace);
        slide_out(machine_).then([this] { show_decor_options(); });
    }

    Group& machine_ = back.add_group(kMachinePlace);
    Picture& cable_ = machine_.add_picture(picture("preparation/machine_cable.png"), {200, 50}, {133.7, 34.66});
    // A group of its own inside the machine, so that the shake moves the body, the button and the
    // mug but not the cable.
    Station& shaking_ = machine_.add<Station>();
    Picture& holder_ =
        shaking_.front.add_picture(picture("preparation/machine_holder.png"), {160, 95}, {32.77, -31.11});
    Picture& head_ = shaking_.front.add_picture(picture("preparation/machine_fg.png"), kMachineSize);
    StartButton& button_ = shaking_.front.add<StartButton>({.off = picture("preparation/off.png"),
                                                            .on = picture("preparation/on.png"),
                                                            .size = {35, 35},
                                                            .at = {0.44, -93.33},
                                                            .glow = StartButton::Glow{.picture = kFireGlow,
                                                                                      .size = kFireGlowSize,
                                                                                      .offset = {0.44, 2.23},
                                                                                      .scale = {0.28, 0.3},
                                                                                      .blend = Blend::add,
                                                                                      .alpha = 0.6}});
    Piece* mug_ = nullptr;
    Picture* coffee_ = nullptr;
    Sound brewing_sound_;
    bool brewed_ = false;
};

}  // namespace

Minigame& new_coffee(Group& parent, const FrameSettings& frame) { return parent.add<Coffee>(frame); }

}  // namespace nuffo
