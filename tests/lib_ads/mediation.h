/*
 * Provides a game whose adverts come from one scripted network, so that tests can decide what
 * fills and how late. MediatedGame serves a configuration from its loopback server, installs
 * MediatedAdverts with a factory that hands over the ScriptedNetwork, and starts the game. The
 * network logs each load, show, hide and destroy in a list and answers with events sent through
 * the engine, as the library expects of a provider. ad_hook builds entries for the configuration,
 * and pass_gate gets a test past the parental gate.
 */
#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "lib_ads/in_house/in_house_provider.h"
#include "lib_ads/mediated_adverts.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace nuffo {

// A network that does as the test says: each load is answered a tick later (or after `delay`), and a show plays
// its advert through at once.
class ScriptedNetwork final : public ProviderAdapter {
public:
    ScriptedNetwork(Engine& engine, std::string name) : clock_(engine), name_(std::move(name)) {}

    std::string_view provider() const override { return name_; }
    bool offers(AdOperation operation) const override {
        return operation != AdOperation::test && operation != AdOperation::show_banner;
    }
    bool initialized() const override { return started_; }
    void init(const AdInitParams&) override { started_ = true; }

    void load_interstitial(const AdHook& hook) override { load(hook, kInterstitialEvent); }
    void show_interstitial(const AdHook& hook) override { play(hook, kInterstitialEvent); }
    // Plain video answers under the interstitial event; only rewarded video uses kVideoEvent, and
    // that is what makes play add playback_ended.
    void load_video(const AdHook& hook) override { load(hook, kInterstitialEvent); }
    void show_video(const AdHook& hook) override { play(hook, kInterstitialEvent); }
    void load_rewarded_video(const AdHook& hook) override { load(hook, kVideoEvent); }
    void show_rewarded_video(const AdHook& hook) override { play(hook, kVideoEvent); }
    // Goes by `filling` alone, so a listed hook can count as ready without any load before it.
    bool is_rewarded_video_ready(const AdHook& hook) override { return fills(hook); }
    void load_banner(const AdHook& hook) override {
        calls.push_back("load_banner:" + hook.sid.value_or(""));
        // The answer is fixed when the load arrives; a change to `filling` after that affects only
        // later loads. Loading a banner reports it as shown, in line with offers, which refuses
        // show_banner.
        clock_.next_tick([this, success = fills(hook)] {
            clock_.engine().events().emit(BannerEvent{.provider = name_, .action = "show", .success = success});
        });
    }
    void hide_banner(const AdHook& hook) override { calls.push_back("hide_banner:" + hook.sid.value_or("")); }
    void destroy_banner(const AdHook& hook) override { calls.push_back("destroy_banner:" + hook.sid.value_or("")); }
    void load_panel(const AdHook& hook) override {
        calls.push_back("load_panel:" + hook.sid.value_or(""));
        clock_.after(delay, [this, success = fills(hook)] {
            clock_.engine().events().emit(
                AdEvent{.provider = name_, .action = AdAction::preload, .success = success, .info = {}}, kPanelEvent);
        });
    }
    void show_panel(const AdHook& hook) override { calls.push_back("show_panel:" + hook.sid.value_or("")); }
    void hide_panel(const AdHook& hook) override { calls.push_back("hide_panel:" + hook.sid.value_or("")); }
    void on_system_event(SystemEvent::Type) override {}

    // By `sid`; a hook that is not listed fills.
    std::map<std::string, bool> filling;
    Millis delay{};
    // Entries read "call:sid", such as "load_panel:a". Interstitials, videos and rewarded videos
    // share "load:" and "show:", so the list does not tell them apart.
    std::vector<std::string> calls;

private:
    bool fills(const AdHook& hook) const {
        const auto found = filling.find(hook.sid.value_or(""));
        return found == filling.end() || found->second;
    }
    void load(const AdHook& hook, std::string_view unit) {
        calls.push_back("load:" + hook.sid.value_or(""));
        // `unit` is a view that must outlive the delay, so callers pass the event constants and
        // not a temporary string.
        clock_.after(delay, [this, unit, success = fills(hook)] {
            clock_.engine().events().emit(
                AdEvent{.provider = name_, .action = AdAction::preload, .success = success, .info = {}}, unit);
        });
    }
    void play(const AdHook& hook, std::string_view unit) {
        calls.push_back("show:" + hook.sid.value_or(""));
        Engine& engine = clock_.engine();
        // Success is false unless given, so displayed and closed carry false, and only the end of
        // a rewarded video carries true.
        const auto raise = [&](AdAction action, bool success = false) {
            engine.events().emit(AdEvent{.provider = name_, .action = action, .success = success, .info = {}}, unit);
        };
        raise(AdAction::displayed);
        if (unit == kVideoEvent) raise(AdAction::playback_ended, true);
        raise(AdAction::closed);
    }

