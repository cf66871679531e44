/*
 * Builds a tree, two flower pots and the can that waters them, all in one garden group whose
 * coordinates they share. While the can is carried, it looks for a pot under its spout and runs a
 * watering timer, whose tick tells that pot to open its buds. The pot records this in the
 * context's growth flags, which its constructor reads, so a pot watered earlier is built with its
 * buds grown.
 */
#include "components/money_particles.h"
#include "restaurant/props/bud.h"
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/watering_can.h"

namespace nuffo {
namespace {

const ParticlePreset kTreeLeaves =
    falling_leaves("tree",
                   {"images/main_scene/tree_particle_1.png", "images/main_scene/tree_particle_2.png",
                    "images/main_scene/tree_particle_3.png"},
                   {15, 15});
const ParticlePreset kTulipPetals =
    falling_leaves("flower",
                   {"images/effects/flowers_1_leaf1.png", "images/effects/flowers_1_leaf2.png",
                    "images/effects/flowers_1_leaf3.png", "images/effects/flowers_1_leaf4.png"},
                   {13, 14});
const ParticlePreset kBushLeaves{
    .emitter = "bush_emitter",
    .type = "bush_particle",
    .emission = {.rate = 4, .delay = 100ms},
    .look = {.pictures = {"images/main_scene/bush_particle_1.png", "images/main_scene/bush_particle_2.png"},
             .size = {15, 10},
             .life = 4000ms,
             .speed = 40,
             .speed_variation = 15,
             .spread = 120,
             .weight = 0.05,
             .rotation_variation = 360,
             .spin = 120,
             .scale = 0.1,
             .scale_variation = 0.2,
             .grow = 1,
             .shrink_delay = 1500ms,
             .shrink = -2,
             .shape = EmissionShape::ring,
             .radius = 25,
             .ends_off_screen = true}};
const ParticlePreset kWaterDrops{.emitter = "water_emitter",
                                 .type = "water_particle",
                                 .direction = 230,
                                 .loops = true,
                                 .emission = {.rate = 25},
                                 .look = {.pictures = {"images/main_scene/water/drop.png"},
                                          .size = {10, 15},
                                          .speed = 40,
                                          .speed_variation = 15,
                                          .spread = 120,
                                          .weight = 0.2,
                                          .rotation = 130,
                                          .rotation_variation = 40,
                                          .spin = -20,
                                          .fade_out_delay = 500ms,
                                          .fade_out = -4,
                                          .scale = 0.1,
                                          .scale_variation = 0.2,
                                          .grow = 1,
                                          .shape = EmissionShape::disc,
                                          .radius = 5}};

constexpr Millis kWateringTime = 800ms;

// A pot whose buds open, one after another, once it has been watered.
class FlowerPot : public Prop {
public:
    struct Params {
        Vec2 at{};
        Rect watering_zone{};  // in the garden
        std::vector<Bud::Params> buds{};
        // Time from the start of one bud to the start of the next.
        Millis bud_interval{};
        double bud_slowness = 1;
        Vec2 stars{};
        // Must be set: the constructor and start_grow_buds() both follow it without a check for
        // null.
        bool GrowthFlags::*grown = nullptr;
    };

    FlowerPot(Group& parent, const Params& params) : Prop(parent, params.at), params_(params) {
        // A copy, so that the grown flag can be filled in without touching the caller's list.
        for (Bud::Params bud : params.buds) {
            bud.grown = context().grown.*params.grown;
            buds_.push_back(&plant.add<Bud>(bud));
        }
    }

    // The leaves and the buds, which squash together.
    Group& plant = front.add_group();

    void add_leaves(std::string_view picture, Vec2 size, double foot) {
        // The constructor has already added the buds, so the leaves must go behind them or they
        // would cover them.
        plant.add_picture(picture, size, {0, foot}, kBottomCentre).to_back();
    }
    // The spout must be given in the garden's coordinates, not the pot's.
    bool is_under(Vec2 spout) const { return point_in_rect(spout, params_.watering_zone); }

