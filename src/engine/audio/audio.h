#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/owner.h"

namespace nuffo {

class Speaker;

struct PlayOptions {
    std::optional<double> volume{};  // set on the channel; without one the channel keeps its own
    int loops = 0;                   // further passes after the first, or kForever
    int channel = 0;                 // 0: the lowest free one. What plays on a given channel is stopped
    Millis fade_in{};
    // When the owner ends, a looping sound stops, and `on_complete` (which needs an owner) is dropped.
    Owner* owner = nullptr;
    // Runs on the tick on which the sound ends, or on the next after a stop.
    Callback on_complete{};
};

// Thirty-two channels, numbered from 1. Sounds last their real length in game time, whether or not a device
// makes them heard.
class Audio {
public:
    static constexpr int kChannels = 32;

    // `speaker` may be null.
    Audio(Engine& engine, std::unique_ptr<Speaker> speaker);
    ~Audio();

    // Makes a resource ready to play; a missing one is journalled. ".caf" is served from its ".ogg".
    bool load(std::string_view file);
    // `id` is what the journal calls it. Nothing plays when the file is missing or no channel is free.
    Sound play(std::string_view id, std::string_view file, const PlayOptions& options = {});

    // 0 when all are busy.
    int free_channel() const;
    Sound on_channel(int channel) const;
    // Empty for a free channel.
    std::string_view sound_id(int channel) const;
    bool is_paused(int channel) const;
    void stop(int channel) { on_channel(channel).stop(); }
    void pause(int channel);
    void resume(int channel);
    void pause_all();
    void resume_all();

    double volume(int channel) const;
    void set_volume(int channel, double volume);
    // Takes the channel's volume there, and leaves it there.
    void fade(int channel, double volume, Millis time);
    void set_master_volume(double volume) { master_volume_ = volume; }

private:
    friend class Engine;
    friend class Playback;

    struct Channel;
    struct Clip {
        std::string path;
        Millis length;
    };

    void tick();
    void set_suspended(bool suspended);
    // While held, a sound that starts waits to be heard, and its time waits with it, until the hold ends.
    void hold_new_sounds(bool held);
    void release(int channel);
    void set_paused(int channel, bool paused);
    void send_volume(int channel);
    const Clip* clip(std::string_view file);
    Channel* find(int channel) const;
    Playback* playback_on(int channel) const;

    Engine& engine_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<Channel[]> channels_;
    std::map<std::string, std::optional<Clip>, std::less<>> clips_;
    std::vector<std::shared_ptr<Playback>> completed_;
    double master_volume_ = 1;
    bool holding_ = false;
};

}  // namespace nuffo
