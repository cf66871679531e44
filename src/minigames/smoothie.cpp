/*
 * Runs a pouring round in which a blender mixes fruit and its jar is then poured into a glass.
 * add_food() builds the glass, the fruit and the jar; the landing of the glass arms the button,
 * which runs mix(), and the end of the jar's shake runs mixed(), which offers the vessel. The
 * pouring then works through catch_box(), raise_food() and on_poured(). The y of the juice picture
 * is the fill level, and no other count is kept. The picture pointers are null until add_food()
 * has run, so the hooks that follow them must come later.
 */
#include <fmt/format.h>

#include "minigames/dishes.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/pouring_game.h"
#include "minigames/kit/start_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kJarSize{130, 115};
constexpr Hop kJarHop{.rise = 10};
constexpr std::string_view kSwirl = "swirl";
constexpr Millis kSwirlStep = 150ms;

constexpr Vec2 kGlassSize{80, 115};
constexpr Vec2 kGlassCentre{0, -45.4};  // above its coaster
constexpr double kEmptyDepth = 85;      // with the juice picture this far down, the glass looks empty
// From 85 up to 0 in steps of 0.5, the juice takes 170 calls of raise_food() to fill the glass.
constexpr double kRisePerDrop = 0.5;
constexpr double kToppingMargins[] = {21, 23, 17, 2, 9};

// Switch the blender on, and pour the mixed fruit from its jar into the glass.
class Smoothie : public PouringGame {
public:
    Smoothie(Group& parent, const FrameSettings& frame) : PouringGame(parent, frame) {
        add_wall_shelf({{"scene/umbrella.png", {85, 100}, {27, -45}}});
        add_scenery(wall, {"scene/palms.png", {485, 170}, {screen().right, table_top()}, kBottomRight});
        add_scenery(back, {{"scene/coconut.png", {100, 120}, {-40, 286}}, {"scene/cups.png", {110, 140}, {502, 180}}});
    }

private:
    // The handle outlives mix(), so a game that ends while the blender is heard can silence it.
    void on_destroy() override { blender_sound_.stop(); }

    void add_food() override {
        set_up_pouring(blender_, jar_,
                       {.particle = picture(fmt::format("preparation/spill/particle_{}.png", variant())),
                        .line = 120,
                        .tilt_time = 200ms,
                        .upright_time = 250ms,
                        .stream = {-55, 37},
                        .spray = {-58, 35},
                        .puff = {-55, 35},
                        .life = 2s,
                        .cup_swallows_spray = true,
                        .stars = {0, -70}});
        drop_glass();
        drop_in(back.add_picture(variant_picture("fruit.png"), {125, 95}, cutting_board_.position - Vec2{0, 20}),
                {.above = 150, .sound = "food_fall", .hop = kSmallHop});
        drop_jar();
    }

    void drop_glass() {
        Dish& dish = new_food({222, 254});
        dish.back.add_picture(picture("preparation/base.png"), {90, 65});
        dish.back.add_picture(picture("preparation/glass_back.png"), kGlassSize, kGlassCentre);
        // The mask sits on the group and not on the juice, so it stays over the glass while the
        // juice moves behind it.
        Group& inside = dish.middle.add_group(kGlassCentre);
        inside.set_mask(picture("preparation/glass_mask.png"));
        juice_ = &inside.add_picture(variant_picture("juice.png"), kGlassSize, {0, kEmptyDepth});
        Picture& glass = dish.front.add_picture(picture("preparation/glass.png"), kGlassSize, kGlassCentre);
        dish.counts_for_top(glass);

        // The captured glass is the dish's own picture, not a local, so the callback may run after
        // this method has returned.
        const auto landed = [this, &glass] {
            // The button gets its action only here. By then the jar is in place: it needs 200 ms
            // of waiting and 200 ms of falling, while the glass lands 1600 ms after it was
            // dropped.
            button_.start_hint([this] { mix(); });
            add_bounds(glass, "mg2_glass");
        };
        drop_in(dish,
                {.above = 50, .delay = 800ms, .time = 800ms, .ease = Ease::out_bounce, .hop = {}, .on_land = landed});
        // The usual out-bounce curve first touches its end after 1/2.75 of its time. With the
        // delay that is 800 + 291 ms, so the sound meets the first contact.
        after(1100ms, [this] { play_sound("all_on_shelf"); });
    }

