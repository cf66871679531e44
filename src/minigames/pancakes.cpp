/*
 * Lets the player drag three pancakes from the griddle onto a plate, then tops the stack and
 * offers two shakers of sweets. The pancakes are dragged as pieces of station_, which has a plate
 * of its own. When the third has landed, seat() hides station_ and builds the same stack from
 * plain pictures in a dish at the same position, and the toppings grow on that dish. release()
 * counts the pancakes accepted, seat() those that have landed.
 */
#include <array>

#include "components/splash_drops.h"
#include "minigames/dishes.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/frying_pan.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"
#include "minigames/kit/piece.h"
#include "minigames/kit/shaker.h"

namespace nuffo {
namespace {

constexpr Vec2 kPlateSize{158, 115};
constexpr Vec2 kPancakeSize{135, 100};
constexpr Rect kPlateZone = Rect::around({-5, -60}, {150, 200});
// What the toppings grow from.
constexpr Pose kSpeckAboveDish{.y = -50, .scale = 0.00001};
// The stack, from the bottom up.
constexpr std::array<Vec2, 3> kSeats{{{0, -10}, {10, -25}, {0, -40}}};

// The offsets add up. For honey, the top pancake lies at {0, -40}, so the sauce stands at {0, -50}
// and the garnish at {5, -55}; a smaller y is higher.
struct Toppings {
    Vec2 sauce_offset;    // from the top pancake
    Vec2 garnish_offset;  // from the sauce
    double sauce_margin;
    double pancake_margin;
};

constexpr Toppings kToppings[] = {
    {{0, -10}, {5, -5}, 11, 9},   // honey
    {{-2, -7}, {0, -25}, 7, 4},   // strawberry
    {{-2, -2}, {0, -30}, 8, 8},   // blueberry
    {{0, -12}, {0, -20}, 11, 2},  // banana
    {{0, 0}, {0, -40}, 0, 8},     // cream
};

// Stack three pancakes from the griddle on the plate, and shake sweets over them.
class Pancakes : public Minigame {
public:
    using Minigame::Minigame;

private:
    // Dresses the table, and returns the griddle.
    Picture& add_kitchen() {
        Picture& griddle = add_scenery(back, {"scene/board.png", {215, 113}, {400, table_top() + 40}});
        add_scenery(back, {{"scene/oil.png", {108, 198}, {-8, 200}}, {"scene/flour.png", {130, 140}, {452, 312}}});
        return griddle;
    }

    void add_food() override {
        Piece& first = add_pancake({150, -40});
        Piece& second = add_pancake({170, -60});
        Piece& third = add_pancake({190, -40});
        steam(engine(), 15, &front).place(third, {}).start();

        drop_in(first, {.sound = "bread_fall"});
        drop_in(second,
                {.delay = kDropInGap, .sound = "meat_fall", .on_land = [this] { sizzle_ = start_frying(*this); }});
        // The first two pancakes are enabled only when the third has come to rest, so the dragging
        // starts with the whole batch in place. The lambda refers to the pieces themselves, which
        // outlive the local names.
        drop_in(third, {.delay = 2 * kDropInGap, .sound = "bread_fall", .on_rest = [&first, &second, &third] {
                            first.enable();
                            second.enable();
                            third.offer();
                        }});
    }

    Piece& add_pancake(Vec2 at) {
        Piece& pancake = station_.back.add<Piece>(
            {.picture = variant_picture("pancake.png"), .size = kPancakeSize, .at = at, .held_in = &station_.front});
        pancake.on_release = [this, &pancake] { release(pancake); };
        return pancake;
    }

    void release(Piece& pancake) {
        if (pancake.is_in(kPlateZone)) {
            // The seat is taken at the release, not on landing, so two pancakes gliding at once
            // get different seats: if the second is let go while the first is under way, they hold
            // kSeats[0] and kSeats[1]. The three pancakes just fill the three seats.
            pancake.glide_to(kSeats[accepted_++], {.sound = "bread_fall"}, [this, &pancake] { seat(pancake); });
            start_money_particles(front, station_.position);
        } else {
            pancake.fly_back({.sound = "bread_fall"}, [this, &pancake] { station_.middle.insert(pancake); });
        }
    }