    Owner clock_;
    std::string name_;
    bool started_ = false;
};

// A game whose configuration server serves `hooks` for the play store, and whose one network is scripted.
class MediatedGame {
public:
    explicit MediatedGame(const nlohmann::json& hooks, std::vector<std::string> settings = {},
                          nlohmann::json extra = nlohmann::json::object())
        : game(server.options({.settings = std::move(settings)})) {
        nlohmann::json document = {{"a", "vizeruzivuvodor"},
                                   {"uh", "6"},
                                   {"tba", "45"},
                                   {"h", "minigame_finished, minigame_exit"},
                                   {"s", {{"play", hooks}}}};
        // Merges at the top level only: an extra "s" replaces the whole block of hooks, and an
        // extra "tba" just that value.
        document.update(extra);
        server.serve("/ads/get_settings_v3.php", Reply{.body = document.dump()});
        // The plain pointer stays good after the move below, because moving a unique_ptr hands
        // over the object without relocating it.
        pending_ = std::make_unique<ScriptedNetwork>(game.engine(), "ironsource");
        network = pending_.get();
        auto adverts = std::make_unique<MediatedAdverts>(
            game.context(), [this](AdUtils&, std::string_view provider) -> std::unique_ptr<ProviderAdapter> {
                if (provider != "ironsource") return nullptr;
                // This leaves pending_ empty, so a second request for the same provider would get
                // null.
                return std::move(pending_);
            });
        adverts_ = adverts.get();
        // Has to be in place before start, or the game would start with the adverts it was built
        // with.
        game.context().adverts = std::move(adverts);
        game.start();
    }

    // Dereferences unchecked, so the library must exist by now; ready_interstitial tests for it
    // first because it may poll earlier.
    AdLibrary& library() { return *adverts_->library(); }
    MediatedAdverts& adverts() { return *adverts_; }
    // The interstitial hook that has filled and waits to be shown, as "provider:sid"; not one that still shows its
    // earlier fill while it reloads.
    std::string ready_interstitial(Millis patience = 40s) {
        // Stays empty when patience runs out, so a comparison with an expected name fails there,
        // while a caller that ignores the result simply goes on.
        std::string found;
        game.wait_until(
            [&] {
                const RoadMap* road = adverts_->library() ? library().road_map(Waterfall::interstitial) : nullptr;
                const Hook* hook = road ? const_cast<RoadMap*>(road)->current() : nullptr;
                if (!hook || hook->success != true || road->listen_to) return false;
                // An in-house hook with an empty sid gives "vemora:", colon included.
                found = hook->p + ":" + hook->sid;
                return true;
            },
            patience);
        return found;
    }

    // Declared before the game, whose options are made from it; the game is also destroyed first,
    // while the server is still up.
    LoopbackServer server;
    Game game;
    ScriptedNetwork* network = nullptr;

private:
    MediatedAdverts* adverts_ = nullptr;
    std::unique_ptr<ScriptedNetwork> pending_;  // until the library asks for it
};

inline nlohmann::json ad_hook(std::string provider, std::string sid, double priority, nlohmann::json extra = {}) {
    nlohmann::json made = {{"p", std::move(provider)},
                           {"pid", "101"},
                           {"sid", std::move(sid)},
                           {"ty", "interstitial"},
                           {"pr", priority},
                           {"cap", "1"},
                           {"v", "7"}};
    // The default is null, which update would reject. Keys in `extra` win, so {{"cap", "2"}}
    // replaces the cap of 1.
    if (extra.is_object()) made.update(extra);
    return made;
}

// Does the sum of the parental gate by touch, as a grown-up would, and waits for the gate to let them through.
inline void pass_gate(Game& game) {
    for (const Shown& shown : game.shown()) {
        std::smatch sum;
        // The whole text must match, trailing space included, so other texts on screen are passed
        // over.
        if (!shown.is_text || !std::regex_match(shown.name, sum, std::regex(R"((\d+) \+ (\d+) = )"))) continue;
        // Digits are tapped from left to right: "7 + 8 = " makes 15, so 1.png and then 5.png.
        for (const char digit : std::to_string(std::stoi(sum[1]) + std::stoi(sum[2]))) {
            game.tap(fmt::format("parental_gate/{}.png", digit));
        }
        game.tap("parental_gate/continue.png");
        game.wait(1500ms);
        return;
    }
    ADD_FAILURE() << "no gate";
}

}  // namespace nuffo
