/*
 * Sets channel volumes on each tick from where their sources stand on the screen. Voices and props
 * go by distance from the middle, music by where the deck's wall appears, and all of them pass
 * through one setter that clamps them.
 */
#include "restaurant/audio_mix.h"

#include "components/characters/character.h"
#include "restaurant/props/sink.h"
#include "restaurant/service/chef.h"
#include "restaurant/service/main_counter.h"
#include "restaurant/service/seat.h"
#include "restaurant/world.h"

namespace nuffo {
namespace {

// Falls evenly with the distance from the middle of the screen, to 0 at `reach` beyond the content area's sides.
double nearness(const Node& source, double reach) {
    const double half = kContentCentre.x;
    // May leave 0 to 1, which set_volume mends. With a half of 500 and a reach of 100, the middle
    // gives 1.2, a side 0.2, and 100 beyond it 0.
    return (half - std::abs(source.to_screen().x - half) + reach) / half;
}

double voice_volume(const Node& speaker) { return nearness(speaker, 100); }
double loop_volume(const Node& prop) { return nearness(prop, 250) / 2; }

}  // namespace

AudioMix::AudioMix(Group& parent, Restaurant& world) : GameObject(parent), world_(world) {
    each_tick("audio mix", [this] { mix(); });
}

void AudioMix::mix() {
    for (const Seat* seat : world_.seats()) {
        if (seat->guest()) set_volume(seat->id().voice_channel(), voice_volume(*seat->guest()));
    }
    set_volume(channel::kChefVoice, voice_volume(world_.counter().chef().body()));
    set_volume(channel::kSink, loop_volume(world_.sink()));
    set_volume(channel::kFireplace, loop_volume(world_.fireplace()));

    // 1 with the wall at the screen's right edge or past it, 0 at the left.
    const double indoors = std::clamp(world_.to_screen({Restaurant::kVipWallX, 0}).x / screen().width(), 0.0, 1.0);
    mix_music(indoors, indoors);
}

void AudioMix::mix_music(double indoors, double radio) {
    if (!session().music) return;
    set_volume(channel::kVipMusic, 1 - indoors);
    set_volume(channel::kBgMusic, indoors);
    // The radio has its own level so that destruction can silence it while the dining room's music
    // returns to full.
    if (flags().radio_on) set_volume(channel::kRadio, radio);
}

void AudioMix::set_volume(int channel, double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    if (engine().audio().volume(channel) != volume) engine().audio().set_volume(channel, volume);
}

}  // namespace nuffo
