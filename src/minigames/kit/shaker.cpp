/*
 * Gives the player shakers that sprinkle a topping onto the dish picture. A grab tilts the
 * shaker's body; sprinkling starts at the first move or at the end of the tilt, whichever comes
 * first, and a particle that ends inside the snap border is stamped into the dish. Putting it down
 * stops sound and particles, sets it upright and flies it home, ready for another use.
 * `drop_shakers` makes them all, numbers them from 1 and restores their stacking order after each
 * use.
 */
#include "minigames/kit/shaker.h"

#include <fmt/format.h>

#include <ranges>

#include "minigames/frame/dish_picture.h"
#include "minigames/frame/minigame.h"
#include "minigames/kit/motions.h"
#include "minigames/kit/piece.h"

namespace nuffo {
namespace {

constexpr std::string_view kTilt = "rotate_base";

// One shaker. It can be used any number of times, and always returns to the place where it first came to rest.
class Shaker : public Piece {
public:
    // `type` tells the shakers of one game apart, from 1.
    Shaker(Group& parent, ShakerParams params, int type)
        : Piece(parent, {.at = params.start}), params_(std::move(params)), type_(type) {
        // A shaker can be grabbed while it is still falling in. Without a fixed home it would then
        // return to that point in the air.
        fixed_home = params_.start;
        on_grab = [this] { pick_up(); };
        on_move = [this] { start_sprinkling(); };
        on_release = [this] { put_down(); };
        enable();
        // The number sets the delay: shaker 1 falls at once, shaker 3 after two gaps.
        drop_in(*this, {.delay = (type - 1) * kDropInGap, .sound = "bread_fall"});
    }

    Callback on_put_down;

private:
    void pick_up() {
        // Otherwise the fall would go on pulling at a shaker that is already in the hand.
        cancel_transition(kDropIn);
        to_front();
        tilt_to(params_.tilt_angle, 300ms).then([this] {
            show_tilted(true);
            if (params_.noise.waits_for_tilt) start_sound();
            start_sprinkling();
        });
        if (!params_.noise.waits_for_tilt) start_sound();
    }

    void put_down() {
        stop_sound();
        on_put_down();
        engine().particles().stop(emitter_name());
        // Going through `tilt_to` also cancels a pick-up tilt that is still running, whose end
        // would start the sprinkling again after the release.
        tilt_to(0, 100ms).then([this] { show_tilted(false); });
        game_.dish_picture()->jerk_snapshot();
        fly_back({.sound = "bread_fall"});
    }

    Tween tilt_to(double angle, Millis time) {
        cancel_transition(kTilt);
        return animate(body_, kTilt).to({.rotation = angle}, time, Ease::out_sine);
    }

    void show_tilted(bool tilted) {
        if (!params_.tilted_picture.empty()) base_.set_file(tilted ? params_.tilted_picture : params_.picture);
    }

    // The number keeps the emitters apart, so that stopping "E_SPRINKLES1" leaves shaker 2 alone.
    std::string emitter_name() const { return fmt::format("E_SPRINKLES{}", type_); }

    // Also brings a running emitter along to the shaker's mouth.
    void start_sprinkling() {
        Emitter& emitter = engine().particles().obtain({.emitter = emitter_name(),
                                                        .type = fmt::format("P_TUBE_COLOR{}", type_),
                                                        .direction = params_.emitter_direction,
                                                        .loops = true,
                                                        .emission = {.rate = params_.emission_rate},
                                                        .look = params_.sprinkles});
        emitter.place(game_.front, position + params_.emitter_offset);
        // This runs on every move. A running emitter only needs its new place, and the end
        // callback is attached just once per start.
        if (emitter.active()) return;
        emitter.on_particle_end(*this, [this](const ParticleEnd& end) { stamp_sprinkle(end.position); });
        emitter.start();
    }

    void stamp_sprinkle(Vec2 at) {
        DishPicture& dish = *game_.dish_picture();
        // The border is measured from the dish's centre: with the dish at (100, 200), a sprinkle
        // that ends at (130, 190) is tested and stamped at (30, -10).
        const Vec2 from_centre = at - dish.position;
        if (!point_in_rect(from_centre, params_.snap_border)) return;
        Picture& stamp = dish.add_picture(random().pick(params_.sprinkles.pictures), params_.stamp.size);
        stamp.alpha = params_.stamp.alpha;
        stamp.rotation = params_.stamp.rotation;
        dish.stamp(stamp, from_centre);
    }

    void start_sound() {
        const auto& sounds = params_.noise.sounds;
        sounding_ = true;
        if (sounds.size() == 1) {
            sound_ = play_sound(sounds.front(), {.loops = kForever});
        } else {
            sound_ = play_sound(random().pick(sounds), {.on_complete = [this] {
                                    // The flag ends the chain: `stop_sound` clears it before it
                                    // stops the sound, so a completion that arrives then starts no
                                    // further one.
                                    if (sounding_) start_sound();
                                }});
        }
    }

    void stop_sound() {
        sounding_ = false;
        sound_.stop();
    }

    void on_destroy() override { stop_sound(); }

    const ShakerParams params_;
    const int type_;
    Minigame& game_ = Minigame::of(*this);
    // The group tilts, so that the picture is free to finish its landing hop.
    Group& body_ = add_group();
    // Members are initialised in the order of their declaration, so `params_` and `body_` have to
    // stay above this one.
    Picture& base_ = body_.add_picture(params_.picture, params_.size);
    Sound sound_;
    bool sounding_ = false;
};

}  // namespace

ParticleType sprinkle(ParticleType look) {
    // These values overwrite whatever `look` brought for the same fields; the rest of it passes
    // through.
    look.speed_variation = 15;
    look.spread = 15;
    look.weight = 0.1;
    look.scale = 0.1;
    look.scale_variation = 0.2;
    look.shape = EmissionShape::disc;
    return look;
}

void drop_shakers(Minigame& game, std::initializer_list<ShakerParams> shakers) {
    std::vector<Shaker*> all;
    for (const ShakerParams& params : shakers) {
        all.push_back(&game.front.add<Shaker>(params, static_cast<int>(all.size()) + 1));
    }
    // At rest they stand behind the decoration shelf, the first one furthest back.
    const auto send_to_back = [all] {
        // Going backwards sends 3, 2 and then 1 to the back, which leaves 1 behind the others. The
        // lambda holds its own copy of the list, as it is called long after this function has
        // returned.
        for (Shaker* shaker : all | std::views::reverse) shaker->to_back();
    };
    for (Shaker* shaker : all) shaker->on_put_down = send_to_back;
    send_to_back();
}

}  // namespace nuffo
