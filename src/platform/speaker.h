#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct Mix_Chunk;

namespace nuffo {

// The length of an Ogg Vorbis file in seconds, read without decoding it; nothing for any other file.
std::optional<double> ogg_duration(const std::string& file);

// The audio device. It only makes heard what it is told; channels count from 1.
class Speaker {
public:
    // Null when there is no device.
    static std::unique_ptr<Speaker> open(int channels);
    ~Speaker();

    void load(const std::string& file);
    void play(int channel, const std::string& file, int loops);
    void stop(int channel);
    void set_volume(int channel, double volume);
    void set_paused(int channel, bool paused);
    // Holds every channel; those that were paused stay so afterwards.
    void set_suspended(bool suspended);

private:
    Speaker() = default;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<int> paused_;
};

}  // namespace nuffo
