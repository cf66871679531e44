/*
 * Runs a dragged piece from touch to landing. `touch` turns a finger's first contact into a grab,
 * its moves into positions in the parent's coordinates and its lift into a release, after which
 * the owner's `on_release` picks a landing. The landings end in `settle`, which runs a sideways
 * tween beside a vertical one of twice the length. `fly_back` and `hop_back` turn touches on again
 * at the end, while `glide_to` leaves the piece disabled.
 */
#include "minigames/kit/piece.h"

#include "minigames/frame/minigame.h"

namespace nuffo {
namespace {

constexpr std::string_view kZoneScale = "food_scale";
constexpr Millis kGlideTime = 400ms;

}  // namespace

BounceSteps grab_hint(double scale) {
    return {{2000ms, scale}, {75ms, scale * 0.95}, {60ms, scale}, {50ms, scale * 1.05}, {100ms, scale}};
}

BounceSteps gentle_hint(double scale) {
    // The offsets are absolute here but proportional in `grab_hint`: at scale 0.5 this one dips to
    // 0.48, the other to 0.475.
    return {{2000ms, scale}, {75ms, scale - 0.02}, {60ms, scale + 0.02}, {50ms, scale + 0.01}, {100ms, scale - 0.01}};
}

Piece::Piece(Group& parent, const Params& params)
    : GameObject(parent, params.at), held_in_(params.held_in), grabbed_at_(params.at) {
    if (!params.picture.empty()) picture_ = add_picture(params.picture, params.size);
}

void Piece::enable() {
    on_touch([this](const Touch& event) { touch(event); });
}

void Piece::hint(const BounceSteps& steps) {
    if (!held_) bounce(*this, steps, {.loop = true});
}

void Piece::offer(const BounceSteps& steps) {
    enable();
    hint(steps);
}

void Piece::touch(const Touch& touch) {
    if (touch.began()) return grab(touch);
    if (!held_) return;
    if (touch.released()) return release();
    position = parent()->from_screen(touch.position) - grab_offset_;
    if (on_move) on_move();
}

void Piece::grab(const Touch& touch) {
    // The finger may have come down elsewhere; without a handler its moves and its release would
    // not reach `touch`.
    if (!takes_touch()) enable();
    held_ = true;
    take_focus();
    stop_bounce(*this, {held_scale, held_scale});
    if (watched) Minigame::of(*this).watch(*this);
    if (held_in_) held_in_->insert_in_place(*this);
    if (on_grab) on_grab();
    // Measured last, since `on_grab` may move the piece to another parent.
    grabbed_at_ = position;
    grab_offset_ = parent()->from_screen(touch.position) - position;
}

void Piece::release() {
    held_ = false;
    // Touches go before `on_release` runs, so that a callback which enables the piece again is not
    // undone.
    remove_touch();
    if (!lingers) let_go();
    if (on_release) on_release();
}

void Piece::let_go() {
    release_focus();
    if (watched) Minigame::of(*this).stop_watching();
}

void Piece::scale_over(const Rect& zone, double inside, double outside) {
    if (is_in(zone) == over_zone_) return;
    over_zone_ = !over_zone_;
    cancel_transition(kZoneScale);
    animate(kZoneScale).to({.scale = over_zone_ ? inside : outside}, over_zone_ ? 500ms : 1000ms, Ease::out_back);
}

void Piece::mirror_in(Node& copy) const {
    copy.position = position;
    copy.to_front();
}

void Piece::glide_to(Vec2 seat, const Landing& landing, Callback on_arrival) {
    settle(seat, kGlideTime, landing, std::move(on_arrival));
}

void Piece::fly_back(const Landing& landing, Callback on_arrival) {
    // Touches return only on arrival, since a grab in mid-flight would record a point in the air
    // as `grabbed_at_`.
    settle(home(), kFlyBackTime, landing, [this, on_arrival] {
        enable();
        if (on_arrival) on_arrival();
    });
}

void Piece::hop_back(Group& layer, Landing landing, Callback on_arrival) {
    landing.always_bounces = true;
    const Vec2 top = home() + Vec2{static_cast<double>(random().integer(-leap.sway, leap.sway)), -leap.height};
    animate().to({.position = top}, 200ms, Ease::in_sine).then([this, &layer, landing, on_arrival] {
        layer.insert(*this);
        if (!leap.sound.empty()) play_sound(leap.sound);
        fly_back(landing, on_arrival);
    });
}

void Piece::settle(Vec2 target, Millis time, const Landing& landing, Callback on_arrival) {
    if (landing.scale_with_x || landing.scale_with_y) cancel_transition(kZoneScale);
    // Y grows downwards: a piece at y 100 bounces onto a seat at 160, while one at 200 slides up.
    const bool bounces = landing.always_bounces || position.y <= target.y;
    const Tween sideways = animate().to({.x = target.x, .scale = landing.scale_with_x}, time, Ease::out_sine);
    if (bounces && !landing.sound.empty()) sideways.then([this, sound = landing.sound] { play_sound(sound); });
    // `on_arrival` hangs on the slower tween: a glide moves sideways for 400 ms and reports after
    // 800.
    animate()
        .to({.y = target.y, .scale = landing.scale_with_y}, 2 * time, bounces ? Ease::out_bounce : landing.from_below)
        .then(std::move(on_arrival));
}

}  // namespace nuffo