    void seat(Piece& pancake) {
        station_.back.insert(pancake);
        // Steam and sizzling end with the first pancake that lands, and the calls are repeated for
        // the others. The third landing brings seated_ to 3 and goes on to the exchange.
        engine().particles().stop(kSteamEmitter);
        sizzle_.stop();
        if (++seated_ < kSeats.size()) return;

        animate(griddle_).to({.x = screen().right + 500}, 200ms, Ease::in_sine);
        station_.visible = false;
        // Has to come before add_toppings(), which reaches the new dish through food().
        add_finished_stack();
        add_toppings();
    }

    void add_finished_stack() {
        Dish& stack = new_food(station_.position);
        stack.counts_for_top(stack.back.add_picture(picture("scene/plate.png"), kPlateSize));
        for (const Vec2 seat : kSeats) {
            stack.counts_for_top(stack.back.add_picture(variant_picture("pancake.png"), kPancakeSize, seat),
                                 seat == kSeats.back() ? for_variant(kToppings).pancake_margin : 0);
        }
    }

    void add_toppings() {
        const Toppings& toppings = for_variant(kToppings);
        Dish& stack = food();
        Picture& sauce =
            stack.back.add_picture(variant_picture("topping1.png"), {135, 98}, kSeats.back() + toppings.sauce_offset);
        // Reads the sauce's position, so it must come before the animation below moves the sauce.
        Picture& garnish = stack.back.add_picture(variant_picture("toppping2.png"), {85, 65},
                                                  sauce.position + toppings.garnish_offset);
        stack.counts_for_top(sauce, toppings.sauce_margin);
        stack.counts_for_top(garnish);

        splash_drops(front, stack.position - Vec2{0, 10}, variant(), {26, 26});
        animate(garnish).wait(400ms).from(kSpeckAboveDish, 400ms, Ease::out_back);
        // The garnish grows from 400 to 800 ms. The sauce is done at 600 ms, and its wait of 500
        // ms puts finish_dish() at 1100 ms, when both have settled.
        animate(sauce).from(kSpeckAboveDish, 600ms, Ease::out_back).wait(500ms).then([this] { finish_dish(500ms); });
    }

    void drop_sprinkles() override {
        drop_shakers(*this, {sweet_shaker("ball", {68.9, 97.8}), sweet_shaker("star", {103.5, 136.2})});
    }

    // The two shakers differ only in shape and start. For "ball" the shaker's own picture is
    // "decoration_balls.png", while the falling sweets take the pictures that numbered() derives
    // from the same stem.
    ShakerParams sweet_shaker(std::string_view shape, Vec2 start) const {
        const std::string stem = picture("preparation/decoration_") += shape;
        constexpr Vec2 kSweetSize{15, 15};
        return {.start = start,
                .picture = stem + "s.png",
                .size = {55, 100},
                .tilt_angle = 100,
                .emitter_offset = {15, 10},
                .emitter_direction = 150,
                .emission_rate = 5,
                .sprinkles = sprinkle({.pictures = numbered(stem, 4),
                                       .size = kSweetSize,
                                       .life = 500ms,
                                       .speed = 40,
                                       .rotation = 150,
                                       .grow = 2,
                                       .scale_max = 3,
                                       .radius = 1}),
                .stamp = {.size = kSweetSize},
                .snap_border = {-65, -60, 65, 60},
                .noise = {.sounds = {"candy_shake_1", "candy_shake_2"}}};
    }

    // Declared before station_, which takes its height from the griddle: with the griddle at
    // table_top() + 40, the station stands at table_top() + 70.
    Picture& griddle_ = add_kitchen();
    Station& station_ = back.add<Station>(Vec2{215, griddle_.position.y + 30});
    Picture& plate_ = station_.back.add_picture(picture("scene/plate.png"), kPlateSize);
    Sound sizzle_;
    std::size_t accepted_ = 0;  // let go over the plate
    std::size_t seated_ = 0;    // come to rest on it
};

}  // namespace

Minigame& new_pancakes(Group& parent, const FrameSettings& frame) { return parent.add<Pancakes>(frame); }

}  // namespace nuffo
