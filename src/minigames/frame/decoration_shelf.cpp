/*
 * Builds a scrolling row of plates and turns touches on them into scrolling, a tap or a pull.
 * Progress decorations come first, then the video packs, then the locked present if there is one.
 * listen_to decides what a finger means; a pull goes to lift, whose copy follows the finger, and
 * its release goes through drop to stick or fall_away. Only stick changes the dish, by handing the
 * copy to the enclosing game's dish picture.
 */
#include "minigames/frame/decoration_shelf.h"

#include <fmt/format.h>

#include "components/glow_pair.h"
#include "foundation/layout.h"
#include "minigames/frame/bursts.h"
#include "minigames/frame/dish_picture.h"
#include "minigames/frame/locked_present.h"
#include "minigames/frame/minigame.h"
#include "minigames/frame/shelf_board.h"

namespace nuffo {
namespace {

constexpr double kPlateSpacing = 100;
constexpr Vec2 kDecorationSize{110, 60};
constexpr double kRestScale = 0.9;  // on a plate, and on the dish

// How far a finger moves before it counts as pulling or as scrolling.
constexpr double kPullDistance = 10;
constexpr double kScrollDistance = 20;

constexpr std::string_view kSweepTimer = "sweep";
constexpr std::string_view kRefill = "refill";

constexpr std::string_view kPlateShadow = "images/mini_games/decoration/plate_shadow.png";
constexpr std::string_view kPlate = "images/mini_games/decoration/plate.png";

std::string decoration_picture(int id) {
    return fmt::format("images/mini_games/decoration/decorations/decoration_{}.png", id);
}

}  // namespace

DecorationShelf::DecorationShelf(Group& parent, Vec2 at)
    : GameObject(parent, at),
      orders_menu_(add_shelf_board(front_, {.size = {screen().width(), 130},
                                            .at = {0, -17},
                                            .margin_start = get_safe_offset(engine()),
                                            .margin_end = 1.5 * get_safe_offset(engine()),
                                            .friction = 0.8})) {
    spawn_items();
    play_sound("shelve_slide");
    sweep_to_start();
}

std::vector<std::string> DecorationShelf::pictures(int unlocked_levels) {
    std::vector<std::string> files{std::string(kPlateShadow), std::string(kPlate)};
    for (const int id : get_progress_food_decoration_id_array(unlocked_levels)) files.push_back(decoration_picture(id));
    for (const auto& pack : rewarded_video_packs()) {
        for (const int id : pack) files.push_back(decoration_picture(id));
    }
    return files;
}

void DecorationShelf::spawn_items() {
    const int level = game_data().unlocked_levels;
    for (const int id : get_progress_food_decoration_id_array(level)) add_decoration(id);
    // The flag is cleared even when there are no plates, so the glow is for one shelf only. It has
    // to be added here, while the last plate still holds the last progress decoration; the packs
    // add theirs behind it.
    if (std::exchange(flags().new_progress_decor, false) && !plates_.empty()) {
        plates_.back()->add<GlowPair>({.at = {0, -30}, .opacity = 0.8}).to_back();
    }

    const auto packs = rewarded_video_packs();
    // The last pack comes first: packs of {1, 2} and {3, 4} give 3, 4, 1, 2.
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        for (const int id : *pack) add_decoration(id);
    }
    if (const auto present = get_progress_decor_present_img(level)) add_present(*present);
}

Group& DecorationShelf::add_plate() {
    const double first_x = 60 + engine().system().safe_insets.left / 3;
    // The count is read before the new plate joins it: without a left inset the plates stand at x
    // 60, 160, 260.
    Group& plate = orders_menu_.content().add_group({first_x + kPlateSpacing * std::ssize(plates_), 103});
    plate.add_picture(kPlateShadow, {110, 65}, {0, -25});
    plate.add_picture(kPlate, {110, 65}, {0, -25});
    plates_.push_back(&plate);
    return plate;
}

