/*
 * Builds a garden of two plants and a can that drips simulated water on them. The can is given
 * both plants: it makes their outlines obstacles for its liquid, and at each pour takes the drops
 * out of each plant's soil and hands their number to that plant. A plant adds these up until it
 * ripens, and notes that in the context's growth flags, from which a later garden starts its
 * fruits.
 */
#include "components/characters/character.h"
#include "components/cup_bounds.h"
#include "components/money_particles.h"
#include "engine/liquid/liquid.h"
#include "restaurant/props/bud.h"
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/prop_host.h"
#include "restaurant/props/watering_can.h"

namespace nuffo {
namespace {

struct Crop {
    std::string_view picture;
    Vec2 size;
    Vec2 at;
    int fruit_look;
    std::array<Vec2, 2> fruits;  // from `at`; everything below is in the garden's coordinates
    std::string_view outline;
    Vec2 outline_at;
    Rect soil;  // water that gets here counts
    Vec2 stars;
    // A pointer to member, so that one plant class can serve both crops, each with its own flag.
    bool GrowthFlags::*grown;
};
constexpr Crop kTomato{.picture = "images/main_scene/plant_1.png",
                       .size = {70, 160},
                       .at = {0, 0},
                       .fruit_look = 5,
                       .fruits = {{{-19, -15}, {18, -43}}},
                       .outline = "plant_1",
                       .outline_at = {-0.22, 0.1},
                       .soil = Rect::around({-2.22, 28.6}, {50, 5}),
                       .stars = {0, -20},
                       .grown = &GrowthFlags::tomato_grown};
constexpr Crop kPeppers{.picture = "images/main_scene/plant_2.png",
                        .size = {70, 125},
                        .at = {70, 15},
                        .fruit_look = 4,
                        .fruits = {{{-17, -23}, {17, -31}}},
                        .outline = "plant_2",
                        .outline_at = {70, 13},
                        .soil = Rect::around({70, 33.5}, {40, 5}),
                        .stars = {70, 0},
                        .grown = &GrowthFlags::peppers_grown};

constexpr int kDropsToRipen = 11;
constexpr int kLeftTable = 3;
// This guest's order bubble would be in the can's way.
constexpr CharacterId kNearestGuest = CharacterId::at(kLeftTable, 1);

// A tomato or pepper plant. Its two fruits wobble under the finger, and ripen once enough water has reached the soil.
class VegetablePlant : public Prop {
public:
    VegetablePlant(Group& parent, const Crop& crop, bool no_touch) : Prop(parent, crop.at), crop(crop) {
        back.add_picture(crop.picture, crop.size);
        for (const Vec2 at : crop.fruits) {
            fruits_.push_back(
                &front.add<Bud>({.look = crop.fruit_look, .at = at, .stalk = kTopCentre, .grown = grown()}));
        }
        if (!no_touch) on_press(*this, {.began = [this](const Touch&) { press(); }, .released = [this] { release(); }});
    }

    // Refers to the crop and does not copy it, so the crop must outlive the plant, as the two
    // constants above do.
    const Crop& crop;

    // Ripens the plant once. Below 11 drops the first test returns before the flag is touched;
    // from 11 on, std::exchange sets the flag and yields its old value. With 10 drops counted, one
    // more sets it and goes on to the reward; the call after that finds it true and returns. A
    // plant that was grown from the start returns here too.
    void drink(int drops) {
        drops_ += drops;
        if (drops_ < kDropsToRipen || std::exchange(grown(), true)) return;
        // The stars' place is in the garden's coordinates, hence the parent and not the plant
        // itself.
        shoot_money_particles(*parent(), crop.stars);
        for (Bud* fruit : fruits_) fruit->grow(2);
    }

private:
    bool& grown() { return context().grown.*crop.grown; }

    void press() {
        play_sound("leaves_fly");
        for (Bud* fruit : fruits_) press_squash(*fruit, 100ms);
    }

    void release() {
        for (Bud* fruit : fruits_) release_squash(*fruit);
    }

    std::vector<Bud*> fruits_;
    int drops_ = 0;
};

// The can that pours real liquid, which runs down the plants' leaves to their soil.
class VegetableCan : public WateringCan {
public:
    VegetableCan(Group& garden, std::array<VegetablePlant*, 2> plants)
        : WateringCan(garden, {.home = {41, 56},
                               .banner_offset = 35,
                               .pour = {.sound = "clinic_flower_water", .mouth = {-21, 21}},
                               .spout = {-25, 30},
                               .left_table = kLeftTable,
                               .tickle_height = 140}),
          plants_(plants),
          water_(garden.add<Liquid>(
              {.picture = "images/effects/watering_can_2_particle.png", .radius = 3, .picture_radius = 5})) {
        add_picture("images/main_scene/watering_can_2.png", {45, 60});
        for (const VegetablePlant* plant : plants_)
            water_.add_obstacle(cup_bounds(plant->crop.outline), plant->crop.outline_at);
        each_tick("watering", [this] {
            // Ticks count only while the can pours, and every second one releases a drop: ticks 2,
            // 4, 6 and so on. One plant therefore needs at least 22 pouring ticks for its 11
            // drops.
            if (pouring() && ++pour_ticks_ % 2 == 0) pour();
        });
    }

private:
    void picked_up() override {
        if (Character* guest = host_of(*this).guest(kNearestGuest)) {
            guest->show_bubble(false);
            guest->is_hanging = true;
        }
        WateringCan::picked_up();
    }

    void let_go() override {
        WateringCan::let_go();
        // The guest is looked up again, not remembered from the pick-up, since the seat may have
        // no guest by now.
        if (Character* guest = host_of(*this).guest(kNearestGuest)) guest->is_hanging = false;
        // The pick-up brought the garden to the front, so the left table is raised again once the
        // carry is over.
        host_of(*this).raise_table(kLeftTable);
    }

    void pour() {
        const auto jitter = [this] { return random().integer(-5, 5); };
        // The jitter spreads the stream: -35 to -25 sideways and 95 to 105 downwards.
        water_.add_drop({.at = mouth(), .velocity = {-30.0 + jitter(), 100.0 + jitter()}, .life = 1s});
        // Counted drops leave the liquid, so none is counted twice. The soil is looked at only
        // here, after a new drop is added, so water that arrives between pours waits for the next
        // one.
        for (VegetablePlant* plant : plants_) plant->drink(water_.remove_inside(plant->crop.soil));
    }

    std::array<VegetablePlant*, 2> plants_;
    Liquid& water_;
    int pour_ticks_ = 0;
};

}  // namespace

Node& new_vegetable_garden(const Site& site) {
    Group& garden = site.group.add_group(site.at);
    auto& tomato = garden.add<VegetablePlant>(kTomato, site.no_touch);
    auto& peppers = garden.add<VegetablePlant>(kPeppers, site.no_touch);
    // The plants must exist first: the can keeps their addresses and reads their crops as it is
    // built.
    garden.add<VegetableCan>(std::array{&tomato, &peppers});
    return garden;
}

}  // namespace nuffo
