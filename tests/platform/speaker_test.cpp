#include "platform/speaker.h"

#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/motion/tween.h"
#include "support/game.h"

namespace nuffo {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kChannel = 2;
// Two channels at 44.1 kHz, of two bytes each.
constexpr std::size_t kSamplesASecond = 44100 * 2;

// The shortest of the music loops, which are decoded as they play.
Path music_loop() { return TestEngine().engine().folders().resource / "sfx/music_loop_map.ogg"; }

// The whole file decoded at once, as a reference.
Samples decoded(const Path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error("Cannot decode " + file.string());
    Samples samples;
    char block[4096];
    for (long length; (length = ov_read(&vorbis, block, sizeof block, 0, 2, 1, nullptr)) != 0;) {
        if (length == OV_HOLE) continue;
        if (length < 0) throw std::runtime_error("Cannot decode " + file.string());
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(length) / 2);
        std::memcpy(samples.data() + at, block, static_cast<std::size_t>(length));
    }
    ov_clear(&vorbis);
    return samples;
}

// A speaker whose device is SDL's disk driver, which writes what the mixer makes into a file as fast as it can.
class RecordedSpeaker {
public:
    RecordedSpeaker() : file_(folder_.path() / "out.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        speaker_ = Speaker::open(Audio::kChannels);
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
        if (!speaker_) throw std::runtime_error("No disk audio device");
    }

    Speaker& operator*() { return *speaker_; }
    Speaker* operator->() { return speaker_.get(); }

    // Waits until the device has written that much more.
    void play_on(std::size_t bytes) {
        const std::size_t goal = written() + bytes;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (written() < goal) {
            if (std::chrono::steady_clock::now() > give_up) throw std::runtime_error("The device stalls");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Closes the device and gives what it wrote.
    Samples output() {
        speaker_.reset();
        const std::string bytes = read_file(file_, kResourceBound).value_or("");
        Samples samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

private:
    std::size_t written() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(file_, error);
        return error ? 0 : size;
    }

    ScratchFolder folder_;
    Path file_;
    std::unique_ptr<Speaker> speaker_;
};

std::size_t first_sound(const Samples& samples, std::size_t from = 0) {
    while (from < samples.size() && samples[from] == 0) ++from;
    return from;
}

// How many samples from `heard[from]` on are those of `expected[start]` on.
std::size_t same_run(const Samples& heard, std::size_t from, const Samples& expected, std::size_t start) {
    std::size_t same = 0;
    while (from + same < heard.size() && start + same < expected.size() && heard[from + same] == expected[start + same])
        ++same;
    return same;
}

struct Playing {
    const char* what;
    double volume;
    // Of the file's length, played before the end or the pause.
    double passes;
    bool paused;
};

TEST(Speaker, AStreamedLoopPlaysTheFileAsDecodedWholeAcrossItsEndThroughAPauseAndAtItsVolume) {
    const Path file = music_loop();
    const Samples once = decoded(file);
    for (const Playing playing :
         {Playing{"across the loop point", 1, 1.1, false}, Playing{"with a pause", 1, 0.05, true},
          Playing{"at half volume", 0.5, 0.05, false}}) {
        SCOPED_TRACE(playing.what);
        // Two passes, at the channel's volume as the mixer applies it.
        const int volume = static_cast<int>(std::lround(playing.volume * 128));
        Samples expected;
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::int16_t sample : once) expected.push_back(static_cast<std::int16_t>(sample * volume / 128));
        }
        RecordedSpeaker speaker;
        speaker->load(file);
        speaker->set_volume(kChannel, playing.volume);
        speaker->play(kChannel, file, kForever);
        speaker.play_on(static_cast<std::size_t>(playing.passes * static_cast<double>(once.size() * 2)));
        if (playing.paused) {
            speaker->set_paused(kChannel, true);
            speaker.play_on(2 * kSamplesASecond);
            speaker->set_paused(kChannel, false);
            speaker.play_on(2 * kSamplesASecond);
        }
        const Samples heard = speaker.output();

        // The device plays silence until the channel starts, and the file may start with some too.
        const std::size_t start = first_sound(expected);
        const std::size_t from = first_sound(heard);
        ASSERT_LT(from, heard.size()) << "nothing heard";
        const std::size_t same = same_run(heard, from, expected, start);
        EXPECT_GT(static_cast<double>(start + same), 0.95 * playing.passes * static_cast<double>(once.size()));
        // Closing the device halts the channel first, and the device plays silence again.
        if (!playing.paused) {
            EXPECT_EQ(first_sound(heard, from + same), heard.size()) << "differs after " << same << " samples";
            continue;
        }
        // It holds its place while paused, and goes on from there.
        const std::size_t resumed = first_sound(heard, from + same);
        ASSERT_LT(resumed, heard.size()) << "never resumed";
        EXPECT_GT(resumed - (from + same), kSamplesASecond / 2) << "a short pause";
        const std::size_t after = same_run(heard, resumed, expected, start + same);
        EXPECT_EQ(first_sound(heard, resumed + after), heard.size())
            << "differs " << after << " samples after the pause";
        EXPECT_GT(after, kSamplesASecond / 2);
    }
}

}  // namespace
}  // namespace nuffo
