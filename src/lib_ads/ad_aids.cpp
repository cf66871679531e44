// What goes with a full-screen advert: the black cover while it opens, the game's sound while it plays, and the
// milestones of displayed network adverts.

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "foundation/context.h"
#include "lib_ads/ad_library.h"

namespace nuffo {
namespace {

// A touch closes the cover only after this time, so the tap that led to the advert does not remove
// it at once.
constexpr Millis kCoverTouchDelay = 500ms;
// The longest that the cover stays, even if no advert event arrives.
constexpr Millis kCoverLifetime = 2000ms;
constexpr Millis kAudioReturnDelay = 1000ms;
// Nearly silent beside the full volume of 1.
constexpr double kSilentVolume = 0.0001;

// Each name is both the analytics event and the mark in the saved counter, so a renamed milestone
// would be logged again for players who have passed it.
constexpr std::pair<int, std::string_view> kMilestones[] = {
    {1, "ads_displayed_01"},  {5, "ads_displayed_05"},  {10, "ads_displayed_10"}, {20, "ads_displayed_20"},
    {30, "ads_displayed_30"}, {40, "ads_displayed_40"}, {50, "ads_displayed_50"},
};

// Hides the game while a full-screen advert opens.
class LoadingCover : public Group {
public:
    // Whatever comes first closes the cover: a late enough touch, the timer, the close of an
    // interstitial or the end of a rewarded video's playback.
    explicit LoadingCover(Group& parent) : Group(parent) {
        Shape& black = add_rect(engine().screen().whole.size(), engine().screen().whole.centre(), kBlack);
        on_touch(black, [this](const Touch& touch) {
            if (touch.began() && engine().now() - opened_ >= kCoverTouchDelay) close();
        });
        after("close", kCoverLifetime, [this] { close(); });
        listen<InterstitialCloseEvent>("loading cover", [this](const auto&) { close(); });
        listen<RewardedVideoEvent>("loading cover", [this](const RewardedVideoEvent& event) {
            if (event.action == AdAction::playback_ended) close();
        });
    }

    void close() { destroy(); }

private:
    // Set before the constructor's body runs, so the touch handler has a time to compare with.
    Millis opened_ = engine().now();
};

}  // namespace

Hook AdLibrary::start_fullscreen(RoadMap& road, Hook& hook) {
    // The copy is taken before count_show gets the road and the hook, so the caller receives the
    // hook as it was chosen.
    const Hook shown = hook;
    road.last_provider_shown = hook.p;
    road.count_show(hook);
    road.counter = 0;
    show_ad_loading_screen(true);
    fullscreen_mode_ = true;
    return shown;
}

// With the setting off and no force, the call does nothing, whether it asks to show or to hide.
void AdLibrary::show_ad_loading_screen(bool show, bool force) {
    if (!context_.settings.show_ad_loading_screen && !force) return log("ad_loading_screen disabled");
    // An older cover goes first, so at most one is up. The handle may already be empty, as the
    // cover also closes by itself.
    if (Group* cover = loading_screen_.get()) cover->destroy();
    if (show) loading_screen_ = engine().stage().add<LoadingCover>();
}

void AdLibrary::audio_fix(bool force) {
    const Settings& settings = context_.settings;
    // Force wins, then an explicit setting, even when it is false. With neither, only an iTunes
    // build that loads ironsource applies it.
    const bool apply = force                              ? true
                       : settings.lib_ads_apply_audio_fix ? *settings.lib_ads_apply_audio_fix
                                                          : settings.target_platform == Target::kItunes &&
                                                                enabled_providers(settings).contains("ironsource");
    if (!apply) return;
    // The desktop has no audio session whose mix could be set.
    log("audio_fix(): the audio session would mix with other apps");
    engine().journal().record("sdk", "audio_session.ambient");
}

void AdLibrary::on_ios_ads_event(std::optional<bool> mode) {
    if (context_.settings.target_platform != Target::kItunes) return;
    Audio& audio = engine().audio();
    // Only an explicit false silences the game, and at once; true and an absent mode both bring
    // the sound back after a second.
    if (mode == false) {
        audio.pause_all();
        audio.set_master_volume(kSilentVolume);
        return;
    }
    after("ios_audio_return", kAudioReturnDelay, [this] {
        Audio& audio = engine().audio();
        audio.resume_all();
        // resume_all also wakes the music, so it is paused again if the player has switched it
        // off, before the volume rises.
        if (!context_.session.music) audio.pause(channel::kBgMusic);
        audio.set_master_volume(1);
    });
}

void AdLibrary::log_ads_displayed(const AdEvent& event) {
    if (event.action != AdAction::displayed || event.provider == kInHouseProvider) return;
    Json counter = get_data("ads_counter");
    // A missing or damaged record starts again from zero.
    if (!counter.is_object()) counter = Json::object();
    const double count = loose_number(member(counter, "cnt")).value_or(0) + 1;
    counter["cnt"] = json_number(count);
    for (const auto& [at, name] : kMilestones) {
        // Milestones are compared with "at or below", not "equal", so missed ones are caught up.
        // With a stored count of 12 and no marks, the next advert makes 13 and logs 01, 05 and 10
        // together.
        if (is_set(member(counter, name)) || at > count) continue;
        context_.analytics.log_event(std::string(name), {});
        counter[std::string(name)] = true;
    }
    set_data("ads_counter", std::move(counter));
}

}  // namespace nuffo
