/*
 * Starts the advert library and keeps its configuration, provider table and timers. Start-up runs
 * from init through continue_init, with a fetch from the server when the cached configuration is
 * due, to on_settings_updated. That step parses the configuration, subscribes to provider news,
 * starts the providers one after another and arms a preload timer per ad unit. When such a timer
 * fires, its unit enters can_serve_ads_ and its first load begins. A resume after a long
 * suspension clears the timers and takes the same path again.
 */
#include "lib_ads/ad_library.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/network/network.h"
#include "foundation/context.h"

namespace nuffo {
namespace {

constexpr auto kTag = "LIB_ADS_V2";
constexpr auto kDataFile = "lib_ads_data.json";
constexpr auto kSettingsFile = "lib_ads_settings.json";
constexpr auto kSettingsPath = "/ads/get_settings_v3.php";
constexpr Millis kSelfStartDelay = 1000ms;
constexpr Millis kProviderInitGap = 1000ms;
// In seconds; used when the configuration's "tba" is missing, zero or negative.
constexpr double kDefaultMinTimeBetweenAds = 60;

// Takes fractions too: 0.1 gives 100 ms.
Millis seconds(double value) { return Millis(value * 1000); }

}  // namespace

AdLibrary::AdLibrary(Context& context, AdapterFinder adapter_of)
    : AdLibrary(context, std::move(adapter_of), Plugins{}) {}

AdLibrary::AdLibrary(Context& context, AdapterFinder adapter_of, Plugins plugins)
    : Owner(context.engine),
      utils(context),
      context_(context),
      adapter_of_(std::move(adapter_of)),
      plugins_(std::move(plugins)),
      is_debug_(context.settings.debug),
      is_simulator_(context.engine.system().is_simulator),
      is_mediation_(context.settings.ironsource_mediation) {
    const Settings& settings = context.settings;
    // A helper that the caller left out gets its default here. The native utils are then dropped
    // again unless this is a native build on a device with the utils enabled, so later code must
    // test plugins_.utils for null. The quality helper is kept, and init decides whether to use
    // it.
    if (!plugins_.utils) plugins_.utils = make_native_utils(*this);
    if (!plugins_.quality) plugins_.quality = make_ad_quality(*this);
    if (!(settings.native_build && !is_simulator_ && !settings.nativeutils_disabled)) plugins_.utils.reset();
    if (plugins_.utils) plugins_.utils->set_debug_mode(is_debug_);

    // Seconds from the end of the configuration step to the unit's first load, before the
    // providers' start delay is added.
    preload_after_time_ = {{Waterfall::banner, settings.preload_time_banner.value_or(1)},
                           {Waterfall::interstitial, settings.preload_time_interstitial.value_or(7)},
                           {Waterfall::video, settings.preload_time_video.value_or(5)},
                           {Waterfall::panel, settings.preload_time_panel.value_or(5)}};
    // Both are in seconds: a debug build waits 10 instead of 60 and 600 instead of 3600, so these
    // paths can be tried out quickly.
    if (is_debug_) {
        no_fill_block_time_ = 10;
        suspend_reinit_time_ = 600;
    }
    // Runs after the table above is filled, so under mediation the interstitial and video times
    // from the settings are replaced. The banner and panel times stay.
    if (is_mediation_) {
        preload_after_time_[Waterfall::interstitial] = 10;
        preload_after_time_[Waterfall::video] = 12;
        preload_delay_video_ = 2;
        pass_retry_time_ = 5;
    }
    show_rewarded_ = settings.force_show_rewarded;
    banners_disabled_ = settings.banners_disabled;

    // System events are listened to only from this moment on, so a suspend or resume in the first
    // second does not reach on_system_event. The handle is emptied first because init can lead to
    // stop_timers, which would otherwise cancel the timer whose callback is still running.
    autoinit_timer_ = after("autoinit", kSelfStartDelay, [this] {
        autoinit_timer_ = {};
        system_listener_.cancel();
        system_listener_ =
            listen<SystemEvent>("lib_ads system", [this](const SystemEvent& event) { on_system_event(event); });
        init();
    });
}

// Called in this destructor's body, while the members that callbacks use still exist; the base
// destructor runs only after they are gone.
AdLibrary::~AdLibrary() { end(); }

std::int64_t AdLibrary::now() const { return engine().unix_time(); }

void AdLibrary::log(std::string_view message) const { context_.log(kTag, message); }

void AdLibrary::announce(std::string phase, std::string result, std::string info) {
    engine().events().emit(
        LibAdsEvent{.phase = std::move(phase), .result = std::move(result), .info = std::move(info)});
}

// Each refusal comes before initialized_ is set, so init can be called again once conditions
// change. With show_ads off but show_rewarded_ on, the start goes ahead for the rewarded videos. A
// second call after a successful one returns without an event.
void AdLibrary::init() {
    const Settings& settings = context_.settings;
    if (!settings.show_ads && !show_rewarded_) return announce("init", "ads_disabled", "ads_disabled");
    if (is_simulator_ && !(is_debug_ && settings.force_simulated_ads)) {
        return announce("init", "ads_disabled", "is_simulator");
    }
    if (settings.ads_provider_mode.empty()) return announce("init", "ads_disabled", "no_provider_mode");
    if (initialized_) return;
    initialized_ = true;
    announce("pre_init");
    audio_fix();

    Session& session = context_.session;
    // The flag is saved with the session so that the stored id is deleted once and not at every
    // start. This must come before load_adid below, which would otherwise still find the old id.
    if (!session.adid_removed) {
        utils.delete_adid();
        session.adid_removed = true;
        context_.save_session();
    }
    // With no stored id, a random one from the native helper takes its place. Without that helper
    // the start goes on with no id.
    if (!utils.load_adid() && plugins_.utils) {
        if (const auto id = plugins_.utils->get_random_uuid()) utils.save_adid(*id, true);
    }

    // Null means that the quality helper takes no part in this start, and the start continues at
    // once.
    AdQuality* quality =
        settings.ironsource_adquality && settings.native_build && !is_simulator_ ? plugins_.quality.get() : nullptr;
    if (!quality) return continue_init();
    quality->set_debug_mode(is_debug_);
    if (quality->is_initialized()) return continue_init();
    // Here the rest of the start waits for the listener. The result is only logged, so the start
    // continues whatever it says.
    quality->init({.app_key = settings.ironsource_adquality_app_key,
                   .log_level = is_debug_ ? std::optional<std::string>("VERBOSE") : std::nullopt,
                   .listener = guarded([this](const std::string& result) {
                       log("ad quality started: " + result);
                       continue_init();
                   })});
}

// Counts the start itself as the moment of the last advert, so time since the last one is measured
// from here. With can_serve_ads_ empty, can_serve answers false for every unit until
// on_settings_updated has run and the unit's timer has fired.
void AdLibrary::continue_init() {
    xp_position_counter_ = 0;
    last_suspended_ = now();
    global_last_ad_shown = now();
    stop_timers();
    can_serve_ads_.reset();
    load_data_file();
    load_settings();
    if (should_update_settings()) return get_remote_settings();
    on_settings_updated();
}

// A missing file leaves data_ as it is, while a file that cannot be read as an object resets it to
// an empty one.
void AdLibrary::load_data_file() {
    const Path file = engine().folders().documents / kDataFile;
    if (!file_exists(file)) return;
    const auto stored = load_table(file, kSettingsBound);
    data_ = stored && stored->is_object() ? *stored : Json::object();
}

// The cached configuration wins if it is valid for these settings. The built-in one is the last
// resort and must parse, since its result is taken without a test.
void AdLibrary::load_settings() {
    auto cached = load_table(engine().folders().documents / kSettingsFile, kSettingsBound);
    if (cached && is_settings_valid(*cached, context_.settings)) {
        settings_ = std::move(*cached);
    } else {
        settings_ = parse_json(built_in_ad_settings()).value();
    }
}

// A fetch is due once "uh" hours have passed: with 24, after 3600 * 24 = 86400 seconds. The
// absolute difference makes it due as well when the clock has been set back that far. A missing
// "uh" counts as 0, so a fetch is then due at every start. Debug builds always fetch unless that
// is switched off.
bool AdLibrary::should_update_settings() const {
    if (is_debug_ && remote_settings_disabled_) return false;
    const Json& last_update = member(data_, "last_update");
    const auto last = loose_number(last_update);
    if (!last || is_debug_) return true;
    const double hours = loose_number(member(settings_, "uh")).value_or(0);
    return std::abs(static_cast<double>(now()) - *last) >= 3600 * hours;
}

void AdLibrary::get_remote_settings() {
    const Settings& settings = context_.settings;
    if (settings.more_games_app_id.empty()) return log("no app id: no configuration is fetched");
    const SystemFacts& system = engine().system();
    Query query{{"app", settings.more_games_app_id},
                {"store", target_name(settings.target_platform)},
                {"version", loose_text(settings_version(settings_, settings)).value_or("0")},
                {"app_version", settings.app_version},
                {"app_version_string", system.app_version},
                {"build", system.build}};
    if (system.is_android() && system.android_api_level)
        query.emplace_back("api", std::to_string(*system.android_api_level));
    // Only a value equal to false sends "1"; any other state sends "0".
    query.emplace_back("as", context_.session.coppa == false ? "1" : "0");
    if (settings.admob_mediation || settings.ironsource_mediation) query.emplace_back("med", "1");
    const std::string address = is_debug_ && !download_settings_url_.empty()
                                    ? with_query(download_settings_url_, query)
                                    : settings.server_address(settings.ads_config_host, kSettingsPath, query);
    engine().network().get_json(
        *this, address, kSettingsBound, [this](const HttpResponse& response, std::optional<Json> answer) {
            // The start still goes on, with the configuration that load_settings chose earlier.
            // Since "last_update" is left alone, a failed request does not put off the next one.
            if (response.is_error) {
                log("configuration request failed: " + response.body);
                return on_settings_updated();
            }
            // Written before the answer is checked, so an answer that is no valid configuration
            // also counts as an update and the next request waits the full "uh" hours outside
            // debug builds.
            data_["last_update"] = now();
            save_data_file();
            if (answer && is_settings_valid(*answer, context_.settings)) {
                // One that could never be read back leaves the configuration before it.
                if (!save_table(*answer, engine().folders().documents / kSettingsFile, kSettingsBound)) {
                    log("the configuration is too long to be kept");
                }
                // Reads the file back instead of using the answer directly, so the configuration
                // in use is the one that the next start will find.
                load_settings();
            } else {
                log("the configuration server's answer is not a configuration");
            }
            on_settings_updated();
        });
}

void AdLibrary::on_settings_updated() {
    const Settings& settings = context_.settings;
    if (!is_settings_valid(settings_, settings)) return log("the configuration is not valid");
    // The value in the game's settings, when positive, has the last word over "tba" and the
    // default.
    const double tba = loose_number(member(settings_, "tba")).value_or(0);
    min_time_between_ads_ = tba > 0 ? tba : kDefaultMinTimeBetweenAds;
    if (settings.time_between_ads) set_min_time_between_ads(*settings.time_between_ads);

    // Replaces the whole road map and provider table, so a pointer got from road_map() or
    // adapter() must not be kept across this call.
    parsed_ = parse_settings(settings_, settings, adapter_of_, [this](std::string_view line) { log(line); });
    utils.gdpr_request = parsed_.is_eu;
    // Must come before init_providers, so that news raised while a provider starts finds its
    // listener.
    listen_to_providers();
    if (parsed_.road_map.contains(Waterfall::banner)) show_banner_frame(true);

    if (settings.show_ads || show_rewarded_) {
        // Holds the first loads back until the last provider has been started. With three
        // providers to start, init_providers returns 2000, the delay is 2 seconds, and an
        // interstitial time of 7 becomes 9.
        const double delay = init_providers() / 1000.0;
        for (auto& [unit, time] : preload_after_time_) time += delay;
    }
    // Present but still empty: the timer callbacks give up while it is absent, and each adds its
    // own unit when it fires.
    can_serve_ads_.emplace();
    for (const auto& [unit, time] : preload_after_time_) set_preload_timer(unit, time);
    announce("init", "initialized");
}

// Cancels the old subscriptions first, because a second start would otherwise hear each piece of
// news twice. Units without a road map get no listener.
void AdLibrary::listen_to_providers() {
    for (auto& [name, listener] : event_listeners_) listener.cancel();
    event_listeners_.clear();
    const auto has = [this](Waterfall unit) { return parsed_.road_map.contains(unit); };
    if (has(Waterfall::banner)) {
        event_listeners_["banner"] =
            listen<BannerEvent>("lib_ads banner", [this](const BannerEvent& event) { on_banner_event(event); });
    }
    // These three share the AdEvent type and are told apart only by the event name, so the name
    // must be passed to listen along with the unit.
    const std::pair<Waterfall, std::string_view> units[] = {{Waterfall::interstitial, kInterstitialEvent},
                                                            {Waterfall::video, kVideoEvent},
                                                            {Waterfall::panel, kPanelEvent}};
    for (const auto& [unit, event_name] : units) {
        if (!has(unit)) continue;
        event_listeners_[std::string(event_name)] = listen<AdEvent>(
            "lib_ads " + std::string(waterfall_name(unit)),
            [this, unit](const AdEvent& event) {
                if (unit == Waterfall::interstitial) on_interstitial_event(event);
                if (unit == Waterfall::video) on_video_event(event);
                if (unit == Waterfall::panel) on_panel_event(event);
            },
            event_name);
    }
}

// Staggers the providers by a second each and returns the delay of the last one in milliseconds,
// or 0 when none is to start. A provider that is already initialized or cannot start takes no
// slot: if the second of three is skipped, the others start at 0 and 1000.
int AdLibrary::init_providers() {
    for (auto& [name, timer] : provider_init_timers_) timer.cancel();
    provider_init_timers_.clear();
    int last_delay = 0;
    int k = 0;
    for (auto& [name, entry] : parsed_.providers) {
        if (entry.initialized) continue;
        if (!entry.lib || !entry.lib->offers(AdOperation::init)) {
            log("provider cannot start: " + name);
            continue;
        }
        last_delay = k * static_cast<int>(kProviderInitGap.count());
        provider_init_timers_[name] = after("provider_init_" + name, kProviderInitGap * k, [this, name] {
            provider_init_timers_.erase(name);
            // Looked up again by name, because the provider table may have been replaced while the
            // timer ran.
            const auto found = parsed_.providers.find(name);
            if (found == parsed_.providers.end()) return;
            // Set before the call, so that is_provider_ready already answers true if the provider
            // reports back from inside init.
            found->second.initialized = true;
            found->second.lib->init(found->second.init_params);
        });
        ++k;
    }
    return last_delay;
}

// Keeps at most one timer per unit: the old one is cancelled even when no new one follows, either
// for want of a delay or because the unit is disabled.
void AdLibrary::set_preload_timer(Waterfall unit, std::optional<double> delay) {
    if (const auto found = preload_timers_.find(unit); found != preload_timers_.end()) {
        found->second.cancel();
        preload_timers_.erase(found);
    }
    if (!delay || !ad_unit_enabled(unit)) return;
    preload_timers_[unit] = after(fmt::format("preload_{}", waterfall_name(unit)), seconds(*delay), [this, unit] {
        // Checked again because the state can have changed since the timer was armed.
        if (!initialized_ || !ad_unit_enabled(unit) || !can_serve_ads_) return;
        // Must precede the load, since can_serve refuses the unit until it is in the set.
        can_serve_ads_->insert(unit);
        switch (unit) {
            case Waterfall::interstitial: preload_interstitial(); break;
            case Waterfall::video: preload_video(); break;
            case Waterfall::panel: preload_panel(); break;
            case Waterfall::banner: show_banner(false, true); break;
        }
    });
}

// With show_ads off, show_rewarded_ still lets the video unit through, but no other. A road map
// without hooks counts as disabled.
bool AdLibrary::ad_unit_enabled(Waterfall unit) const {
    if (video_stand_in) return true;
    const bool on = context_.settings.show_ads || (unit == Waterfall::video && show_rewarded_);
    const RoadMap* found = road_map(unit);
    return on && found && !found->hooks.empty();
}

bool AdLibrary::can_serve(Waterfall unit) const {
    return initialized_ && ad_unit_enabled(unit) && can_serve_ads_ && can_serve_ads_->contains(unit);
}

bool AdLibrary::is_provider_ready(const std::string& provider) const {
    const auto found = parsed_.providers.find(provider);
    return found != parsed_.providers.end() && found->second.lib && found->second.initialized;
}

ProviderAdapter* AdLibrary::adapter(const std::string& provider) const {
    const auto found = parsed_.providers.find(provider);
    return found == parsed_.providers.end() ? nullptr : found->second.lib.get();
}

const RoadMap* AdLibrary::road_map(Waterfall unit) const {
    const auto found = parsed_.road_map.find(unit);
    return found == parsed_.road_map.end() ? nullptr : &found->second;
}

// Casting const away is valid here because parsed_ belongs to the non-const object that this is
// called on.
RoadMap* AdLibrary::road(Waterfall unit) { return const_cast<RoadMap*>(std::as_const(*this).road_map(unit)); }

void AdLibrary::on_system_event(const SystemEvent& event) {
    // The providers hear each event before the library acts on it, including those not yet
    // started.
    for (auto& [name, entry] : parsed_.providers) {
        if (entry.lib && entry.lib->offers(AdOperation::on_system_event)) entry.lib->on_system_event(event.type);
    }
    using Type = SystemEvent::Type;
    if (event.type == Type::exit) return stop_timers();
    if (event.type == Type::suspend) last_suspended_ = now();
    if (event.type != Type::resume || !(context_.settings.show_ads || show_rewarded_)) return;
    // The limit itself does not count: with 3600, a suspension of exactly an hour changes nothing
    // and one of 3601 seconds restarts the library.
    if (now() - last_suspended_ <= suspend_reinit_time_) return;
    stop_timers();
    // Hidden as internal calls, so that this is not taken for the game's own wish to keep them
    // away. Clearing initialized_ afterwards is what lets init pass its guard.
    hide_banner(true, true);
    hide_panel(true);
    initialized_ = false;
    init();
}

// Leaves the event listeners alone; listen_to_providers replaces those itself.
void AdLibrary::stop_timers() {
    autoinit_timer_.cancel();
    for (auto& [name, timer] : provider_init_timers_) timer.cancel();
    provider_init_timers_.clear();
    for (auto& [unit, timer] : preload_timers_) timer.cancel();
    preload_timers_.clear();
}

void AdLibrary::set_data(const std::string& key, Json value, const std::string& category) {
    if (category.empty()) {
        data_[key] = std::move(value);
    } else {
        // A category that holds something other than an object is replaced, and its old value is
        // lost. For example, key "count" in category "video" ends up as data_["video"]["count"].
        // Each call writes the file.
        if (!member(data_, category).is_object()) data_[category] = Json::object();
        data_[category][key] = std::move(value);
    }
    save_data_file();
}

Json AdLibrary::get_data(const std::string& key, const std::string& category) const {
    return category.empty() ? member(data_, key) : member(member(data_, category), key);
}

void AdLibrary::save_data_file() { save_table(data_, engine().folders().documents / kDataFile, kSettingsBound); }

// Zero, negative and non-numeric values are ignored, and the earlier value stays.
void AdLibrary::set_min_time_between_ads(const Json& value) {
    if (const auto number = loose_number(value); number && *number > 0) min_time_between_ads_ = *number;
}

void AdLibrary::set_debug_params(const Json& params) {
    if (!is_debug_ || !params.is_object()) return;
    if (const auto address = loose_text(member(params, "download_settings_url"))) download_settings_url_ = *address;
    if (is_set(member(params, "get_remote_settings_disabled"))) remote_settings_disabled_ = true;
    // Lets init pass its simulator check, but native utils that the constructor dropped stay
    // dropped.
    if (is_set(member(params, "skip_simulator_check"))) is_simulator_ = false;
    const auto number = [&params](std::string_view key) { return loose_number(member(params, key)); };
    // Preload times are read when on_settings_updated arms the timers, so a change made later does
    // not move a timer already running.
    if (const auto time = number("interstitial_preload_after_time"))
        preload_after_time_[Waterfall::interstitial] = *time;
    if (const auto time = number("video_preload_after_time")) preload_after_time_[Waterfall::video] = *time;
    // Unlike the setter, this accepts zero. The next on_settings_updated overwrites it.
    if (const auto time = number("min_time_between_ads")) min_time_between_ads_ = *time;
    if (const auto time = number("interstitial_preload_delay")) preload_delay_interstitial_ = *time;
    if (const auto time = number("video_preload_delay")) preload_delay_video_ = *time;
}

}  // namespace nuffo
