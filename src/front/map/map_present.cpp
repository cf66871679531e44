/*
 * Sets up a level's node by comparing its id with the player's current level, then answers taps on
 * it. Finished levels get a full dial and a tick, the current one its progress, and later ones a
 * lock over their present. If the progress has just filled up, the current node shows its present
 * too and sets the mascot back one node. The tap that follows runs from the present's hop into the
 * ceremony, and from the mascot's landing into `leave`.
 */
#include "front/map/map_present.h"

#include <fmt/format.h>

#include "components/buttons/dials.h"
#include "components/glow_pair.h"
#include "front/map/map_content.h"

namespace nuffo {
namespace {

constexpr int kLastNode = kLastLevel - 1;
constexpr Vec2 kMascotOffset{0, -10};
constexpr double kVanished = 0.0001;

// By the picture's number; the others are 60 x 70.
constexpr std::pair<int, Vec2> kLargePresents[] = {{1, {105, 95}},  {4, {125, 95}},  {6, {90, 100}},
                                                   {9, {100, 100}}, {12, {115, 80}}, {13, {60, 73}},
                                                   {15, {105, 80}}, {17, {95, 75}},  {19, {100, 100}}};

MapFigure& add_present(Group& node, int id) {
    // Node 0 borrows the picture of level 1, and the last node takes the one numbered kLastLevel,
    // one above its id.
    const int number = id == kLastNode ? kLastLevel : std::max(id, 1);
    const auto large = std::ranges::find(kLargePresents, number, &std::pair<int, Vec2>::first);
    return node.add<MapFigure>(fmt::format("images/map/map_presents/level_{}.png", number),
                               large == std::end(kLargePresents) ? Vec2{60, 70} : large->second);
}

}  // namespace

MapPresent::MapPresent(Group& parent, MapContent& map, int id)
    : GameObject(parent, map_node_position(id)), map_(map), id_(id), present_(add_present(*this, id)) {
    // With 5 levels unlocked the current node is 4: nodes up to 3 are finished, and 5 onwards are
    // locked.
    const int current = game_data().unlocked_levels - 1;
    present_.visible = id > current;
    if (id < current) {
        add_dial(100);
        add_picture("images/ui/tick_2.png", {30, 25}, {40, 57});
    } else if (id == current) {
        add_dial(id == kLastNode ? 100 : game_data().current_progress);
        map.mascot().position = position + kMascotOffset;
        // Reading the flag also clears it, so a later visit to the map does not offer the same
        // level-up again.
        if (std::exchange(flags().progress_full, false)) offer_level_up();
    } else {
        add_dial(0);
        add_lock();
    }
    visible = id > 0;
    on_touch([this](const Touch& event) { touch(event); });

    context().log("GAME", fmt::format("current level {}", game_data().unlocked_levels));
    context().log("GAME", fmt::format("current progress {}", game_data().current_progress));
    context().log("GAME", fmt::format("self id  {}", id));
}

void MapPresent::add_dial(double progress) {
    auto& dial = add<MapLevelIndicator>(Vec2{25, 40}, id_);
    dial.add_points(progress, true);
    // The dial handles its own touches, so it has to pass on both the tap and a drag that leaves
    // it.
    dial.callback = [this] { tap(); };
    dial.moved_off_callback = [this](const Touch& touch) { hand_over(touch, map_.wrapper.back()); };
}

void MapPresent::add_lock() {
    lock_ = &add_picture("images/ui/lock.png", {45, 45}, {40, 44.5}, {0.5, 0.1});
    lock_->set_scale(0.8);
}

void MapPresent::offer_level_up() {
    const std::int64_t level = id_;
    analytics().log_event("level_up", {{"level", level}});
    analytics().log_event("level", {{"level_num", level}, {"level", fmt::format("level_{}", level)}});
    // He waits on the previous node to make the jump in the ceremony. For level 1 that is node 0,
    // at {94, -110} with the offset.
    map_.mascot().position = map_node_position(id_ - 1) + kMascotOffset;
    shine_ = &back_.add<GlowPair>({.ring_divisor = 1.4, .grows_in = true});
    // The constructor hid it, as this is the current level, and `tap` goes no further than a
    // hidden present.
    present_.visible = true;
    set_unlock_flags();
}

// Now, and not in the ceremony, so that a player who leaves without it loses nothing.
void MapPresent::set_unlock_flags() {
    const Level& level = kLevelOrder.at(game_data().unlocked_levels);
    if (level.food) flags().new_food_sticker = true;
    if (level.food_decoration) flags().new_food_decoration = true;
    if (level.furniture) flags().new_furniture = level.furniture;
}

// Every touch goes on to the scroller, and never to the restaurant picture that the first present overlaps.
void MapPresent::touch(const Touch& touch) {
    if (touch.began()) tap();
    map_.wrapper.back().send_touch(touch);
}

void MapPresent::tap() {
    if (std::exchange(busy_, true)) return;
    to_front();
    if (!present_.visible) return;
    if (lock_) {
        play_sound("locker");
        // Three cycles take 750 ms and end within the 900 ms hop, during which further taps are
        // dropped.
        shake(*lock_, {.time = 250ms, .loops = 3});
    }
    if (id_ == kLastNode) map_.vip_deck().tap();
    present_.jump_animation(0.3, [this] {
        // A node with a glow stays busy for good, so its ceremony cannot be started twice.
        busy_ = shine_ != nullptr;
        if (shine_) play_ceremony();
    });
}

void MapPresent::play_ceremony() {
    map_.wrapper.set_position(position.x);
    animate(*shine_).to({.scale = kVanished}, 500ms, Ease::out_sine).then([this] { shine_->visible = false; });
    // The hop restarts the wobble just before it calls back. Left running, the wobble would go on
    // setting the scale that is shrunk here.
    present_.stop_hint();
    animate(present_)
        .to({.scale = 0.7}, 400ms, Ease::in_sine)
        .then([this] {
            map_.start_money_particles(position + Vec2{0, 20});
        })
        .to({.scale = kVanished}, 400ms, Ease::out_quad);
    // The present is gone after 800 ms and the jump lasts 1000, so the map is left with the
    // present out of sight.
    map_.mascot().jump_to(position + Vec2{0, -35}, map_.leave);
}

}  // namespace nuffo
