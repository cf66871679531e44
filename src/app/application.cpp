/*
 * Brings the game up in stages, then answers its events. The constructor fills the context with
 * tools, services and adverts, registers the scenes and puts a picture on the stage; after a delay
 * a timer runs start_app, which leads to continue_startup, directly or, on the Play target,
 * through the backup check. That step loads the session first, because services and adverts read
 * it, and goes to the menu scene last, when shaders and listeners are in place. The key, system
 * and remote-config handlers work on that same context.
 */
#include "app/application.h"

#include <fmt/chrono.h>

#include "app/scene_table.h"
#include "devtools/toolbox.h"
#include "engine/scenes/scenes.h"
#include "foundation/screen_setup.h"
#include "foundation/shaders/shaders.h"
#include "front/title/title_layout.h"
#include "lib_ads/adapters/provider_adapter.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/mediated_adverts.h"
#include "platform/error_stream.h"
#include "services/services.h"

namespace nuffo {
namespace {

// Local time, so the epoch itself reads 01.01.1970 00:00:00 in a UTC zone. localtime_r returns
// null when the year does not fit its fields, and the text is then "?".
std::string date_text(std::time_t time) {
    std::tm parts{};
    return localtime_r(&time, &parts) ? fmt::format("{:%d.%m.%Y %H:%M:%S}", parts) : "?";
}

}  // namespace

Application::Application(Engine& engine, Settings settings) : Owner(engine), context_(engine, std::move(settings)) {
    // Each of these is built while the ones after it are still unset in the context, so their
    // constructors must not reach for a later one.
    context_.developer_tools = std::make_unique<Toolbox>(context_);
    context_.services = std::make_unique<Services>(context_);
    context_.adverts = std::make_unique<MediatedAdverts>(context_, [this](AdUtils& utils, std::string_view provider) {
        return load_adapter(context_, utils, provider);
    });
    add_scenes(engine.scenes());
    keep_immersive_mode(*this);
    show_launch_picture();
    after("start_app", kStartDelay, [this] { start_app(); });
}

// The window shows the title's backdrop from its first frame, as a phone shows a launch screen while the game
// starts. It stays behind the scenes until the title has faded in over it.
void Application::show_launch_picture() {
    Group& launch = engine().stage().add_group();
    launch.to_back();
    launch.add_picture(kTitleBackdrop, kTitleBackdropSize, {kContentCentre.x, kTitleBackdropTop}, kTopCentre);
    launch.add_picture(kTitleStrip, kTitleStripSize,
                       {kContentCentre.x, engine().screen().area.bottom - kTitleStripAboveBottom});
    launch_picture_ = launch;
    // The tick's handle exists only once each_tick has returned, so the callback reaches it
    // through a shared box and can end itself when its work is done.
    const auto until_shown = std::make_shared<Handle>();
    *until_shown = each_tick("launch picture", [this, until_shown] {
        const Scenes& scenes = engine().scenes();
        // No scene is current during the start delay, and the first one then fades in; the picture
        // is needed through both.
        if (!scenes.current() || scenes.fading()) return;
        launch_picture_.destroy();
        until_shown->cancel();
    });
}

void Application::start_app() {
    const Settings& settings = context_.settings;
    print_error("Xxxxxxxxxxxxx {} {}.{} - {} xxxxxxxxxxxxxX\n", settings.app_name, settings.app_version,
                target_name(settings.target_platform).front(), engine().system().build);
    context_.developer_tools->start_console();
    listen<ErrorEvent>("error report", [this](const ErrorEvent& error) { context_.analytics.report_error(error); });
    listen_to_banner_changes(*this);
    if (settings.target_platform == Target::kPlay) {
        // On this target nothing below happens until the callback runs: no session is loaded, no
        // key is heard and no scene replaces the launch picture.
        context_.services->check_restored_backup([this] { continue_startup(); });
    } else {
        continue_startup();
    }
}

void Application::continue_startup() {
    load_or_create_session();
    start_services();
    start_adverts();
    start_music();
    add_letterbox(engine());
    if (context_.settings.debug) context_.developer_tools->add_panel();
    open_ad_test_panel(context_);
    on_key("back key", [this](const KeyEvent& key) { return on_key_event(key); });
    // Heard only once the session is loaded, since an exit saves it: an exit handled earlier would
    // write a blank session over the stored one.
    listen<SystemEvent>("application", [this](const SystemEvent& event) { on_system_event(event); });
    define_shaders(engine().effects());
    engine().background = kWhite;
    engine().scenes().go_to("scene_menu", kSceneFade);
}

void Application::load_or_create_session() {
    const auto stored = load_session(context_.session_file());
    context_.flags.show_tutorial = !stored;
    context_.flags.app_reopened = true;

    Session& session = context_.session = stored.value_or(Session{});
    // Read before the next lines fill in both fields. A new session has no first_run, so it counts
    // as incomplete and is saved; one that already had both is not written again.
    const bool complete = session.game_data.is_autobackup_mode && session.first_run;
    session.game_data.is_autobackup_mode = true;
    // Keeps the time of the first launch, and takes the present only where none is stored.
    session.first_run = session.first_run.value_or(engine().unix_time());
    session.show_rewarded_video = context_.settings.rewarded_video_items;
    if (!complete) context_.save_session();
    log(encode_session(session));
}

void Application::start_services() {
    if (!context_.settings.disable_remote_config) {
        // Until the server answers, the value stored from its last answer decides, and false on a
        // first run.
        context_.settings.christmas = context_.session.xmas_enabled.value_or(false);
        // Listens before asking, so that an answer cannot come before there is anyone to hear it.
        remote_config_listener_ =
            listen<RemoteConfigEvent>("christmas", [this](const RemoteConfigEvent& event) { on_remote_config(event); });
        context_.services->request_remote_config();
    }
    if (context_.settings.singular_enabled) context_.services->init_attribution();
    context_.analytics.init_firebase_analytics();
}

void Application::start_adverts() {
    const Settings& settings = context_.settings;
    // Does not wait for the age question: while that is pending the policy is already in place,
    // and only the loading below is held back.
    if (settings.show_ads && !settings.banners_disabled) context_.adverts->install_banner_policy();
    const bool age_question_pending = settings.show_age_gate && context_.session.show_age_gate;
    if (age_question_pending) return;
    context_.adverts->load();
    if (settings.debug && settings.force_simulated_ads) context_.adverts->set_debug_video_preload_time(1s);
}

void Application::start_music() {
    Sounds& sounds = context_.sounds;
    // Loaded ahead of the calls below, which name three of these sounds by id.
    for (const auto* id : {"button_sound", "bg_music", "radio_rythm", "bg_VIP"}) sounds.load_sound(id);
    sounds.bg_music("bg_music", kMusicFadeIn);
    sounds.start_silent_loop("radio_rythm", channel::kRadio);
    sounds.start_silent_loop("bg_VIP", channel::kVipMusic);
}

void Application::on_remote_config(const RemoteConfigEvent& event) {
    // One answer ends the listening, an error included. After an error the value that
    // start_services took from the session stays in force.
    remote_config_listener_.cancel();
    if (event.status == RemoteConfigEvent::Status::error) {
        log("on_remote_config_event error: " + event.info);
    } else if (const auto& response = event.response) {
        // Only the exact text "1" turns it on; "0" or anything else turns it off. The result is
        // saved for the next launch as well as used now.
        const bool christmas = response->xmas == "1";
        context_.session.xmas_enabled = christmas;
        context_.save_session();
        context_.settings.christmas = christmas;
        log(fmt::format("server time: {} ({}), christmas: {}, popup: {}", date_text(response->server_time),
                        response->server_time, christmas, response->popup));
    }
}

bool Application::on_key_event(const KeyEvent& key) {
    if (context_.keys_blocked()) {
        log("KEY_EVENT_BLOCKED");
        return false;
    }
    if (key.is_back() && key.down) {
        // An open popup has the first say, and the scene hears of the key only if the popup did
        // not take it. The hook may be unset, which counts as not taken.
        const bool taken = context_.popups_take_back_key && context_.popups_take_back_key();
        if (Scene* scene = engine().scenes().current(); scene && !taken) scene->on_back_button_pressed();
    }
    // True for the back key's release as well as its press, and even when no scene is there to
    // react; other keys give false.
    return key.is_back();
}

void Application::on_system_event(const SystemEvent& event) {
    using Type = SystemEvent::Type;
    Scene* scene = engine().scenes().current();
    // During start-up there may be no scene yet, so these events can pass unheard. An exit is not
    // passed on: it only saves the session.
    if (scene && (event.type == Type::suspend || event.type == Type::resume)) scene->on_application_event(event.type);
    if (event.type == Type::exit) context_.save_session();
}

}  // namespace nuffo
