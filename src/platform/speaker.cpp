#include "platform/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace nuffo {
namespace {

// Sounds at least this long, which are the music loops, are decoded as they play: held decoded, each would take
// about ten megabytes.
constexpr double kShortestStreamed = 20;
// What a streamed sound's channel plays, and its effect overwrites.
constexpr int kSilenceBytes = 4096;
constexpr int kDecodedBytes = 4096;

std::uint64_t little_endian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

// A file held in memory, read as the decoder asks.
struct StoredFile {
    std::shared_ptr<const std::string> bytes;
    std::size_t at = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* self) {
        auto& file = *static_cast<StoredFile*>(self);
        const std::size_t length = std::min(size * count, file.bytes->size() - file.at);
        std::memcpy(into, file.bytes->data() + file.at, length);
        file.at += length;
        return size ? length / size : 0;
    }

    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& file = *static_cast<StoredFile*>(self);
        const auto base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : file.bytes->size();
        const auto to = static_cast<ogg_int64_t>(base) + offset;
        if (to < 0 || to > static_cast<ogg_int64_t>(file.bytes->size())) return -1;
        file.at = static_cast<std::size_t>(to);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<StoredFile*>(self)->at); }
};

struct DeviceFormat {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};

DeviceFormat device_format() {
    DeviceFormat device;
    Mix_QuerySpec(&device.rate, &device.format, &device.channels);
    return device;
}

std::uint8_t silent_byte(Uint16 format) { return SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80; }

}  // namespace

// The decoded sound reaches the device through the effect of a channel that plays silence, so that the mixer
// gives it the channel's volume, pause and halt as it gives any other sound. Its passes follow each other
// without a gap, as those of a sound held decoded do.
class Speaker::Stream {
public:
    Stream(std::shared_ptr<const std::string> bytes, int loops) : stored_{std::move(bytes)}, passes_left_(loops) {
        const ov_callbacks callbacks{&StoredFile::read, &StoredFile::seek, nullptr, &StoredFile::tell};
        if (ov_open_callbacks(&stored_, &file_, nullptr, 0, callbacks) != 0) return;
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        const DeviceFormat device = device_format();
        silence_ = silent_byte(device.format);
        if (!info) return;
        converted_ = SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                        device.format, static_cast<Uint8>(device.channels), device.rate);
    }
    Stream(const Stream&) = delete;
    ~Stream() {
        if (converted_) SDL_FreeAudioStream(converted_);
        if (open_) ov_clear(&file_);
    }

    bool ready() const { return converted_ != nullptr; }
    // The time of all its passes; nothing for a sound that loops for ever.
    std::optional<int> milliseconds() {
        if (passes_left_ < 0) return std::nullopt;
        return static_cast<int>(std::ceil(ov_time_total(&file_, -1) * (passes_left_ + 1) * 1000));
    }

    // An effect of the mixer, called on its thread with the channel's next bytes.
    static void fill(int, void* bytes, int length, void* self) {
        static_cast<Stream*>(self)->fill(static_cast<std::uint8_t*>(bytes), length);
    }

private:
    void fill(std::uint8_t* bytes, int length) {
        while (length > 0) {
            const int taken = SDL_AudioStreamGet(converted_, bytes, length);
            if (taken < 0) break;
            bytes += taken;
            length -= taken;
            if (taken == 0 && !decode()) break;
        }
        if (length > 0) std::memset(bytes, silence_, static_cast<std::size_t>(length));
    }

    // False once the last pass has been decoded and taken.
    bool decode() {
        if (over_) return false;
        char decoded[kDecodedBytes];
        const long length = ov_read(&file_, decoded, sizeof decoded, 0, 2, 1, &section_);
        if (length > 0) return SDL_AudioStreamPut(converted_, decoded, static_cast<int>(length)) == 0;
        if (length == OV_HOLE) return true;
        if (length == 0 && passes_left_ != 0 && ov_pcm_seek(&file_, 0) == 0) {
            if (passes_left_ > 0) --passes_left_;
            return true;
        }
        over_ = true;
        return SDL_AudioStreamFlush(converted_) == 0;
    }

    StoredFile stored_;
    OggVorbis_File file_{};
    SDL_AudioStream* converted_ = nullptr;
    int passes_left_;  // or kForever
    int section_ = 0;
    std::uint8_t silence_ = 0;
    bool open_ = false;
    bool over_ = false;
};

// The first header holds the sample rate, and the last page the number of samples up to its end.
std::optional<double> ogg_duration(const std::string& file) {
    using namespace std::string_view_literals;
    const std::string content = read_file(file, kResourceBound).value_or("");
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

Speaker::Speaker()
    : silent_bytes_(kSilenceBytes, silent_byte(device_format().format)),
      silence_(std::make_unique<Mix_Chunk>(Mix_Chunk{0, silent_bytes_.data(), kSilenceBytes, MIX_MAX_VOLUME})) {}

Speaker::~Speaker() {
    Mix_HaltChannel(-1);
    for (const auto& [channel, stream] : streams_) Mix_UnregisterAllEffects(channel - 1);
    streams_.clear();
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::load(const std::string& file) {
    if (chunks_.contains(file) || long_sounds_.contains(file)) return;
    if (ogg_duration(file).value_or(0) >= kShortestStreamed) {
        if (auto bytes = read_file(file, kResourceBound)) {
            long_sounds_[file] = std::make_shared<const std::string>(std::move(*bytes));
            return;
        }
    }
    chunks_[file] = Mix_LoadWAV(file.c_str());
}

void Speaker::play(int channel, const std::string& file, int loops) {
    paused_.erase(channel);
    halt(channel);
    if (const auto stored = long_sounds_.find(file); stored != long_sounds_.end()) {
        auto stream = std::make_unique<Stream>(stored->second, loops);
        if (!stream->ready() || !Mix_RegisterEffect(channel - 1, &Stream::fill, nullptr, stream.get())) return;
        const std::optional<int> time = stream->milliseconds();
        streams_[channel] = std::move(stream);
        Mix_PlayChannelTimed(channel - 1, silence_.get(), -1, time.value_or(-1));
    } else if (Mix_Chunk* chunk = chunks_[file]) {
        Mix_PlayChannel(channel - 1, chunk, loops);
    }
}

// Once the channel is halted and its effect gone, the mixer no longer reads its stream.
void Speaker::halt(int channel) {
    Mix_HaltChannel(channel - 1);
    if (!streams_.contains(channel)) return;
    Mix_UnregisterAllEffects(channel - 1);
    streams_.erase(channel);
}

void Speaker::stop(int channel) { halt(channel); }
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