    void start_grow_buds() {
        // Reads the old flag and sets it in one step. The watering timer keeps ticking while the
        // can stays, so without this the stars and the buds would start again at every tick. The
        // flag is set before the buds open, so a pot rebuilt halfway through counts as grown.
        if (std::exchange(context().grown.*params_.grown, true)) return;
        shoot_money_particles(front, params_.stars);
        const Tween opening = sequence();
        // The bush's five buds start at 0, 100, 200, 300 and 400ms, the two tulips at 0 and 300ms.
        for (Bud* bud : buds_)
            opening.then([this, bud] { bud->grow(params_.bud_slowness); }).wait(params_.bud_interval);
    }

private:
    Params params_;
    std::vector<Bud*> buds_;
};

// The can that sprinkles drops. It waters the first of the pots that its spout is over.
class FlowerCan : public WateringCan {
public:
    FlowerCan(Group& garden, std::array<FlowerPot*, 2> pots)
        : WateringCan(garden, {.home = {-102, 92},
                               .banner_offset = 50,
                               .pour = {.sound = "clinic_flower_water",
                                        .tilt = -50,
                                        .stream = &kWaterDrops,
                                        .mouth = {-34.1, 14.9},
                                        .emits_over_world = true},
                               .spout = {-32.5, 37.5},
                               .left_table = 5,
                               .tickle_height = 110}),
          pots_(pots) {
        add_picture("images/main_scene/watering_can.png", {85, 60});
    }

private:
    void carried() override {
        WateringCan::carried();
        // Where both zones hold the spout, the earlier pot in the array wins, which is the bush.
        const auto found = std::ranges::find_if(pots_, [this](const FlowerPot* pot) { return pot->is_under(spout()); });
        // Leaving the zones loses the time gathered so far: after 700ms over a pot and a moment
        // away, the count starts from nothing.
        if (found == pots_.end()) return cancel_timer("watering");
        // The timer reads target_ when it ticks, not when it starts. A can that passes straight
        // from one pot to the other keeps its count, so 600ms over the bush and 200ms over the
        // tulips water the tulips.
        target_ = *found;
        // Starts only when no timer runs, so further moves over a pot leave the count alone.
        if (!has_timer("watering")) every("watering", kWateringTime, [this] { target_->start_grow_buds(); });
    }

    void let_go() override {
        // Without this, a can that has been put down would go on watering its last target.
        cancel_timer("watering");
        WateringCan::let_go();
    }

    std::array<FlowerPot*, 2> pots_;
    // Null until the spout first meets a pot. The timer starts only after it is set, so the
    // callback never finds it null.
    FlowerPot* target_ = nullptr;
};

void add_tree(Group& garden, bool no_touch) {
    Prop& tree = garden.add<Prop>(Vec2{0, -5});
    tree.back.add_picture("images/main_scene/tree_pot.png", {105, 175});
    tree.front.add_picture("images/main_scene/tree.png", {192, 115}, {0, -40}, kBottomCentre);
    // The leaves belong to the garden and not to the tree, so their place is in garden
    // coordinates.
    if (!no_touch) rustle_on_press(tree, tree.front, [&garden] { shake_out(kTreeLeaves, garden, {0, -100}); });
}

FlowerPot& add_bush(Group& garden) {
    auto& pot = garden.add<FlowerPot>(
        {.at = {-76.6, 63.05},
         .watering_zone = Rect::around({-77, -11}, {70, 130}),
         .buds = {{1, {-25, -28}}, {1, {-12, -52}}, {1, {1, -30}}, {1, {15, -50}}, {1, {27, -24}}},
         .bud_interval = 100ms,
         .stars = {0, -50},
         .grown = &GrowthFlags::grown_buds_2});
    pot.back.add_picture("images/main_scene/bush_pot_bg.png", {75, 70}, {0, 5});
    pot.add_leaves("images/main_scene/bush.png", {85, 70}, -7);
    // The plant group is already in front, so this picture comes after it and hides the feet of
    // the leaves and buds.
    pot.front.add_picture("images/main_scene/bush_pot_fg.png", {75, 70}, {0, 5});
    rustle_on_press(pot, pot.plant, [&garden] { shake_out(kBushLeaves, garden, {-90, 25}); });
    return pot;
}

FlowerPot& add_tulips(Group& garden) {
    auto& pot = garden.add<FlowerPot>({.at = {-7.3, 88},
                                       .watering_zone = Rect::around({-9, 43}, {90, 130}),
                                       .buds = {{3, {-16, -37}}, {2, {17, -40}}},
                                       .bud_interval = 300ms,
                                       .bud_slowness = 2,
                                       .stars = {0, -20},
                                       .grown = &GrowthFlags::grown_buds_1});
    pot.back.add_picture("images/main_scene/flowers_pod.png", {90, 55});
    pot.add_leaves("images/main_scene/flowers_1.png", {110, 40}, -6);
    rustle_on_press(pot, pot.plant, [&garden] { shake_out(kTulipPetals, garden, {-7, 60}); });
    return pot;
}

}  // namespace

// A lemon tree, a bush and a trough of tulips on the terrace, with their watering can.
Node& new_flower_garden(const Site& site) {
    Group& garden = site.group.add_group(site.at);
    // Only the tree heeds no_touch; the pots and the can still answer.
    add_tree(garden, site.no_touch);
    // Braces evaluate from left to right, so the bush is built before the tulips, and the can
    // after both, which places it over them. The same order decides which pot is watered first
    // where their zones meet.
    garden.add<FlowerCan>(std::array{&add_bush(garden), &add_tulips(garden)});
    return garden;
}

}  // namespace nuffo
