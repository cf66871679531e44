/*
 * Builds the restaurant's strip and hands out its parts. The constructor makes the layer groups
 * first, then fills them with backdrops, furnishings and tables; the order matters, because
 * `layer` dereferences one of those groups at each call. The wallpaper number lives in the saved
 * game, and `set_inside_wall_color` stores it and changes the picture to match. The remaining
 * methods pass requests from props on to the hub, the counter, the tables or the seats.
 */
#include "restaurant/world.h"

#include <fmt/format.h>

#include "foundation/shaders/shaders.h"
#include "restaurant/decorations_bowl.h"
#include "restaurant/hub.h"
#include "restaurant/progress_furniture.h"
#include "restaurant/props/fireplace.h"
#include "restaurant/props/layout.h"
#include "restaurant/scroller.h"
#include "restaurant/service/guest_table.h"
#include "restaurant/service/main_counter.h"
#include "restaurant/service/seat.h"
#include "restaurant/service/seating.h"
#include "restaurant/stickerboard.h"

namespace nuffo {
namespace {

using enum WorldLayer;

constexpr int kWallpaperCount = 5;
constexpr double kWallsY = -80;
constexpr Vec2 kBottomLeft{0, 1};

struct Backdrop {
    std::string_view picture;
    WorldLayer layer;
    Vec2 size;
    Vec2 at;
    Vec2 anchor = kCentre;
};

// Neighbouring pieces meet by their numbers: five of 750 reach 3750, where `bg_6_open` starts, and
// its 315 end at `kVipWallX`, 4065. `bg_8` spans 4125 to 4630, where `bg_9` begins. Moving or
// resizing one opens a gap or an overlap at the next.
constexpr Backdrop kBackdrops[] = {
    {"bg/bg_1", back2, {750, 360}, {0, 0}, kCentreLeft},
    {"bg/bg_2", back2, {750, 360}, {750, 0}, kCentreLeft},
    {"bg/bg_3", back2, {750, 360}, {1500, 0}, kCentreLeft},
    {"bg/bg_4", back2, {750, 360}, {2250, 0}, kCentreLeft},
    {"bg/bg_5", back2, {750, 360}, {3000, 0}, kCentreLeft},
    {"bg/entrance_sand", back0, {150, 63}, {3973, 150}},
    {"bg/bg_6_open", back2, {315, 360}, {3750, 0}, kCentreLeft},
    {"bg/entrance_board", back2, {60, 75}, {3773.5, 5.3}},
    {"bg/wall", back0, {70, 360}, {Restaurant::kVipWallX, 0}, kCentreLeft},
    {"bg/bg_8_bg", back2, {505, 265}, {4125, -192}, kTopLeft},
    {"bg/bg_8_fg", back1, {505, 235}, {4125, 180}, kBottomLeft},
    {"bg/bg_9_bg", back2, {505, 265}, {4630, -192}, kTopLeft},
    {"bg/bg_9_fg", back1, {505, 235}, {4630, 180}, kBottomLeft},
    {"vip_board", back1, {135, 133}, {4663, 6}},
};

std::string file_of(std::string_view picture) { return fmt::format("images/main_scene/{}.png", picture); }
std::string wallpaper_file(int number) { return file_of(fmt::format("bg/pattern_{}", number)); }
// Anything outside 1 to 5 becomes 1, which makes `next_wallpaper` go round: after 5 it asks for 6
// and gets 1.
int valid_wallpaper(int number) { return number < 1 || number > kWallpaperCount ? 1 : number; }

}  // namespace

Restaurant::Restaurant(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) {
    Seating(context(), hub.order_time).prepare_tables();
    for (Group*& group : layers_) group = &add_group();
    layer(back3).position.y = kWallsY;
    add_backdrops();
    add_furnishings();
    spawn_tables();
}

Picture& Restaurant::add_wall(std::string_view pattern, double left, Vec2 size, Vec2 tile_share) {
    Picture& wall = layer(back3).add_picture(pattern, size, {left, 0}, kCentreLeft);
    // `tile_share` is the part of the wall that one tile covers: {0.05, 0.25} gives 20 tiles
    // across and 4 down.
    wall.set_repeat(Vec2{1, 1} / tile_share);
    return wall;
}

void Restaurant::add_backdrops() {
    const int wallpaper = valid_wallpaper(game_data().decoration.wallpaper.value_or(1));
    add_wall(file_of("bg/pattern_brick"), 0, {1500, 226}, {0.05, 0.25});
    wall_in_ = &add_wall(wallpaper_file(wallpaper), 1516, {3315, 560}, {0.03, 0.2});
    // Needs `wall_in_`, set just above. It stores a number even when the saved game had none,
    // because `next_wallpaper` dereferences it.
    set_inside_wall_color(wallpaper);

    for (const Backdrop& backdrop : kBackdrops) {
        layer(backdrop.layer).add_picture(file_of(backdrop.picture), backdrop.size, backdrop.at, backdrop.anchor);
    }
    Picture& sun = layer(back2).add_picture(file_of("bg/sun_reflection"), {70, 75}, {4426, -52.5});
    sun.set_effect(kFlagShader, {0.02, 30, 4, 0});
    const std::string door = file_of(settings().christmas ? "christmas/christmas_door" : "bg/door");
    layer(front2).add_picture(door, {300, 360}, {1389, 0});
}

void Restaurant::add_furnishings() {
    // `counter` dereferences `counter_`, which stays null until the first of these callbacks has
    // run.
    const Fixtures fixtures{
        .counter =
            [this] {
                counter_ = &layer(middle2).add<MainCounter>(hub_, Vec2{3060, 90.32});
            },
        .decorations_bowl = [this](Vec2 at) { layer(back2).add<DecorationsBowl>(at); },
        .stickerboard =
            [this] {
                layer(back2).add<Stickerboard>(Vec2{1706, -48});
            },
    };
    const Furnishings furnishings = furnish(*this, fixtures);
    sink_ = &furnishings.sink;
    fireplace_ = &furnishings.fireplace;
    add_progress_furniture(*this, hub_);
}

void Restaurant::spawn_tables() {
    for (int number = 1; number <= kTableCount; ++number) {
        GuestTable& table = layer(front2).add<GuestTable>(hub_, number);
        tables_.push_back(&table);
        // Tables are made from 1 up, so each appends its seats after those of the table before.
        // `seat` relies on this order, looking up id n at index n - 1.
        std::ranges::copy(table.seats(), std::back_inserter(seats_));
    }
}

void Restaurant::set_inside_wall_color(int number) {
    game_data().decoration.wallpaper = valid_wallpaper(number);
    context().save_session();
    wall_in_->set_file(wallpaper_file(*game_data().decoration.wallpaper));
}

Group& Restaurant::overlay() { return hub_.front; }

void Restaurant::take_over_drag(const Touch& touch) { hub_.scroller().strip().send_touch(touch); }

void Restaurant::raise_counter() { counter().to_front(); }

void Restaurant::raise_table(int number) { table(number).to_front(); }

Character* Restaurant::guest(CharacterId id) { return seat(id).guest(); }

}  // namespace nuffo
