/*
 * Plays sounds by id: looks up the row in the sound table, adds the extension for the platform and
 * hands the file to the engine's audio. Effects go through play_sound and obey the session's sound
 * switch, while background music goes straight to audio and obeys the music switch. The two
 * toggles save the session before they send their event, so listeners find the new state in place.
 */
#include "foundation/sounds.h"

#include <fmt/core.h>

#include "foundation/context.h"
#include "foundation/osd.h"

namespace nuffo {
namespace {

constexpr auto kLogTag = "SOUNDS:";

void show_debug_note(Context& context, Note note) {
    note.size = 8;
    // Needs both debug switches; the size is set here for every note, whatever the caller gave.
    if (context.settings.debug && context.settings.debug_osd) show_note(context.engine.stage(), note);
}

}  // namespace

Sound Sounds::play_sound(std::string_view id, PlayOptions options) {
    // Checked before the lookup, so a missing id is not reported while sound is off.
    if (!context_.session.sound) return {};
    const auto* row = find(id);
    if (!row) return {};
    const double volume = options.volume.value_or(row->volume);
    // Written back so that the player gets the table's volume when the caller gave none. An
    // explicit 0 is kept as silence.
    options.volume = volume;
    const Sound sound = audio().play(id, file_of(*row), options);
    if (context_.settings.debug) {
        context_.log(kLogTag, fmt::format("play sound {} on channel {} at volume {}", id, sound.channel(), volume));
        show_debug_note(context_, {.text = fmt::format("{} ({}) {}", id, volume, file_of(*row)),
                                   .color = {0, 0, 1},
                                   .at = {100, 160},
                                   .fadeout_delay = 3000ms,
                                   .distance = 160});
    }
    return sound;
}

Sound Sounds::play_event_sound(std::string_view group, int channel) {
    const auto found = sound_table().groups.find(group);
    if (found == sound_table().groups.end()) return {};
    // An unknown group has returned by now and leaves the channel playing. A known one stops it
    // even when sound is switched off.
    audio().stop(channel);
    const auto& id = context_.engine.random().pick(found->second);
    context_.log(kLogTag, "playing event sound: " + id);
    // The channel's current volume takes the place of the volume in the table.
    return play_sound(id, {.volume = audio().volume(channel), .channel = channel});
}

void Sounds::start_silent_loop(std::string_view id, int channel) {
    audio().stop(channel);
    // The loop runs at volume 0 whatever the table says, so it can be made audible later through
    // its channel.
    play_sound(id, {.volume = 0, .loops = kForever, .channel = channel});
}

void Sounds::bg_music(std::string_view id, Millis fade_in) {
    const auto* row = find(id);
    if (!row) return;
    // With music off the track still starts, silently, so that toggle_music can bring it back by
    // raising the volume. The volume in the table is not used.
    const double volume = context_.session.music ? 1 : 0;
    audio().play(id, file_of(*row),
                 {.volume = volume, .loops = kForever, .channel = channel::kBgMusic, .fade_in = fade_in});
}

void Sounds::fade_out_bg_music() {
    // A paused channel has nothing to be heard fading, so it is stopped at once.
    if (audio().is_paused(channel::kBgMusic)) {
        audio().stop(channel::kBgMusic);
    } else {
        audio().on_channel(channel::kBgMusic).fade_out(750ms);
    }
}

void Sounds::toggle_sound(bool on) {
    // Background and VIP music keep playing, since this switch covers effects only.
    if (!on) stop(1, /*keep_music=*/true);
    context_.session.sound = on;
    context_.save_session();
    context_.engine.events().emit(SoundSettingsEvent{SoundSettingsEvent::Mode::sounds, on});
}

void Sounds::toggle_music(bool on) {
    audio().set_volume(channel::kBgMusic, on ? 1 : 0);
    context_.session.music = on;
    context_.save_session();
    context_.engine.events().emit(SoundSettingsEvent{SoundSettingsEvent::Mode::music, on});
}

void Sounds::load_sound(std::string_view id) {
    const auto* row = find(id);
    if (row && audio().load(file_of(*row))) context_.log(kLogTag, fmt::format("loaded sound: {}", id));
}

void Sounds::stop(int first_channel, bool keep_music) {
    // Channels count from 1, and the last one is included.
    for (int number = first_channel; number <= Audio::kChannels; ++number) {
        if (keep_music && (number == channel::kBgMusic || number == channel::kVipMusic)) continue;
        context_.log(kLogTag, fmt::format("stopping sound on channel: {}", number));
        audio().stop(number);
    }
}

const SoundTable::Row* Sounds::find(std::string_view id) {
    const auto found = sound_table().sounds.find(id);
    if (found != sound_table().sounds.end()) return &found->second;
    // Callers get null after the report and simply play or load nothing.
    context_.engine.report_missing(id);
    show_debug_note(
        context_,
        {.text = fmt::format("MISSING SOUND: {}", id), .color = {1, 0, 0}, .at = {200, 180}, .fadeout_delay = 6000ms});
    return nullptr;
}

std::string Sounds::file_of(const SoundTable::Row& row) const {
    // A simulator takes the .caf files whatever the target platform is set to.
    const bool apple = context_.settings.target_platform == Target::kItunes || context_.engine.system().is_simulator;
    return row.file + (apple ? ".caf" : ".ogg");
}

Audio& Sounds::audio() const { return context_.engine.audio(); }

}  // namespace nuffo