    void drop_jar() {
        const auto add_content = [this](std::string_view name, double alpha) {
            Picture& content = jar_.add_picture(variant_picture(name), kJarSize);
            content.alpha = alpha;
            return &content;
        };
        // The calls run from the bottom of the stack to the top: the finished mix lies under both
        // swirls, and the fruit covers them all.
        mix_done_ = add_content("mixer_done.png", 0);
        mix1_ = add_content("mixer_mix1.png", 0);
        mix2_ = add_content("mixer_juice_mix2.png", 0);
        mix_fruit_ = add_content("mixer_fruit.png", 1);
        // The jar's front was added along with the members, before its contents, and would
        // otherwise be hidden by them.
        jar_front_.to_front();

        animate(jar_).wait(200ms).to({.y = -80}, 200ms, Ease::out_sine).then([this] {
            play_sound("plate_food_drop");
            landing_hop(jar_front_, kJarHop);
            // The other three contents are at alpha 0 now, so the fruit alone has to hop with the
            // jar.
            landing_hop(*mix_fruit_, kJarHop);
        });
    }

    void mix() {
        blender_sound_ = play_sound("blender_operate");
        cross_fade(*mix_fruit_, *mix1_, 200ms);
        // The finished mix fades in beneath the swirls and stays there, ready to be seen when
        // mixed() clears them.
        animate(*mix_done_).to({.alpha = 1}, 250ms);
        every(kSwirl, kSwirlStep, [this] {
            cross_fade(*mix2_, *mix1_, kSwirlStep);
            // After the swap mix2_ is the swirl now coming in and mix1_ the one to show next, so
            // each tick undoes the fade of the one before.
            std::swap(mix1_, mix2_);
        });
        shake(jar_, {.angle = 6, .time = 120ms, .loops = 14, .callback = [this] { mixed(); }});
    }

    void cross_fade(Picture& from, Picture& to, Millis time) {
        animate(from).to({.alpha = 0}, time);
        animate(to).to({.alpha = 1}, time);
    }

    void mixed() {
        // A tick after this point would fade a swirl back in over the finished mix, so the timer
        // goes first.
        cancel_timer(kSwirl);
        button_.switch_off();
        // Which swirl is showing depends on how many swaps there were, so both are faded.
        for (Picture* swirl : {mix1_, mix2_}) animate(*swirl).to({.alpha = 0}, 300ms);
        offer_vessel();
    }

    // It climbs at half the juice's pace.
    Vec2 catch_box() const override { return {0, (juice_->position.y - kEmptyDepth) / 2}; }

    // False means that the juice is already at 0 and nothing moved. Over a whole filling the catch
    // box goes from y 0 to (0 - 85) / 2 = -42.5.
    bool raise_food() override {
        if (juice_->position.y <= 0) return false;
        juice_->position.y -= kRisePerDrop;
        return true;
    }

    void on_poured() override {
        // Anchored at its bottom centre, the topping swells upwards from a fixed point.
        Picture& topping =
            food().front.add_picture(variant_picture("topping.png"), {80, 60}, {0, -68.4}, kBottomCentre);
        food().counts_for_top(topping, for_variant(kToppingMargins));
        animate(topping).from({.scale = 0.0001}, 750ms, Ease::out_elastic);
    }

    // Members are initialised in the order of their declaration, so blender_ must stay above the
    // parts built on it, and jar_ above jar_front_.
    Picture& cutting_board_ = add_cutting_board(60);
    Station& blender_ = back.add<Station>(Vec2{398.8, 193.3});
    Picture& base_ = blender_.back.add_picture(picture("preparation/mixer_base.png"), {180, 80});
    StartButton& button_ = blender_.back.add<StartButton>({.off = picture("preparation/mixer_button_off.png"),
                                                           .on = picture("preparation/mixer_button_on.png"),
                                                           .size = {35, 40},
                                                           .at = {-57.3, 1.3},
                                                           .glow = StartButton::Glow{}});
    // The jar waits far above its station until drop_jar() brings it down to y -80.
    Piece& jar_ = blender_.front.add<Piece>({.at = {-38.6, -600}});
    Picture& jar_front_ = jar_.add_picture(picture("preparation/mixer_fg.png"), kJarSize);
    Picture* mix_fruit_ = nullptr;
    Picture* mix1_ = nullptr;
    Picture* mix2_ = nullptr;
    Picture* mix_done_ = nullptr;
    Picture* juice_ = nullptr;
    Sound blender_sound_;
};

}  // namespace

Minigame& new_smoothie(Group& parent, const FrameSettings& frame) { return parent.add<Smoothie>(frame); }

}  // namespace nuffo
