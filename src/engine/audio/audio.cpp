/*
 * Plays sounds on numbered channels and counts their time in ticks, so that they end and call back
 * with or without a device. play puts a Playback on a channel, release moves it to `completed_`,
 * and the end of tick runs the callbacks from there. What is heard is the product of the master
 * volume, the channel's volume and the playback's envelope. Channels and `completed_` share
 * ownership of a Playback, while a Sound refers to it weakly and so keeps nothing alive.
 */
#include "engine/audio/audio.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/speaker.h"

namespace nuffo {
namespace {

// A level that moves in a straight line, one step a tick.
class Ramp {
public:
    double level() const { return level_; }
    bool moving() const { return left_ > 0ms; }

    // Without a positive time the level jumps; otherwise it sets out from wherever it is now, even
    // in the middle of another ramp.
    void go_to(double goal, Millis time = {}) {
        goal_ = goal;
        left_ = time;
        if (!moving()) level_ = goal;
    }

    void tick() {
        if (!moving()) return;
        // The tolerance keeps a rounding remainder from costing one more tick, and the last step
        // lands on the goal exactly.
        if (left_ <= kTick + kTimeTolerance) return go_to(goal_);
        // Dividing by the time left keeps the line straight: from 1 to 0 in four ticks it takes
        // 1/4 of 1, 1/3 of 0.75 and 1/2 of 0.5, which is 0.25 each time.
        level_ += (goal_ - level_) * (kTick / left_);
        left_ -= kTick;
    }

private:
    double level_ = 1;
    double goal_ = 1;
    Millis left_{};
};

}  // namespace

// Cancelling it, which its owner's end does, drops the callback and stops a loop.
class Playback : public Binding {
public:
    Playback(Audio& audio, std::string_view id, int channel, const PlayOptions& options)
        : Binding(Kind::sound, std::string(id)),
          audio(audio),
          channel(channel),
          loops(options.loops),
          on_complete(options.on_complete) {}

    void stop() const {
        if (channel) audio.release(channel);
    }

