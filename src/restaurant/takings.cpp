/*
 * Follows payments from the moment they leave a table until they reach the progress dial, and
 * turns a full dial into a new level. `send_payment` and `land_payment` open and close each flight
 * in `in_flight_`; the dial's callback runs `on_level_up`, which credits what is still flying,
 * saves and changes scene. Once `settled_` is set, later landings do nothing, so no payment is
 * credited twice.
 */
#include "restaurant/takings.h"

#include "components/buttons/dials.h"

namespace nuffo {
namespace {

constexpr Vec2 kBlockerSize{1000, 1000};

// False at the last level.
bool raise_level(GameData& game) {
    if (game.unlocked_levels >= kLastLevel) return false;
    ++game.unlocked_levels;
    game.current_progress = 0;
    return true;
}

// Returns whether the payments raised the level.
bool credit(GameData& game, int payments) {
    bool raised = false;
    // Priced by the current level, so payments after a raise count towards the next one; progress
    // above the threshold is dropped.
    for (; payments > 0 && game.unlocked_levels < kLastLevel; --payments) {
        game.current_progress += progress_per_payment(game.unlocked_levels);
        if (game.current_progress >= PresentButton::kFullAt) raised = raise_level(game);
    }
    return raised;
}

}  // namespace

Takings::Takings(Group& parent, PresentButton& dial) : GameObject(parent), dial_(dial) {
    dial_.progress_full_callback = [this] { on_level_up(); };
}

Vec2 Takings::destination() const { return dial_.to_screen(); }

void Takings::send_payment() {
    ++in_flight_;
    // Nothing may take the player elsewhere before the level-up does.
    if (game_data().unlocked_levels < kLastLevel && dial_.add_speculation_points(progress_value_)) {
        add_touch_area(kBlockerSize, kContentCentre).on_touch([](const Touch&) {});
    }
}

void Takings::land_payment() {
    if (settled_) return;
    // Comes before `add_points`, which may run `on_level_up`; `settle` would otherwise credit this
    // payment again.
    --in_flight_;
    dial_.add_points(progress_value_);
    context().save_session();
}

void Takings::settle() {
    settled_ = true;
    if (credit(game_data(), std::exchange(in_flight_, 0))) flags().progress_full = true;
}

void Takings::save_as_if_landed() {
    if (in_flight_ == 0) return;
    // Only the save sees the credit: `in_flight_` stays, as the coins may still land.
    const GameData actual = game_data();
    credit(game_data(), in_flight_);
    context().save_session();
    game_data().current_progress = actual.current_progress;
    game_data().unlocked_levels = actual.unlocked_levels;
}

void Takings::on_level_up() {
    if (settled_ || !raise_level(game_data())) return;
    settle();  // towards the new level
    context().save_session();
    flags().progress_full = true;
    engine().scenes().go_to("scene_map_new");
}

}  // namespace nuffo