void DecorationShelf::add_decoration(int id) {
    Group& plate = add_plate();
    Picture& decoration = plate.add_picture(decoration_picture(id), kDecorationSize, {0, -10}, kBottomCentre);
    decoration.set_scale(kRestScale);
    listen_to(plate, {.on_pull = [this, &decoration](const Touch& touch) { lift(decoration, touch); }});
}

void DecorationShelf::add_present(int number) {
    Group& plate = add_plate();
    listen_to(plate, {.on_tap = [&present = plate.add<LockedPresent>(number)] { present.refuse(); }});
}

// Shows the player that there is more than fits on the screen.
void DecorationShelf::sweep_to_start() {
    orders_menu_.scroll_to(kPlateSpacing * (std::ssize(plates_) + 1));
    after(kSweepTimer, 100ms, [this] { orders_menu_.scroll_to(0, 1000ms); });
}

void DecorationShelf::listen_to(Group& plate, Gestures gestures) {
    on_touch(plate, [this, &plate, gestures](const Touch& touch) {
        if (touch.began()) {
            plate.take_focus();
            cancel_timer(kSweepTimer);
            // Scrolling to the offset it already has keeps the row under the finger; cancelling
            // the timer alone would not stop a sweep that has begun.
            orders_menu_.scroll_to(orders_menu_.offset());
        } else if (!plate.has_focus()) {
            return;
        } else if (touch.released()) {
            plate.release_focus();
            if (gestures.on_tap) gestures.on_tap();
        } else if (std::abs(touch.travel().y) > kPullDistance) {
            // Height is tested before width, so a slanting move of 12 down and 25 across is a
            // pull. Giving up the focus makes the plate ignore the rest of this touch.
            plate.release_focus();
            if (gestures.on_pull) gestures.on_pull(touch);
        } else if (std::abs(touch.travel().x) > kScrollDistance) {
            orders_menu_.take_touch(touch);
        }
    });
}

void DecorationShelf::lift(Picture& original, Touch touch) {
    // A plate may be pulled again while it refills; the running refill would otherwise bring the
    // original back beneath the copy.
    original.cancel_transition(kRefill);
    original.set_scale(0.0001);
    sounds().button_sound();

    Picture& copy = front_.add_picture(original.file(), kDecorationSize, front_.from_screen(touch.position));
    copy.set_scale(0.8);
    copy.animate().to({.scale = 1.05}, 100ms);
    copy.take_focus();
    on_touch(copy, [this, &original, &copy](const Touch& carry) {
        if (carry.moved()) copy.position = front_.from_screen(carry.position);
        if (!carry.released()) return;
        copy.remove_touch();
        copy.release_focus();
        play_sound("spawn_food");
        original.animate(kRefill).to({.scale = kRestScale}, 400ms, Ease::out_bounce);
        drop(copy);
    });
}

void DecorationShelf::drop(Picture& copy) {
    const Minigame& game = Minigame::of(*this);
    if (!game.dish_picture()) return fall_away(copy);
    // Both are screen positions: a copy at {210, 180} over a picture at {200, 150} gives {10, 30},
    // the form in which snap_border and stamp expect it.
    const Vec2 from_centre = copy.to_screen() - game.dish_picture()->position;
    game.frame().snap_border.contains(from_centre) ? stick(copy, from_centre) : fall_away(copy);
}

void DecorationShelf::stick(Picture& copy, Vec2 from_centre) {
    animate(copy).to({.scale = kRestScale}, 100ms).then([this, &copy, from_centre] {
        play_sound("money_stars");
        // The stars need the position in front_, so they start before stamp moves the copy into
        // the picture and gives it a position from the centre.
        start_small_star_particles(front_, copy.position);
        DishPicture& dish = *Minigame::of(*this).dish_picture();
        dish.stamp(copy, from_centre);
        dish.jerk_snapshot();
    });
}

void DecorationShelf::fall_away(Picture& copy) {
    // One copy falls at a time: a new one takes the place of the last, which is destroyed at once
    // if it is still falling.
    std::exchange(falling_, copy).destroy();
    animate(copy).to({.y = screen().bottom + 50}, 700ms, Ease::out_sine).then([&copy] { copy.destroy(); });
}

}  // namespace nuffo
