/*
 * Plays a molehill's show as one timed sequence: soil flies, a sprite comes up for a single pass,
 * and it is hidden again. The sequence named "dig" is both the clock and the lock, since a tap
 * starts a new dig only when none is running. The head and the feet share the same steps and
 * differ in sprite, duration and sound.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

const ParticlePreset kSoilParticles{
    .emitter = "soil_emitter",
    .type = "soil_particle",
    .loops = true,
    .emission = {.rate = 10},
    .look = {.pictures = {"images/main_scene/mole/soil_particle_1.png", "images/main_scene/mole/soil_particle_2.png",
                          "images/main_scene/mole/soil_particle_3.png"},
             .size = {8, 8},
             .life = 3000ms,
             .speed = 150,
             .speed_variation = 45,
             .spread = 40,
             .weight = 0.2,
             .rotation = 180,
             .rotation_variation = 90,
             .spin = 90,
             .fade_out_delay = 1500ms,
             .fade_out = -2,
             .scale = 0.1,
             .scale_variation = 0.2,
             .grow = 1,
             .shape = EmissionShape::line,
             .radius = 2}};

constexpr Millis kDigTime = 2000ms;
// Counted from the moment the sprite appears. The sprite's time must not be shorter, because the
// last wait is the difference.
constexpr Millis kSoundDelay = 800ms;

// A molehill. A tap makes the soil fly, and then the mole comes up: head first and feet first by turns.
class Mole : public Prop {
public:
    Mole(Group& parent, Vec2 at) : Prop(parent, at) {
        head_.visible = feet_.visible = false;
        const auto poke = [this](const Touch&) {
            // A tap in the middle of a dig still nudges the hill, but starts nothing.
            if (!has_transition("dig")) dig();
            nudge(*this, 25ms);
        };
        on_press(*this, {.began = poke, .captures = false});
    }

private:
    void dig() {
        digging_ = play_sound("mole_dig");
        engine().particles().obtain(kSoilParticles).place(front, {0, -20}).start();
        head_first_ ? come_up(head_, 1540ms, "mole_sniff") : come_up(feet_, 2400ms, "mole_foot");
        // Can flip at once, because come_up() has already been given its sprite.
        head_first_ = !head_first_;
    }

    // For the head the waits are 2000, 800 and 1540 - 800 = 740 ms, so the next dig can start
    // after 3540 ms; for the feet it is 4400 ms.
    void come_up(Sprite& sprite, Millis time, std::string_view sound) {
        sequence("dig")
            .wait(kDigTime)
            .then([this, &sprite, time] {
                // The emitter loops, so it would throw soil on and on if it were not stopped here.
                engine().particles().stop(kSoilParticles.emitter);
                sprite.visible = true;
                sprite.play({.time = time, .passes = 1});
            })
            .wait(kSoundDelay)
            .then([this, sound] { play_sound(sound); })
            .wait(time - kSoundDelay)
            .then([&sprite] { sprite.visible = false; });
    }

    // The digging sound may still be playing when the molehill is taken away.
    void on_destroy() override { digging_.stop(); }

    // Fields are built in the order of declaration, and that sets the drawing order: the feet come
    // over the hill in the back group, the head over the rim in the front one.
    Picture& hill_ = back.add_picture("images/main_scene/mole/soil_bg.png", {115, 75});
    Sprite& feet_ = back.add<Sprite>(Sheet::grid("images/main_scene/mole/back/back_UntitledSheet.png", {87, 84}, 5, 30),
                                     Vec2{0, -22});
    Picture& rim_ = front.add_picture("images/main_scene/mole/soil_fg.png", {115, 53}, {0, 11});
    Sprite& head_ = front.add<Sprite>(
        Sheet::grid("images/main_scene/mole/front/front_UntitledSheet.png", {115, 96}, 4, 22), Vec2{0, -21.8});
    Sound digging_;
    bool head_first_ = true;
};

}  // namespace

Node& new_mole(const Site& site) { return site.group.add<Mole>(site.at); }

}  // namespace nuffo
