/*
 * Shows a bowl whose oyster reacts to being fed. The tin follows the drag and watches where its
 * food falls; for each full second over the water it calls back to the aquarium, which tries to
 * blow a bubble and to grow the oyster. Both reactions guard themselves, so the tin may report as
 * often as it likes. The growth is remembered in the context, outside the prop, so a rebuilt
 * aquarium starts with the right size.
 */
#include "components/money_particles.h"
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/tool.h"
#include "restaurant/props/side_tables.h"

namespace nuffo {
namespace {

const ParticlePreset kFishFood{.emitter = "fishfood_emitter",
                               .type = "fishfood_particle",
                               .direction = 200,
                               .loops = true,
                               .emission = {.rate = 10},
                               .look = {.pictures = {"images/main_scene/mini_tables/food_particle_1.png",
                                                     "images/main_scene/mini_tables/food_particle_2.png",
                                                     "images/main_scene/mini_tables/food_particle_3.png"},
                                        .size = {8, 8},
                                        .speed = 40,
                                        .speed_variation = 15,
                                        .spread = 30,
                                        .weight = 0.1,
                                        .rotation = 160,
                                        .rotation_variation = 10,
                                        .fade_out_delay = 500ms,
                                        .fade_out = -4,
                                        .scale = 0.1,
                                        .scale_variation = 0.2,
                                        .grow = 1,
                                        .shape = EmissionShape::disc,
                                        .radius = 2}};

constexpr Vec2 kBowl{10, -32};
constexpr Rect kWaterZone = Rect::around({-10, -42}, {90, 80});
// Added to the tin's position to find where the food lands: a tin at {25, -107} pours at {-10,
// -42}, the point the water zone is built around.
constexpr Vec2 kPourPoint{-35, 65};  // from the tin
constexpr Vec2 kBubbleStart{0, -32};
constexpr Vec2 kSurface{0, -52};
constexpr double kTiny = 0.0001;
constexpr double kNewRing = 0.2;
constexpr Millis kBubbleTime = 1000ms;
constexpr Millis kRingInterval = 444ms;

// The tin of oyster food. It reports each full second for which the food has been falling into the water.
class FoodTin : public PouringTool {
public:
    FoodTin(Group& aquarium, Callback fed)
        : PouringTool(aquarium, {-43, -18}, {}, {.sound = "cancer_feed", .stream = &kFishFood, .mouth = {-18, 15}}),
          fed_(std::move(fed)) {
        add_picture("images/main_scene/mini_tables/oyster_food.png", {45, 70});
    }

private:
    void picked_up() override {
        // Raises the whole aquarium among its siblings, so that the tin is not carried behind a
        // neighbouring prop.
        parent()->to_front();
        PouringTool::picked_up();
        sounds().button_sound();
    }

    void carried() override {
        PouringTool::carried();
        // Leaving the water drops the second in progress: 900 ms over the bowl, a slip outside and
        // 900 ms more report nothing.
        if (!point_in_rect(position + kPourPoint, kWaterZone)) return cancel_timer("feeding");
        // Carrying calls this again and again, so a running timer must be left alone; restarting
        // it each time would keep the second from ever filling up.
        if (!has_timer("feeding")) every("feeding", 1000ms, fed_);
    }

    void let_go() override {
        // Without this the timer would go on feeding the oyster after the tin was put down.
        cancel_timer("feeding");
        PouringTool::let_go();
    }

    Callback fed_;
};

// A fish bowl with an oyster in it. Fed from the tin, the oyster blows bubbles; its first meal of a run makes it grow.
class Aquarium : public Prop {
public:
    Aquarium(Group& parent, Vec2 at) : Prop(parent, at) {
        add_low_table_on_rug(back, {0, 30});
        back.add_picture("images/main_scene/mini_tables/aquarium_fg.png", {110, 100}, kBowl);
        // An oyster that has not yet been fed in this run starts at half size.
        if (!context().grown.crab_scaled) oyster_.set_scale(0.5);
        // The negative x mirrors the picture, so the two weeds do not look alike.
        far_weed_.scale = {-0.8, 0.8};
        bubble_.set_scale(kTiny);
        for (Picture*& ring : rings_) {
            ring = &front.add_picture("images/main_scene/mini_tables/wave.png", {40, 20}, kSurface);
            ring->visible = false;
        }
        // Added after the weeds, oyster, bubble and rings, so this front of the bowl covers them.
        front.add_picture("images/main_scene/mini_tables/aquarium_fg1.png", {110, 100}, kBowl);
        add<FoodTin>([this] {
            blow_bubble();
            grow_oyster();
        });
    }

private:
    Picture& add_weed(Vec2 at) {
        Picture& weed = front.add_picture("images/main_scene/mini_tables/grass.png", {55, 65}, at);
        waver(weed, {0.08, 10, 1});
        return weed;
    }

    void blow_bubble() {
        // Ignores a meal while a bubble rises or its rings still spread. Testing the last ring is
        // enough: it waits longest, 888 ms, and fades 1500 ms later, after the others.
        if (has_transition("bubble") || rings_.back()->visible) return;
        play_sound("cancer_bubble");
        // At the surface the bubble jumps back to its start at a tiny scale, ready for the next
        // meal, and the rings take over where it burst.
        animate(bubble_, "bubble")
            .to({.position = kSurface, .scale = 1}, kBubbleTime, Ease::in_sine)
            .set({.position = kBubbleStart, .scale = kTiny})
            .then([this] {
                // The three rings set off after 0, 444 and 888 ms.
                for (std::size_t i = 0; i < rings_.size(); ++i) ripple(*rings_[i], kRingInterval * i);
            });
    }

    static void ripple(Picture& ring, Millis delay) {
        // Made visible before the wait, not after it, so that blow_bubble sees the last ring as
        // busy from the start. The other resets undo the end of the previous ripple, which left
        // the ring large and transparent.
        ring.visible = true;
        ring.alpha = 1;
        ring.set_scale(kNewRing);
        ring.animate()
            .wait(delay)
            .to({.scale = 1}, 1000ms, Ease::in_sine)
            .to({.scale = 1.1, .alpha = 0}, 500ms, Ease::out_sine)
            .then([&ring] { ring.visible = false; });
    }

    void grow_oyster() {
        // Set before the animation starts, so a meal one second later finds it done and cannot
        // restart the growth or pay out again.
        if (std::exchange(context().grown.crab_scaled, true)) return;
        // The oyster first squashes from 0.5 to 0.6 wide and 0.4 high, releases the money, then
        // springs to full size.
        animate(oyster_)
            .to({.scale_x = 0.6, .scale_y = 0.4}, 600ms, Ease::in_sine)
            .then([this] {
                shoot_money_particles(front, {0, -50});
            })
            .to({.scale = 1}, 1500ms, Ease::out_elastic);
    }

    // The order of these members is the order of drawing, with the oyster between the two weeds;
    // moving a line changes what covers what.
    Picture& far_weed_ = add_weed({-16, -26});
    Picture& oyster_ = front.add_picture("images/main_scene/mini_tables/oyster.png", {75, 45}, {6, 6}, kBottomCentre);
    Picture& near_weed_ = add_weed({40, -22});
    Picture& bubble_ = front.add_picture("images/main_scene/mini_tables/bubble.png", {8, 8}, kBubbleStart);
    std::array<Picture*, 3> rings_{};
};

}  // namespace

Node& new_aquarium(const Site& site) { return site.group.add<Aquarium>(site.at); }

}  // namespace nuffo
