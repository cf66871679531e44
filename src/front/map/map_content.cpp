/*
 * Builds the scrolling map in two layers: backdrops, restaurant and path in the back group, and
 * the mascot, presents and VIP deck in the front one. The mascot is created with the members,
 * before the constructor's body, because the present of the current level positions him while it
 * is being built. Touching the restaurant calls the same `leave` that ends a level-up ceremony.
 */
#include "front/map/map_content.h"

#include "components/money_particles.h"
#include "front/map/map_present.h"

namespace nuffo {
namespace {

// The path repeats itself, four nodes to a segment; the last segment, on the sand, has only two.
constexpr int kSegments = 6;
constexpr Vec2 kSegmentSize{385, 140};
constexpr Vec2 kFirstSegment{296, -7.1};
constexpr Vec2 kFirstNodes[] = {{151, -5.2}, {265, 15}, {357.6, -59}, {458.4, -82}};

struct Backdrop {
    const char* picture;
    double width;
};
constexpr Backdrop kBackdrops[] = {{"images/map/map1.png", 750},
                                   {"images/map/map2.png", 750},
                                   {"images/map/map3.png", 775},
                                   {"images/map/map4.png", 155}};

}  // namespace

Vec2 map_node_position(int id) {
    if (id <= 0) return {94, -100};
    // Node 6 gives 5 / 4, segment 1 with remainder 1, so it rests at {265 + 385, 15} = {650, 15}.
    const auto [segment, node] = std::div(id - 1, static_cast<int>(std::size(kFirstNodes)));
    return kFirstNodes[node] + Vec2{kSegmentSize.x * segment, 0};
}

MapContent::MapContent(Group& parent, MapWrapper& wrapper, Callback leave)
    : GameObject(parent), wrapper(wrapper), leave(std::move(leave)) {
    add_landscape();
    add_restaurant();
    add_path();
    for (int id = 0; id < kLastLevel; ++id) front_.add<MapPresent>(*this, id);
    vip_deck_ = &front_.add<VipDeckItem>(Vec2{2292, -2}, wrapper.back());
}

void MapContent::start_money_particles(Vec2 at) {
    play_sound("success_playful");
    engine().particles().obtain(money_burst_particles()).place(front_, at).burst();
}

void MapContent::add_landscape() {
    // The left edges fall at 0, 750, 1500 and 2275, and the last picture ends at 2430. That is
    // kMapWidth, which MapWrapper scrolls by, so the two have to change together.
    double left = 0;
    for (const auto& [picture, width] : kBackdrops) {
        back_.add_picture(picture, {width, 360}, {left, 0}, kCentreLeft);
        left += width;
    }
    back_.add_picture("images/map/palm.png", {120, 145}, {2408, -90});
}

void MapContent::add_restaurant() {
    Picture& restaurant = back_.add_picture("images/map/restaurant.png", {315, 170}, {-30, -200}, kTopLeft);
    on_touch(restaurant, [this, &restaurant](const Touch& touch) {
        if (!touch.began()) return;
        leave();
        bounce(restaurant, {{100ms, 1.01}, {100ms, 0.99}, {50ms, 1.01}, {50ms, 1}});
    });
}

void MapContent::add_path() {
    Vec2 centre = kFirstSegment;
    // Five full segments are laid here. The loop leaves `centre.x` at 296 + 5 * 385 = 2221, where
    // the sand segment goes.
    for (int segment = 1; segment < kSegments; ++segment, centre.x += kSegmentSize.x) {
        back_.add_picture("images/map/path_1.png", kSegmentSize, centre);
        back_.add_picture("images/map/path_3.png", kSegmentSize, centre);
    }
    back_.add_picture("images/map/path_2_sand.png", kSegmentSize, centre);
    back_.add_picture("images/map/path_4.png", {285, 140}, centre - Vec2{55, 0});
}

}  // namespace nuffo
