/*
 * Pours liquid from a dragged vessel into a cup. Moves of the vessel are compared with a line:
 * crossing it upwards starts a tilt, and the flow begins once the tilt is done; crossing it
 * downwards, or letting go, stops both. A tick on the stream's liquid emits drops while the flow
 * lasts and catches those that reach the cup, until `raise_food` refuses one. The vessel then
 * still has to be released and fly home before `finish` clears the liquids and sends the station
 * away. `set_up_pouring` has to come before `add_bounds` and `offer_vessel`, which use what it
 * stores.
 */
#include "minigames/kit/pouring_game.h"

#include "components/cup_bounds.h"
#include "engine/liquid/liquid.h"

namespace nuffo {
namespace {

constexpr std::string_view kTilt = "tilt";
constexpr double kPouringAngle = -45;
constexpr double kFlightSpeed = 0.9;  // units a millisecond
constexpr int kTicksPerEmission = 3;
constexpr Vec2 kCatchBoxSize{70, 40};

}  // namespace

void PouringGame::set_up_pouring(Station& station, Piece& vessel, const Pour& pour) {
    pour_ = pour;
    station_ = &station;
    vessel_ = &vessel;
    stream_ = front.add<Liquid>({.picture = pour.particle, .radius = 5, .picture_radius = 8});
    spray_ = front.add<Liquid>({.picture = pour.particle, .radius = 3, .picture_radius = 6});
    puffs_ = front.add<Liquid>({.picture = pour.particle, .radius = 2, .picture_radius = 5});
    stream_->each_tick("pouring", [this] { tick(); });

    vessel.lingers = true;
    vessel.on_move = [this] { move_vessel(); };
    vessel.on_release = [this] { fly_home(); };
}

void PouringGame::add_bounds(Picture& cup_front, std::string_view outline) {
    cup_front_ = &cup_front;
    front.insert_in_place(cup_front);
    front.insert_in_place(*vessel_);
    puffs_->to_front();
    for (const auto& liquid : {stream_, spray_, puffs_}) liquid->add_obstacle(cup_bounds(outline), cup_front.position);
}

void PouringGame::offer_vessel() {
    vessel_->enable();
    start_money_particles(front, vessel_->position_in(front));
}

void PouringGame::move_vessel() {
    on_aim();
    // Acts only when the line is crossed, not on every move. With the line at -50, a move from y
    // -40 to -60 starts the spill, and one on to -70 changes nothing.
    if (const bool above_line = vessel_->position.y < pour_.line; above_line != spilling_) {
        above_line ? start_spill() : stop_spill();
    }
    on_moved();
}

void PouringGame::start_spill() {
    spilling_ = true;
    on_tilt();
    cancel_transition(kTilt);
    animate(*vessel_, kTilt).to({.rotation = kPouringAngle}, pour_.tilt_time).then([this] {
        flowing_ = true;
        spill_sound_ = play_sound("tea_pour_loop", {.volume = 1, .loops = kForever});
        on_flow();
    });
}

void PouringGame::stop_spill() {
    // A release comes through here too, even below the line, so `on_flow_stopped` can run without
    // an `on_flow` before it.
    spilling_ = flowing_ = false;
    spill_sound_.stop();
    cancel_transition(kTilt);
    if (pour_.upright_time) animate(*vessel_, kTilt).to({.rotation = 0}, *pour_.upright_time);
    on_flow_stopped();
}

void PouringGame::tick() {
    // Ticks count only while the liquid flows, which gives drops on ticks 3, 6, 9 and so on.
    // Catching goes on regardless, because drops are still in the air after the flow has stopped.
    if (flowing_ && ++ticks_flowing_ % kTicksPerEmission == 0) emit();
    catch_liquid();
}

void PouringGame::emit() {
    const auto scatter = [this](int most) { return static_cast<double>(random().integer(-most, most)); };
    const Vec2 vessel = vessel_->position;
    stream_->add_drop({.at = vessel + pour_.stream + Vec2{0, scatter(3)},
                       .velocity = {-30, 100 + scatter(20)},
                       .life = pour_.life,
                       .opacity = 0.8});
    spray_->add_drop({.at = vessel + pour_.spray + Vec2{scatter(2), 0},
                      .velocity = {-30 + scatter(20), 200 + scatter(20)},
                      .life = pour_.life,
                      .opacity = 0.6});
    puffs_->add_blob({.at = vessel + pour_.puff + Vec2{scatter(1), scatter(1)}, .velocity = {-40, 200}, .life = 100ms},
                     3);
}

void PouringGame::catch_liquid() {
    const Rect box = Rect::around(food().to_screen(catch_box()), kCatchBoxSize);
    if (pour_.cup_swallows_spray) spray_->remove_inside(box);
    // The first refusal fills the cup and ends the loop. If three drops are caught and the second
    // is refused, the drink rises once and the third is not offered; all three are gone from the
    // stream.
    for (int caught = stream_->remove_inside(box); caught > 0 && !cup_filled_; --caught) {
        if (raise_food()) continue;
        cup_filled_ = true;
        start_star_particles(front, food().to_screen(pour_.stars));
        log("cupp_filled_callback");
    }
}

void PouringGame::fly_home() {
    stop_spill();
    // Constant speed rather than constant time: 450 units take 500 ms.
    const Millis time{distance(vessel_->position, vessel_->home()) / kFlightSpeed};
    animate(*vessel_).to({.position = vessel_->home(), .rotation = 0}, time).then([this] {
        // Read on arrival, not on release, since drops that land during the flight can still fill
        // the cup.
        cup_filled_ ? finish() : vessel_->enable();
        play_sound("all_on_shelf");
        vessel_->let_go();
    });
}

void PouringGame::finish() {
    // Back in the station's layer, the vessel leaves the screen along with it.
    station_->front.insert_in_place(*vessel_);
    for (const auto& liquid : {stream_, spray_, puffs_}) liquid.destroy();
    food().front.insert_in_place(*cup_front_);
    on_poured();
    animate(*station_).to({.x = screen().right + 200}, 200ms, Ease::in_sine).then([this] {
        food().to_front();
        show_decor_options();
    });
}

}  // namespace nuffo
