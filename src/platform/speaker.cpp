#include "platform/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/files.h"

namespace nuffo {
namespace {

std::uint64_t little_endian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

}  // namespace

// The first header holds the sample rate, and the last page the number of samples up to its end.
std::optional<double> ogg_duration(const std::string& file) {
    using namespace std::string_view_literals;
    const std::string content = read_file(file).value_or("");
    const std::string_view bytes = content;
    const std::size_t header = bytes.find("\1vorbis");
    const std::size_t last_page = bytes.rfind("OggS\0"sv);
    if (header == bytes.npos || last_page == bytes.npos || std::max(header, last_page) + 16 > bytes.size()) return {};
    const std::uint64_t rate = little_endian(bytes.substr(header + 12, 4));
    const std::uint64_t samples = little_endian(bytes.substr(last_page + 6, 8));
    if (rate == 0) return {};
    return static_cast<double>(samples) / static_cast<double>(rate);
}

std::unique_ptr<Speaker> Speaker::open(int channels) {
    constexpr int kRate = 44100;
    constexpr int kBufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::load(const std::string& file) {
    if (!chunks_.contains(file)) chunks_[file] = Mix_LoadWAV(file.c_str());
}

void Speaker::play(int channel, const std::string& file, int loops) {
    paused_.erase(channel);
    if (Mix_Chunk* chunk = chunks_[file]) Mix_PlayChannel(channel - 1, chunk, loops);
}

void Speaker::stop(int channel) { Mix_HaltChannel(channel - 1); }

void Speaker::set_volume(int channel, double volume) {
    Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Speaker::set_paused(int channel, bool paused) {
    if (paused) {
        paused_.insert(channel);
        Mix_Pause(channel - 1);
    } else {
        paused_.erase(channel);
        Mix_Resume(channel - 1);
    }
}

void Speaker::set_suspended(bool suspended) {
    if (suspended) return Mix_Pause(-1);
    Mix_Resume(-1);
    for (const int channel : paused_) Mix_Pause(channel - 1);
}

}  // namespace nuffo