    Audio& audio;
    int channel;  // 0 once it is over
    int loops;
    Callback on_complete;
    // Game time still to run over all passes; it decides nothing for a sound that loops for ever.
    Millis left{};
    // Fades this playing alone, while the channel's volume stays for the next one.
    Ramp envelope;
    bool dying_away = false;
    bool paused = false;
    // Not yet heard, with what the speaker plays once it is.
    bool waits = false;
    std::string file{};

private:
    // A loop that is already dying away may finish doing so.
    void on_cancel() override {
        // A sound without loops rings out after its owner's end; only its callback is lost.
        if (loops != 0 && !dying_away) stop();
    }
};

struct Audio::Channel {
    Ramp volume;
    std::shared_ptr<Playback> playback;
};

bool Sound::playing() const { return channel() != 0; }

int Sound::channel() const {
    const auto playback = playback_.lock();
    return playback ? playback->channel : 0;
}

void Sound::stop() const {
    if (const auto playback = playback_.lock()) playback->stop();
}

void Sound::fade_out(Millis time) const {
    if (const auto playback = playback_.lock()) {
        // tick releases the channel once the envelope is at rest, so a time of zero ends the sound
        // on the next tick that it is not paused or waiting.
        playback->envelope.go_to(0, time);
        playback->dying_away = true;
    }
}

void Sound::set_volume(double volume) const { fade_to(volume, 0ms); }

void Sound::fade_to(double volume, Millis time) const {
    if (const auto playback = playback_.lock()) playback->audio.fade(playback->channel, volume, time);
}

Audio::Audio(Engine& engine, std::unique_ptr<Speaker> speaker)
    : engine_(engine), speaker_(std::move(speaker)), channels_(std::make_unique<Channel[]>(kChannels)) {}

// Defaulted here because the unique_ptr members need Channel and Speaker to be complete types.
Audio::~Audio() = default;

Audio::Channel* Audio::find(int channel) const {
    return channel >= 1 && channel <= kChannels ? &channels_[channel - 1] : nullptr;
}

// A miss is remembered too, so the disk is asked once for a name, though each request reports the
// miss again. The pointer stays good: map nodes don't move, and nothing here erases one.
const Audio::Clip* Audio::clip(std::string_view file) {
    auto known = clips_.find(file);
    if (known == clips_.end()) {
        const std::string path = (engine_.folders().resource / file).replace_extension(".ogg");
        std::optional<Clip> clip;
        if (const auto seconds = ogg_duration(path)) clip = Clip{path, 1s * *seconds};
        if (clip && speaker_) speaker_->load(path);
        known = clips_.emplace(file, std::move(clip)).first;
    }
    if (!known->second) engine_.report_missing(file);
    return known->second ? &*known->second : nullptr;
}

bool Audio::load(std::string_view file) { return clip(file) != nullptr; }

Sound Audio::play(std::string_view id, std::string_view file, const PlayOptions& options) {
    // Nothing would stop a loop whose owner has already ended.
    if (options.owner && !options.owner->alive() && options.loops != 0) return {};
    const Clip* sound = clip(file);
    const int number = options.channel ? options.channel : free_channel();
    Channel* channel = find(number);
    const auto playback = std::make_shared<Playback>(*this, id, sound && channel ? number : 0, options);
    if (options.owner) options.owner->adopt(playback);
    if (!playback->channel) {
        // Whatever waits for the sound must not wait for ever.
        completed_.push_back(playback);
        return {};
    }

    release(number);
    channel->playback = playback;
    // A clip of 2 seconds with `loops` at 2 lasts 6 seconds.
    playback->left = sound->length * (options.loops + 1);
    // A new ramp stands at 1, so it has to drop to 0 before it can rise.
    playback->envelope.go_to(0);
    playback->envelope.go_to(1, options.fade_in < kTick ? 0ms : options.fade_in);
    if (options.volume) set_volume(number, *options.volume);
    send_volume(number);
    playback->waits = holding_;
    playback->file = sound->path;
    if (speaker_ && !holding_) speaker_->play(number, sound->path, options.loops);
    engine_.journal().record("sound", id, {{"channel", number}, {"volume", volume(number)}, {"loops", options.loops}});
    return Sound(playback);
}

void Audio::release(int number) {
    auto& playback = find(number)->playback;
    if (!playback) return;
    // A sound that has run its time is left to ring out, since the device lags a little.
    if (speaker_ && (playback->loops == kForever || playback->left > kTimeTolerance)) speaker_->stop(number);
    // Zero tells each Sound that refers here that it is over, and makes a second stop do nothing.
    // The move then empties the channel, which can be taken again before the callback has run.
    playback->channel = 0;
    completed_.push_back(std::move(playback));
}

void Audio::tick() {
    for (int number = 1; number <= kChannels; ++number) {
        auto& [volume, playback] = *find(number);
        // Comes before the skip, so a channel's fade goes on while the channel is free or paused.
        volume.tick();
        if (!playback || playback->paused || playback->waits) continue;
        playback->envelope.tick();
        playback->left -= kTick;
        send_volume(number);
        const bool played_out = playback->loops != kForever && playback->left <= kTimeTolerance;
        if (played_out || (playback->dying_away && !playback->envelope.moving())) release(number);
    }
    // The list is taken out first, so a callback that starts or stops sounds fills a new list for
    // the next tick. One cancelled while it was queued is not called.
    for (const auto& playback : std::exchange(completed_, {})) {
        if (playback->active() && playback->on_complete) engine_.dispatch(playback->name, playback->on_complete);
    }
}

void Audio::send_volume(int number) {
    const auto& [volume, playback] = *find(number);
    // The channel must have a playback. A master volume of 0.5, a channel at 0.8 and an envelope
    // at 0.5 send 0.2.
    if (speaker_) speaker_->set_volume(number, master_volume_ * volume.level() * playback->envelope.level());
}

int Audio::free_channel() const {
    for (int number = 1; number <= kChannels; ++number) {
        if (!find(number)->playback) return number;
    }
    return 0;
}

Playback* Audio::playback_on(int channel) const { return find(channel) ? find(channel)->playback.get() : nullptr; }

Sound Audio::on_channel(int channel) const { return playback_on(channel) ? Sound(find(channel)->playback) : Sound(); }

std::string_view Audio::sound_id(int channel) const {
    // The view points into the playback's own name, so copy it if it must outlast the playback.
    return playback_on(channel) ? playback_on(channel)->name : std::string_view();
}

bool Audio::is_paused(int channel) const { return playback_on(channel) && playback_on(channel)->paused; }

void Audio::set_paused(int channel, bool paused) {
    if (!playback_on(channel)) return;
    playback_on(channel)->paused = paused;
    if (speaker_) speaker_->set_paused(channel, paused);
}

void Audio::pause(int channel) { set_paused(channel, true); }

void Audio::resume(int channel) { set_paused(channel, false); }

void Audio::pause_all() {
    for (int channel = 1; channel <= kChannels; ++channel) pause(channel);
}

void Audio::resume_all() {
    for (int channel = 1; channel <= kChannels; ++channel) resume(channel);
}

void Audio::set_suspended(bool suspended) {
    if (speaker_) speaker_->set_suspended(suspended);
}

void Audio::hold_new_sounds(bool held) {
    holding_ = held;
    if (held) return;
    for (int number = 1; number <= kChannels; ++number) {
        const auto& playback = find(number)->playback;
        // `waits` is cleared before the speaker is looked at, so that without a device the sound's
        // time starts to run as well.
        if (!playback || !std::exchange(playback->waits, false) || !speaker_) continue;
        speaker_->play(number, playback->file, playback->loops);
        // One paused meanwhile starts paused.
        if (playback->paused) speaker_->set_paused(number, true);
    }
}

double Audio::volume(int channel) const { return find(channel) ? find(channel)->volume.level() : 0; }

void Audio::set_volume(int channel, double volume) { fade(channel, volume, 0ms); }

void Audio::fade(int channel, double volume, Millis time) {
    if (find(channel)) find(channel)->volume.go_to(std::clamp(volume, 0.0, 1.0), time);
}

}  // namespace nuffo
