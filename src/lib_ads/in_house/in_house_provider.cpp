/*
 * Takes one advert at a time from a server request to its close on the screen. A load is a chain
 * of asynchronous steps, each started by the one before: the advert's record, its layout template
 * if the cached one will not do, then the pictures one by one. The steps share creative_data_ and
 * the queue, and ready_ turns true only at the end of the chain, which is what a show needs.
 * Outcomes leave through notify as VemoraAdsEvent, and the listener that init sets up turns them
 * into the game's AdEvent, so init must come before a load.
 */
#include "lib_ads/in_house/in_house_provider.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/display/texture.h"
#include "engine/network/network.h"
#include "foundation/context.h"
#include "foundation/kept_files.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/in_house/creative_view.h"
#include "lib_ads/lib_ads_utils.h"
#include "platform/cipher.h"
#include "platform/text.h"

namespace nuffo {
namespace {

constexpr auto kTag = "LIB_ADS_VEMORA";
constexpr auto kServerPath = "/vemora_xp.php";
constexpr auto kReferrerFile = "lab_ref.json";
constexpr auto kNilId = "00000000-0000-0000-0000-000000000000";
constexpr auto kPictureType = "image/png";

// A 304 counts as accepted beside 200, but that alone ends no step well: the callers still need a
// usable JSON answer or a picture that can be drawn. A 404 is refused here even when the transport
// reports no error.
bool is_accepted(const HttpResponse& response) {
    return !response.is_error && (response.status == 200 || response.status == 304);
}

std::string number(double value) { return number_text(value); }

// "name.png" with the suffix in front of its ".png".
std::string with_suffix(std::string name, const std::string& suffix) {
    // With "-hd", "icon.png" has 8 characters, so the insertion point is 4 and the result is
    // "icon-hd.png". The test is case-sensitive: a name with another ending, even ".PNG", comes
    // back unchanged.
    if (name.ends_with(".png")) name.insert(name.size() - 4, suffix);
    return name;
}

}  // namespace

// encipher reads install_id_, so that field must be declared before aaid_ and install_asku_:
// members are initialized in the order of their declaration, whatever the order of this list.
InHouseProvider::InHouseProvider(Context& context, AdUtils& utils)
    : Owner(context.engine),
      context_(context),
      utils_(utils),
      server_(context.settings.server_address(context.settings.in_house_ads_host, kServerPath)),
      install_id_(utils.adid().value_or(kNilId)),
      aaid_(encipher(install_id_)),
      install_asku_(encipher(install_id_ + context.settings.sku)),
      screen_(context.engine.screen().whole.size()),
      suffix_(context.engine.screen().hd ? "-hd" : "") {}

// Called in the destructor's body, while the members still exist; the callbacks given to the
// engine capture this object.
InHouseProvider::~InHouseProvider() { end(); }

bool InHouseProvider::offers(AdOperation operation) const {
    using enum AdOperation;
    return operation == init || operation == load_interstitial || operation == show_interstitial ||
           operation == on_system_event || operation == test;
}

Group& InHouseProvider::test(Group& parent, Vec2 at) {
    log("Generate test buttons");
    const TestRecords records(context_, provider());
    TestPanel panel(parent, at);
    panel.button("Init", [this, params = records.init_params("init_params")] { init(params); });
    panel.gap();
    panel.button("Load interstitial", [this, hook = records.hook("interstitial_params")] {
        // The captured hook is const inside the lambda, so the provider's name is set on a copy,
        // made afresh at each press.
        AdHook asked = hook;
        asked.p = provider();
        load_interstitial(asked);
    });
    panel.button("Show interstitial", [this] { show_interstitial({}); });
    return panel.group();
}

// The install's identifier is the key as well, so one text gives different results on two installs
// with different identifiers. The cipher's bytes are turned into base64 to be carried as text in
// an address.
std::string InHouseProvider::encipher(std::string_view text) const {
    return to_base64(encrypt_aes256_cbc(text, install_id_));
}

Path InHouseProvider::cache() const { return engine().folders().documents / kAdvertCacheFolder; }

// Remembers a picture that passed, so that queue_pictures can leave it out for the rest of the
// run. The check is held in download_request_, the same handle as the network requests, so
// cancel_request stops whichever of them is the current step.
void InHouseProvider::check_picture(const std::string& picture, std::function<void(const std::string&)> done) {
    download_request_ = engine().textures().check_later(
        *this, (cache() / picture).string(), [this, picture, done = std::move(done)](const std::string& fault) {
            if (fault.empty()) drawable_.insert(picture);
            done(fault);
        });
}

void InHouseProvider::log(std::string_view message) const { context_.log(kTag, message); }

// The shown group holds the backdrop as well as the view, so the view is found by its type. The
// result is null once the group is gone, because shown_ is a weak reference and does not keep it
// alive.
CreativeView* InHouseProvider::view() const {
    Group* shown = shown_.get();
    if (!shown) return nullptr;
    for (Node* child : shown->children()) {
        if (auto* view = dynamic_cast<CreativeView*>(child)) return view;
    }
    return nullptr;
}

// A repeated call changes nothing but still emits the start event, with success true. If the cache
// folder cannot be made, initialized_ stays false, so a later call tries again. An unusable
// documents folder is only noted in the info and does not by itself stop the start.
void InHouseProvider::init(const AdInitParams& params) {
    std::string info;
    if (initialized_) {
        info = "Already inititalized";
    } else {
        utils_.log(provider(), "init");
        const Path& documents = engine().folders().documents;
        const bool documents_usable = std::filesystem::is_directory(documents);
        if (!documents_usable) info = "Documents directory error";
        if (make_folder(cache())) {
            initialized_ = true;
            listener_.cancel();
            listener_ =
                listen<VemoraAdsEvent>("in-house adverts", [this](const auto& event) { on_ads_request(event); });
            check_referrer();
        } else {
            info = "Cache directory error";
        }
    }
    engine().events().emit(InHouseStartEvent{
        .success = initialized_, .adid = install_id_, .aaid = aaid_, .app_id = params.pid.value_or(""), .info = info});
}

// The marker file is written only after the server reports success, so a failed check is asked
// again in the next run, and a successful one is not repeated while the marker can be read.
void InHouseProvider::check_referrer() {
    const Path marker = engine().folders().documents / kReferrerFile;
    if (is_set(member(load_table(marker, kSettingsBound).value_or(Json()), "checked"))) return;
    const std::string address = server_.empty() ? "" : server_ + "?ref=ref&asku=" + install_asku_;
    engine().network().get_json(
        *this, address, kSettingsBound, [this, marker](const HttpResponse& response, std::optional<Json> answer) {
            if (is_accepted(response) && answer && answer->is_object() && is_set(member(*answer, "success"))) {
                save_table({{"checked", true}}, marker, kSettingsBound);
            } else {
                log("the referrer check did not succeed");
            }
        });
}

void InHouseProvider::load_interstitial(const AdHook& hook) {
    if (!initialized_) {
        engine().events().emit(
            AdEvent{.provider = "vemora", .action = AdAction::preload, .success = false, .info = "not initialized"},
            kInterstitialEvent);
        return;
    }
    // Without a pid the call ends silently: no event is raised, unlike the call before init, which
    // reports a failed preload.
    if (!hook.pid) return;
    utils_.log(provider(), "interstitial_load");
    // The app id and the request address are fixed by the first load that has a pid; a later load
    // with another pid still uses the first one. The address already holds its "?", so the
    // template request and the pings add their own parameters with "&".
    if (!has_ad_) {
        has_ad_ = true;
        app_id_ = hook.pid;
        const SystemFacts& system = engine().system();
        request_url_ = server_.empty()
                           ? ""
                           : fmt::format(
                                 "{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}&app_version={}&app_version_string={}"
                                 "&build={}",
                                 server_, context_.settings.orientation, target_name(context_.settings.target_platform),
                                 aaid_, number(screen_.x), number(screen_.y), app_id_.value_or(""), suffix_,
                                 context_.settings.app_version, system.app_version, system.build);
        if (!request_url_.empty() && system.is_android()) {
            request_url_ += fmt::format("&api={}", system.android_api_level.value_or(0));
        }
    }
    // An advert that is waiting to be shown is kept. The answer goes straight out as an AdEvent,
    // not through notify, so the server gets no second "loaded" ping for the same advert.
    if (ready_) {
        engine().events().emit(
            AdEvent{.provider = "vemora", .action = AdAction::preload, .success = true, .info = "already loaded"},
            kInterstitialEvent);
        return;
    }
    // The configuration server's extra keys are not ours to read; the request address is checked as a whole.
    load_creative(hook.url_params.value_or(""));
}

void InHouseProvider::cancel_request() { download_request_.cancel(); }

// Ends the load: no queued picture is left to fetch, and the "noads" status reaches the game as a
// failed preload. The server is not pinged for it.
void InHouseProvider::fail(std::string info, std::string url, std::string details) {
    download_queue_.clear();
    notify({.status = "noads", .info = std::move(info), .url = std::move(url), .details = std::move(details)});
}

// The running step is cancelled before the state is cleared, so that an old answer cannot continue
// the chain with the new load's data. The request id is dropped too, because notify stamps it on
// every event and a failure before the new answer would otherwise carry the old advert's id.
void InHouseProvider::load_creative(const std::string& url_params) {
    if (!app_id_) return fail("Error: missing app_id");
    cancel_request();
    download_queue_.clear();
    ready_ = false;
    request_id_.reset();
    sku_.reset();
    const std::string address = request_url_.empty() ? "" : request_url_ + url_params;
    download_request_ = engine().network().get_json(
        *this, address, kListBound, [this, address](const HttpResponse& response, std::optional<Json> answer) {
            on_creative(response, answer, address);
        });
}

void InHouseProvider::on_creative(const HttpResponse& response, const std::optional<Json>& answer,
                                  const std::string& address) {
    if (response.is_error) return fail(response.body);
    if (!is_accepted(response)) return fail(fmt::format("creative status: {}", response.status), address);
    if (!answer || !answer->is_object() || !is_set(member(*answer, "success"))) {
        return fail("Creative request failed", {}, answer ? loose_text(member(*answer, "info")).value_or("") : "");
    }
    // Two levels are called "assets": the one in the answer is the whole advert and is kept here,
    // while the one inside it, read by queue_pictures, maps names to picture addresses.
    creative_data_ = std::make_unique<Json>(member(*answer, "assets"));
    // Taken before the template step, so that failures from there on carry this advert's id. The
    // id and the sku have fields of their own because pings still need them after show_creative
    // has dropped the record.
    request_id_ = loose_text(member(*answer, "request_id"));
    sku_ = loose_text(member(*creative_data_, "sku"));
    load_template();
}

void InHouseProvider::load_template() {
    // The template's id names a file of the cache, so only a plain name will do.
    const auto id = loose_text(member(*creative_data_, "template"));
    if (!id || !is_plain_file_name(*id)) return fail("Error: template failed");
    const auto cached = load_table(cache() / *id, kListBound);
    const auto have = cached ? loose_number(member(*cached, "version")) : std::nullopt;
    const auto wanted = loose_number(member(*creative_data_, "tpl_version"));
    // With version 3 in the cache, a wanted 3 or 2 goes straight to the pictures and a wanted 4
    // downloads the template. If either version is missing or is not a number, the template is
    // downloaded.
    if (have && wanted && *wanted <= *have) return queue_pictures();
    const std::string address = request_url_ + "&tpl=" + *id;
    download_request_ = engine().network().get_json(
        *this, address, kListBound,
        [this, address, id = *id](const HttpResponse& response, std::optional<Json> answer) {
            on_template(response, answer, address, id);
        });
}

void InHouseProvider::on_template(const HttpResponse& response, const std::optional<Json>& answer,
                                  const std::string& address, const std::string& id) {
    if (response.is_error) return fail(response.body);
    if (!is_accepted(response)) return fail(fmt::format("template status: {}", response.status), address);
    const Json* layout_template =
        answer && answer->is_object() && is_set(member(*answer, "success")) && !member(*answer, "template").is_null()
            ? &member(*answer, "template")
            : nullptr;
    if (!layout_template) {
        return fail("Error: layout template failed", {},
                    answer ? loose_text(member(*answer, "info")).value_or("") : "");
    }
    // One that could never be read back is not kept either.
    const std::string text = to_text(*layout_template);
    // The limit is the one load_table is given when the template is read back, and the size is
    // that of the text as it will be written.
    if (text.size() > kListBound || !make_room_for(engine().folders(), cache() / id, text.size(), creative_files())) {
        return fail("Error: no room for the layout template", address);
    }
    write_file(cache() / id, text);
    queue_pictures();
}

// One bad picture address fails the whole advert before any download starts, because the queue is
// built in a local list and handed over only when all names have passed.
void InHouseProvider::queue_pictures() {
    const Json& pictures = member(*creative_data_, "assets");
    if (!pictures.is_object()) return fail("Error: missing assets data");
    download_queue_.clear();
    std::vector<std::pair<std::string, std::string>> queue;
    for (const auto& [name, value] : pictures.items()) {
        // A picture's name comes from the server and becomes a file of the cache: only a plain name will do.
        const auto last = picture_name(value);
        if (!last) return fail("Error: bad asset data" + loose_text(value).value_or(to_text(value)));
        const std::string address = *loose_text(value);
        const std::string file = with_suffix(*last, suffix_);
        if (drawable_.contains(file)) continue;
        // Only the last segment of the address changes. For "art/pic.png" and the suffix "-hd",
        // the first 11 - 7 = 4 characters, "art/", are kept and "pic-hd.png" is added, so the
        // address asks for the same name that the cache uses.
        queue.emplace_back(file, address.substr(0, address.size() - last->size()) + file);
    }
    download_queue_ = std::move(queue);
    download_next();
}

// Needs creative_data_ to be set. It applies the same name check and suffix as queue_pictures, so
// that the paths match the files really written; a name that fails the check is left out.
std::set<Path> InHouseProvider::creative_files() const {
    std::set<Path> files;
    if (const auto id = loose_text(member(*creative_data_, "template")); id && is_plain_file_name(*id)) {
        files.insert(cache() / *id);
    }
    const Json& pictures = member(*creative_data_, "assets");
    if (!pictures.is_object()) return files;
    for (const auto& [name, value] : pictures.items()) {
        if (const auto last = picture_name(value)) files.insert(cache() / with_suffix(*last, suffix_));
    }
    return files;
}

// Handles one picture and is called again when that one is usable, so pictures are fetched in
// sequence. The empty queue is the end of the load. The template's id can be read there without a
// test because load_template has already refused a missing one.
void InHouseProvider::download_next() {
    if (download_queue_.empty()) {
        // An advert that nothing closes by touch would hold the screen on a device without a back key.
        const Json layout_template =
            load_table(cache() / *loose_text(member(*creative_data_, "template")), kListBound).value_or(Json());
        const CreativeView::Params params{.record = *creative_data_,
                                          .layout = member(layout_template, "layout"),
                                          .picture_folder = cache(),
                                          .screen = screen_,
                                          .on_close = {}};
        if (!CreativeView::can_close(engine(), params)) return fail("Error: creative cannot be closed");
        ready_ = true;
        return notify("loaded");
    }
    // The pair is copied, not referenced, since the next line erases the element it came from.
    const auto [file, url] = download_queue_.front();
    download_queue_.erase(download_queue_.begin());
    // A file that exists is still checked, and a damaged one is fetched again instead of failing
    // the advert.
    if (!file_exists(cache() / file)) return fetch_picture(file, url);
    check_picture(file, [this, file, url](const std::string& fault) {
        if (!fault.empty()) return fetch_picture(file, url);
        download_next();
    });
}

// The old copy goes first, so a file under this name after the request is not the one that was
// found damaged.
void InHouseProvider::fetch_picture(const std::string& picture, const std::string& url) {
    remove_file(cache() / picture);
    // The client stores the picture under a temporary name and renames it only when all of it has come and is a
    // picture, so a failed or cancelled download leaves nothing in the cache.
    const HttpRequest request{.address = context_.settings.network_mode + url,
                              .download_to = cache() / picture,
                              .download_type = kPictureType,
                              .make_room = room_for(engine().folders(), cache() / picture, creative_files())};
    // The name and the address are captured by value, because the answer comes after this method
    // has returned.
    download_request_ = engine().network().request(
        *this, request, [this, url = request.address, picture](const HttpResponse& response) {
            if (response.is_error) return fail(response.body);
            if (!is_accepted(response)) return fail(fmt::format("asset status: {}", response.status), url);
            if (response.content_type != kPictureType) {
                remove_file(cache() / picture);
                return fail("asset content_type error: " + response.content_type, url);
            }
            // A 304 keeps the copy that was there; with none, there is nothing to show.
            check_picture(picture, [this, url, picture, status = response.status](const std::string& fault) {
                if (fault.empty()) return download_next();
                remove_file(cache() / picture);
                log(fmt::format("picture refused ({}): {}", fault, url));
                fail(status == 304 ? "asset status: 304" : "asset decode error", url, fault);
            });
        });
}

void InHouseProvider::show_interstitial(const AdHook&) {
    if (!has_ad_ || !ready_) {
        // Nothing will show, and the game must not wait for it.
        return display_error("Creative not ready");
    }
    utils_.log(provider(), "interstitial_show");
    show_creative();
}

// Sends two events: "display_error" keeps the reason for those who listen to this provider, and
// "closed" is the one that on_ads_request passes to the game.
void InHouseProvider::display_error(std::string info) {
    log("display error: " + info);
    notify({.status = "display_error", .info = std::move(info)});
    notify("closed");
}

void InHouseProvider::show_creative() {
    if (!ready_) return display_error("Creative not ready");
    // Cleared before anything can fail, so one load allows one attempt to show; after a failure
    // here the game has to load again.
    ready_ = false;
    if (Group* old = shown_.get()) old->destroy();
    const auto id = creative_data_ ? loose_text(member(*creative_data_, "template")) : std::nullopt;
    const auto layout_template = id && is_plain_file_name(*id) ? load_table(cache() / *id, kListBound) : std::nullopt;
    if (!layout_template) return display_error("Creative data error");

    Group& shown = engine().stage().add_group(kContentCentre);
    Shape& backdrop = shown.add_rect(engine().screen().whole.size(), {}, kBlack);
    on_touch(backdrop, [](const Touch&) {});
    CreativeView* view =
        CreativeView::build(shown, {.record = *creative_data_,
                                    .layout = member(*layout_template, "layout"),
                                    .picture_folder = cache(),
                                    .screen = screen_,
                                    .on_close = guarded([this](bool clicked) { on_view_closed(clicked); })});
    // The load made the same test with can_close, but time may have passed and the view is built
    // from the files as they are now. shown_ is set only after this test, so a refused view is
    // never reported by view().
    if (!view || !view->closes_by_touch()) {
        shown.destroy();
        return display_error("Creative creation error");
    }
    shown_ = shown;
    // In front of all that the game adds later, such as a notice; only the parental gate comes before it.
    shown.each_tick("in front", [this, &shown] {
        // With children shown, gate, notice, the last one is not the gate, so shown and then the
        // gate are moved, giving notice, shown, gate; the next tick finds that order and returns.
        // Reading the last but one is within bounds, because when the gate is last, shown is a
        // second child of the same parent.
        Node* gate = context_.parental_gate.get();
        const auto& front = shown.parent()->children();
        if (front.back() == (gate ? gate : &shown) && (!gate || front[front.size() - 2] == &shown)) return;
        shown.to_front();
        if (gate) gate->to_front();
    });
    notify("displayed");
    creative_data_.reset();
}

// The click is reported before the close, so the game hears them in that order. The group, which
// holds the view that made this call, is destroyed last.
void InHouseProvider::on_view_closed(bool clicked) {
    if (clicked) notify("clicked");
    notify("closed");
    if (Group* shown = shown_.get()) shown->destroy();
}

// All statuses pass through here, so the request id is set in one place. Listeners in the game are
// told before the server is pinged.
void InHouseProvider::notify(VemoraAdsEvent event) {
    event.request_id = request_id_;
    const std::string status = event.status;
    engine().events().emit(event);
    notify_ad_server(status);
}

// Only these statuses are sent; "noads", "closed" and "display_error" stay on the device. A click
// without a request id adds "&cn=clicked&rid=nil", and the enciphered sku follows only for a click
// on an advert that has one.
void InHouseProvider::notify_ad_server(const std::string& status) {
    if (status != "loaded" && status != "displayed" && status != "clicked" && status != "installed") return;
    if (request_url_.empty()) return;
    std::string address = fmt::format("{}&cn={}&rid={}", request_url_, status, request_id_.value_or("nil"));
    if (status == "clicked" && sku_) address += "&asku=" + encipher(install_id_ + *sku_);
    // The answer is only logged, so a lost ping does not affect the advert.
    engine().network().get(*this, address, [this, status](const HttpResponse& response) {
        log(fmt::format("ping {}: {}", status, response.is_error ? response.body : std::to_string(response.status)));
    });
}

void InHouseProvider::on_ads_request(const VemoraAdsEvent& event) {
    if (event.provider != "vemora" || event.type != "interstitial") return;
    const auto raise = [this](AdAction action, bool success = false, std::string info = {}) {
        engine().events().emit(
            AdEvent{.provider = "vemora", .action = action, .success = success, .info = std::move(info)},
            kInterstitialEvent);
    };
    const std::string& status = event.status;
    // display_error sends "closed" right after this status, and that is what frees the game;
    // passing this one on as well would report the same failure twice.
    if (status == "display_error") return;
    utils_.log(provider(), "interstitial_" + status);
    if (status == "loaded") raise(AdAction::preload, true);
    if (status == "noads") raise(AdAction::preload, false, event.info);
    if (status == "displayed") raise(AdAction::displayed);
    if (status == "clicked") raise(AdAction::clicked);
    if (status == "closed") raise(AdAction::closed);
}

}  // namespace nuffo
