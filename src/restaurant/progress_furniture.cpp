/*
 * Sets up each piece of level furniture in one of three states: locked, newly unlocked or plainly
 * present. The state is chosen once, on construction, from the unlocked levels and the
 * new_furniture flag. The world must therefore be built before enter_restaurant, which clears that
 * flag. Opening a new present changes the display in place, without building the object again.
 */
#include "restaurant/progress_furniture.h"

#include <fmt/format.h>

#include "components/glow_pair.h"
#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/press.h"
#include "restaurant/props/kit/prop_host.h"
#include "restaurant/props/layout.h"
#include "restaurant/unveil.h"

namespace nuffo {
namespace {

// Practically invisible, yet not zero.
constexpr double kUnseenScale = 0.0001;

struct FurniturePlace {
    Furniture piece;
    Vec2 at;
    WorldLayer layer;
    // Height of the glow behind the wrapped present, relative to the piece's place.
    double shine_y = 0;
};

constexpr FurniturePlace kPlaces[] = {
    {Furniture::kBalloons, {1272, 15.5}, WorldLayer::back1, -10},
    {Furniture::kPaint, kPaintDeskAt + Vec2{-20, -30}, WorldLayer::back2, 10},
    {Furniture::kMole, {67.48, 66.15}, WorldLayer::back1},
    {Furniture::kScentStick, {3382, 90}, WorldLayer::front0},
};

// The place of one piece.
class ProgressFurniture : public GameObject {
public:
    ProgressFurniture(Group& parent, HubGame& hub, const FurniturePlace& place)
        : GameObject(parent, place.at), hub_(hub), level_(progress_furniture_present(place.piece)) {
        // The level itself must have been passed: a piece of level 4 stays locked at 4 unlocked
        // levels and appears at 5.
        if (game_data().unlocked_levels <= level_) {
            lock_up();
            return;
        }
        Node& piece = make_furniture_piece(static_cast<int>(place.piece), front_);
        // The real piece is already built here; wrap hides it until the present is opened.
        if (flags().new_furniture == place.piece) wrap(piece, place.shine_y);
    }

private:
    Picture& add_present() {
        Picture& present = front_.add_picture(fmt::format("images/map/map_presents/level_{}.png", level_), {60, 70});
        present.set_anchor_in_place(kBottomCentre);
        return present;
    }

    Group& add_label() {
        constexpr Vec2 kSize{70, 40};
        Group& label = front_.add_group();
        // Raised by half its height, so the label's own origin lies at its lower edge and it grows
        // upwards from there.
        Group& face = label.add_group({0, -kSize.y / 2});
        face.add_picture("images/ui/pop_up_bg.png", kSize);
        face.add_text("unlocks at", {.font = Font::display, .size = 10}, {0, -8}).set_scale(0.8);
        face.add_text(fmt::format("level {}", level_), {.font = Font::display, .size = 12}, {0, 2});
        label.set_scale(kUnseenScale);
        return label;
    }

    void lock_up() {
        Picture& present = add_present();
        Picture& lock = front_.add_picture("images/ui/lock.png", {45, 45}, {15, 11}, {0.5, 0.1});
        lock.set_scale(0.65);
        // add_label runs once, when this lambda is created, so later taps reuse the same label. It
        // is also added after the present and the lock, and so lies over them.
        on_tap(present, [this, &present, &lock, &label = add_label()] {
            // Ending the previous bounce first lets quick taps start over instead of stacking up.
            stop_bounce(present);
            bounce(present, {{25ms, 0.95}, {25ms, 1}});
            shake_lock(lock, label);
            hub_.hud().present_btn.add_points(0);
        });
    }

    void shake_lock(Node& lock, Node& label) {
        play_sound("locker");
        // A tap may come while the label is still shrinking from the last one; without this, two
        // animations would pull its scale in opposite directions.
        cancel_transition("label");
        animate(label, "label").to({.scale = 1}, 500ms, Ease::out_bounce);
        // Shares the name \"label\" with the growing animation, so the next tap can cancel it. It
        // runs as the shake's callback, so the label stays up until the lock is still.
        const auto hide_label = [this, &label] {
            animate(label, "label").to({.scale = kUnseenScale}, 500ms, Ease::in_sine);
        };
        shake(lock, {.angle = 10, .time = 250ms, .loops = 3, .callback = hide_label});
    }

    void wrap(Node& piece, double shine_y) {
        piece.visible = false;
        back_.add<GlowPair>({.at = {0, shine_y}});
        Picture& present = add_present();
        on_touch(present, [this, &present, &piece](const Touch& touch) {
            if (!touch.began()) return;
            // The first touch takes the handler away, so the present cannot be opened twice while
            // the unveiling runs.
            present.remove_touch();
            play_sound("present_open");
            // The swap waits for unveil to call back. The present then goes, the glow is cleared
            // with the back group, and the finished piece is shown in the same step.
            unveil(*this, [this, &present, &piece] {
                present.destroy();
                puff_table_smoke(front_, {0, -30});
                back_.clear();
                piece.visible = true;
            });
        });
    }

    HubGame& hub_;
    const int level_;  // as the player sees it
    // Added before the front group, so the glow lies behind the present.
    Group& back_ = add_group();
    Group& front_ = add_group();
};

}  // namespace

void add_progress_furniture(PropHost& world, HubGame& hub) {
    for (const FurniturePlace& place : kPlaces) world.layer(place.layer).add<ProgressFurniture>(hub, place);
}

}  // namespace nuffo
