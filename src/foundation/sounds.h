#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "foundation/sound_table.h"

namespace nuffo {

class Context;

// The channels with a fixed use; a guest's is CharacterId::voice_channel. None is reserved: an effect may take
// one while it is silent.
namespace channel {
inline constexpr int kVipMusic = 12;
inline constexpr int kBgMusic = 13;
inline constexpr int kRadio = 14;
inline constexpr int kSink = 15;
inline constexpr int kFireplace = 16;
inline constexpr int kChefVoice = 32;
}  // namespace channel

// Plays the game's sounds by id, and honours the player's sound and music switches.
class Sounds {
public:
    explicit Sounds(Context& context) : context_(context) {}

    // At the table's volume unless one is given. While sound is off nothing plays, and `on_complete` never runs.
    Sound play_sound(std::string_view id, PlayOptions options = {});
    Sound button_sound() { return play_sound("button_sound"); }
    // Silences the channel and plays a random member of the voice group there, at the channel's own volume.
    Sound play_event_sound(std::string_view group, int channel = channel::kChefVoice);
    // Starts a loop at volume 0, for the restaurant to mix in.
    void start_silent_loop(std::string_view id, int channel);

    // Replaces the background music. While music is off it runs unheard.
    void bg_music(std::string_view id, Millis fade_in = 1000ms);
    void fade_out_bg_music();

    // Each stores the switch and saves the game.
    void toggle_sound(bool on);
    void toggle_music(bool on);

    void load_sound(std::string_view id);
    void stop(int first_channel = 1, bool keep_music = false);

private:
    const SoundTable::Row* find(std::string_view id);
    std::string file_of(const SoundTable::Row& row) const;
    Audio& audio() const;

    Context& context_;
};

// The fade-in with which the game changes its music: too short to hear.
inline constexpr Millis kMusicFadeIn{0.4};

}  // namespace nuffo
