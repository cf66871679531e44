#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    // A long sound, such as a music loop, that is decoded as it plays.
    class Stream;

    Speaker();
    void halt(int channel);

    std::map<std::string, Mix_Chunk*> chunks_;
    // The files of long sounds, as they are stored.
    std::map<std::string, std::shared_ptr<const std::string>> long_sounds_;
    std::map<int, std::unique_ptr<Stream>> streams_;
    std::vector<unsigned char> silent_bytes_;
    std::unique_ptr<Mix_Chunk> silence_;
    std::set<int> paused_;
};

}  // namespace nuffo
