/*
 * Has the player saw a wrap in two and drag the halves to the dish. The knife flies in and follows
 * the finger sideways, and the distance it travels adds up and drives its depth. Past a set total,
 * `cut` sends the knife away and fades from the whole wrap to the halves, which can be dragged
 * once they are fully visible. A drop near the dish leads to `serve`, which swaps the halves for
 * the dish's own content and finishes the dish; any other drop sends them back.
 */
#include "minigames/kit/wrap.h"

#include "minigames/kit/motions.h"
#include "minigames/kit/particle_presets.h"

namespace nuffo {
namespace {

constexpr Vec2 kWholeSize{150, 105};
constexpr Vec2 kAboveBoard{0, -20};

constexpr Vec2 kKnifeRest{57, -45.9};
constexpr double kStrokeEnd = 120;  // a stroke reaches from x = 0 to here
constexpr double kTravelToCut = 500;
constexpr double kTravelPerDepth = 10;
constexpr int kMovesPerChip = 11;

constexpr Millis kFlightTime = 2000ms;
constexpr double kFlightTurns = 4 * 360;
constexpr double kFlightReach = 250;  // beyond the right edge of the screen

}  // namespace

Wrap::Wrap(Group& parent, const Params& params)
    : Station(parent, params.cutting_board->position + kAboveBoard),
      params_(params),
      whole_back_(back.add_picture(game_.variant_picture("bg.png"), kWholeSize)),
      knife_(middle.add_picture(game_.picture("preparation/knife.png"), {205, 65},
                                kKnifeRest + Vec2{0, params.knife_offset})),
      whole_front_(front.add_picture(game_.variant_picture("fg.png"), kWholeSize)),
      halves_(front.add<Piece>({.picture = game_.variant_picture("cutted.png"), .size = kHalvesSize})) {
    params.content->visible = false;
    halves_.alpha = 0;
    halves_.watched = params.halves_watched;
    halves_.on_release = [this] { release_halves(); };
    if (params.steam_at) steam(engine(), 30).place(front, *params.steam_at).start();

    knife_in();
    drop_in(*this, {.above = 150, .delay = params.delay, .sound = "food_fall", .hop = {}, .on_land = [this] {
                        landing_hop(whole_back_);
                        landing_hop(whole_front_);
                    }});
}

void Wrap::knife_in() {
    after(500ms, [this] { flight_sound_ = play_sound("knife_helicopter", {.volume = 1}); });
    // Starts off screen and ends at the rest position that the constructor gave the knife; 1440
    // degrees make four full turns, so it lands upright.
    animate(knife_).from({.x = screen().right + kFlightReach, .rotation = kFlightTurns}, kFlightTime, Ease::in_sine);
    on_touch(knife_, [this](const Touch& touch) { touch_knife(touch); });
}

void Wrap::knife_out() {
    knife_.remove_touch();
    flight_sound_ = play_sound("knife_return_fly");
    animate(knife_).to({.x = screen().right + kFlightReach, .rotation = kFlightTurns}, kFlightTime, Ease::out_sine);
}

void Wrap::touch_knife(const Touch& touch) {
    if (touch.began()) {
        knife_.take_focus();
        game_.watch(knife_);
        last_x_ = knife_.position.x;
        // Only x is kept, since the finger steers the stroke while the depth comes from the
        // distance sawn.
        grab_offset_ = touch.position.x - last_x_;
    } else if (knife_.has_focus()) {
        touch.moved() ? saw_to(touch.position.x - grab_offset_) : drop_knife();
    }
}

void Wrap::saw_to(double x) {
    // Moves outside the stroke are dropped without touching `last_x_`, so waving the finger past
    // the end adds no distance.
    if (x <= 0 || x >= kStrokeEnd) return;
    // Both directions count: from x 30 to 50 and back to 40 adds 20 and then 10. The sum is kept
    // when the knife is let go, so sawing resumes at the same depth.
    cumulated_distance_ += std::abs(x - std::exchange(last_x_, x));
    knife_.position = {x, kKnifeRest.y + params_.knife_offset + cumulated_distance_ / kTravelPerDepth};
    // Chips fly on moves 10, 21, 32 and so on.
    if (++moves_ % kMovesPerChip == kMovesPerChip - 1) {
        knife_chips(engine(), params_.chip_folder, params_.chip_scale).place(middle, params_.chips_at).burst();
    }
    if (!cut_sound_.playing()) cut_sound_ = play_sound(cut_sounds_++ % 2 == 0 ? "knife_cut_01" : "knife_cut_02");
    // At the limit of 500 the knife is 50 below its rest; five strokes of 100 just reach it, and
    // the next move cuts.
    if (cumulated_distance_ > kTravelToCut) cut();
}

void Wrap::drop_knife() {
    knife_.release_focus();
    game_.stop_watching();
}

void Wrap::cut() {
    drop_knife();
    knife_out();
    engine().particles().stop(kSteamEmitter);
    game_.start_money_particles(game_.front, params_.cutting_board->position - Vec2{0, 40});
    for (Picture* whole : {&whole_front_, &whole_back_}) animate(*whole).to({.alpha = 0}, 1000ms, Ease::in_sine);
    animate(halves_).to({.alpha = 1}, 1000ms, Ease::out_sine).then([this] { halves_.offer(); });
}

void Wrap::release_halves() {
    constexpr Landing kLanding{.sound = "food_fall"};
    // The dish seen from this station, in whose coordinates the halves lie: a dish at (300, 100)
    // and a station at (120, 140) give (180, -40).
    const Vec2 plate = params_.dish->position - position;
    // The core is tested first: a drop there is served where it lies, while one in the wider box
    // first glides to the plate.
    if (halves_.is_in(Rect::around(plate, {params_.core, params_.core}))) {
        serve();
    } else if (halves_.is_in(Rect::around(plate, {200, 200}))) {
        const double aside = random().integer(-15, 15);
        halves_.glide_to(plate + Vec2{aside, 0}, kLanding, [this] { serve(); });
    } else {
        // `fly_back` has already enabled the halves by the time they hint again.
        halves_.fly_back(kLanding, [this] { halves_.hint(); });
    }
}

void Wrap::serve() {
    // The content takes over the exact spot of the halves before the two are swapped, so nothing
    // appears to jump.
    params_.content->position = halves_.position_in(*params_.dish);
    params_.content->visible = true;
    halves_.visible = false;
    game_.finish_dish();
}

}  // namespace nuffo
