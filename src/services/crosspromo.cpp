/*
 * Keeps a list of other games to promote, with an icon and a larger picture for each, and shows it
 * through a button and a carousel. `add_button` leads to `load_crosspromo`, which shows the list
 * on the disk, asks the server for one, or fetches missing pictures. `on_list` filters, sorts and
 * saves the answer; `download_images` then fetches one picture at a time, starting over after
 * each, and shows the icon once none is missing. `shown_` and `shown_raw_` hold the same list,
 * parsed and raw, and change together.
 */
#include "services/crosspromo.h"

#include <fmt/format.h>

#include "engine/display/texture.h"
#include "engine/network/network.h"
#include "foundation/context.h"
#include "foundation/kept_files.h"
#include "foundation/ui_effects.h"
#include "platform/address.h"
#include "services/crosspromo_carousel.h"

namespace nuffo {
namespace {

constexpr auto kListFile = "crosspromo_icon.json";
// Holds only `last_update`, apart from the list, so that an unchanged answer can renew the stamp
// without rewriting the list.
constexpr auto kLocalFile = "crosspromo_icon_local.json";
constexpr auto kPath = "/vemora_igxp.php";
constexpr Millis kRequestDelay = 5000ms;
constexpr Millis kImageDelay = 100ms;
constexpr double kDay = 86400;
constexpr double kDefaultIconSize = 34;
constexpr Millis kDefaultDisplayTime = 60s;

// A picture of the list, or nothing when its address is not on the web or its file name is not a plain picture
// name, which would let the server write elsewhere or over a state file.
std::optional<PromoPicture> read_picture(const Json& picture, bool hd, Vec2 default_size) {
    const auto address = loose_text(member(picture, hd ? "image_hd" : "image"));
    if (!address || !is_web_address(*address)) return std::nullopt;
    // Width and height fall back separately: a picture with only a width of 50 keeps the default
    // height.
    PromoPicture result{.address = *address,
                        .file = last_segment(*address),
                        .display_name = {},
                        .size = {loose_number(member(picture, "width")).value_or(default_size.x),
                                 loose_number(member(picture, "height")).value_or(default_size.y)}};
    result.display_name = result.file;
    // "cat-hd.png" has 10 characters; the last 7 are replaced from index 3, which gives "cat.png".
    if (result.display_name.ends_with("-hd.png"))
        result.display_name.replace(result.display_name.size() - 7, 7, ".png");
    // Only a high-resolution screen looks for the "-hd" form. Elsewhere the picture is kept under the plain name that
    // is shown, even when the address calls it "-hd", so that the check, the download and the picture agree.
    if (!hd) result.file = result.display_name;
    const auto is_picture = [](const std::string& name) { return is_plain_file_name(name) && name.ends_with(".png"); };
    if (!is_picture(result.file) || !is_picture(result.display_name)) return std::nullopt;
    return result;
}

// A kept picture counts only when the engine can read it and would draw it; any other is fetched again.
bool has_picture(const Path& file) { return measure_server_picture(file.string()).has_value(); }

// Compares plain values directly and objects one level deep. Fields that only `fresh` has do not
// count, and an object inside `shown` counts as a difference: {"width": 34} matches {"width": 34,
// "height": 34}, but not {"width": 40}.
bool field_matches(const Json& shown, const Json& fresh) {
    if (!shown.is_object()) return shown == fresh;
    if (!fresh.is_object()) return false;
    return std::ranges::all_of(shown.items(), [&](const auto& item) {
        return !item.value().is_object() && member(fresh, item.key()) == item.value();
    });
}

}  // namespace

Crosspromo::Crosspromo(Context& context) : Owner(context.engine), context_(context) {}

void Crosspromo::add_button(Group& group, Vec2 at) {
    if (context_.settings.secure_server_address(context_.settings.crosspromo_host, kPath).empty()) {
        return log("no promotion server");
    }
    button_ = group.add<CrosspromoButton>(*this, at);
    // The present button's dial reaches down over the icon's place; the icon must take the touches there.
    group.to_front();
    // False at the first call only. Later calls reuse what is on the disk and make no request of
    // their own.
    const bool reuse = std::exchange(initialized_, true);
    load_crosspromo(reuse);
}

void Crosspromo::load_crosspromo(bool reuse) {
    shown_.clear();
    shown_raw_ = Json();
    const Path documents = engine().folders().documents;
    if (!file_exists(documents / kListFile) && !reuse) {
        log("Load from web because file doesnt exist");
        return download_creatives_data(false);
    }
    const auto list = load_list_file();
    // True as well for a list with no readable entry, hence the test of `shown_` below.
    const bool complete = check_images_downloaded(list);
    if (complete) {
        log("Load existing data file");
        reload_shown_list(list);
        if (!shown_.empty()) {
            show_icon(reuse);
        } else if (!reuse) {
            return download_creatives_data(false);
        }
    }
    if (reuse) return;
    const auto local = load_table(documents / kLocalFile, kSettingsBound);
    const double now = static_cast<double>(engine().unix_time());
    // A missing or unreadable stamp counts as now, so it does not cause a refresh. With a stamp of
    // 1,000,000 the refresh is due from 1,086,400.
    const double last_update = local ? loose_number(member(*local, "last_update")).value_or(now) : now;
    if (last_update + kDay <= now) {
        log("Refresh data file after 1 day");
        download_creatives_data(true);
    } else if (!complete) {
        log("Download missing images from web");
        download_images(list);
    }
}

void Crosspromo::download_creatives_data(bool refresh) {
    reloading_ = refresh;
    // A new call replaces one still waiting, and the callback reads `reloading_` when it runs, so
    // the latest call decides.
    cancel_timer("download_data_delay");
    after("download_data_delay", kRequestDelay, [this] {
        const Settings& settings = context_.settings;
        log(fmt::format("Download_creatives_data {}", reloading_ ? "refresh" : "init"));
        const std::string address = settings.secure_server_address(settings.crosspromo_host, kPath,
                                                                   {{"s", target_name(settings.target_platform)}});
        request_ = engine().network().get_json(
            *this, address, kGamesListAnswerBound,
            [this](const HttpResponse& response, std::optional<Json> answer) { on_list(response, std::move(answer)); });
    });
}

void Crosspromo::on_list(const HttpResponse& response, std::optional<Json> answer) {
    if (response.is_error || response.status != 200) return log("Download_creatives_data_callback - network error!");
    if (!answer || !answer->is_object() || !member(*answer, "assets_data").is_array()) return;

    std::vector<std::string> installed;
    if (const auto packages = context_.adverts->installed_packages()) {
        // Names are split at ';' and empty ones skipped. "a;;b" gives "a" at 0, nothing at 2 and
        // "b" at 3, where `find` finds no more and `std::min` ends the name at the size, 4;
        // `start` becomes 5 and the loop ends.
        for (std::size_t start = 0; start <= packages->size();) {
            const std::size_t end = std::min(packages->find(';', start), packages->size());
            if (end > start) installed.push_back(packages->substr(start, end - start));
            start = end + 1;
        }
    }
    const Json& all = answer->at("assets_data");
    const auto keep_if = [&](auto keep) {
        Json kept = Json::array();
        for (const Json& entry : all) {
            if (keep(loose_text(member(entry, "app_sku")).value_or(""))) kept.push_back(entry);
        }
        return kept;
    };
    const std::string& own = context_.settings.sku;
    Json entries = keep_if(
        [&](const std::string& sku) { return sku != own && std::ranges::find(installed, sku) == installed.end(); });
    // With own game A, a list of A, B and C, and both B and C installed, the first pass leaves
    // nothing and the second gives B and C.
    if (entries.empty()) {
        log("Seems like all games were removed because they are installed - put everything back");
        entries = keep_if([&](const std::string& sku) { return sku != own; });
    }
    // Still empty means that the list held nothing but this game, if anything; the stamp and the
    // kept list stay untouched.
    if (entries.empty()) return;

    // Stamped before the comparison, so that an unchanged answer also puts off the next refresh by
    // a day.
    save_table({{"last_update", engine().unix_time()}}, engine().folders().documents / kLocalFile, kSettingsBound);
    const auto position = [](const Json& entry) { return loose_number(member(entry, "position")).value_or(0); };
    // Cutting comes after sorting, so the lowest positions survive. Positions 2, none and 1 come
    // out as none, 1, 2, since a missing one counts as 0; equal ones keep the server's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Json& a, const Json& b) { return position(a) < position(b); });
    if (entries.size() > kMostListedGames) {
        log(fmt::format("kept the first {} apps of a longer list", kMostListedGames));
        entries.erase(entries.begin() + kMostListedGames, entries.end());
    }
    (*answer)["assets_data"] = std::move(entries);
    // `std::exchange` clears the flag whatever the rest of the condition says. Without a shown
    // list there is nothing to compare, and the answer is taken as new.
    if (std::exchange(reloading_, false) && member(shown_raw_, "assets_data").is_array()) {
        if (same_as_shown(*answer)) return log("Refresh successful - got same data");
        log("Refresh successful - got different data");
    }
    // Read before the save replaces it, for use if the save fails.
    const auto earlier = load_list_file();
    if (!save_table(*answer, engine().folders().documents / kListFile, kListBound)) {
        log("Download_creatives_data_callback - the list was not kept");
        // What could not be kept is not shown: the list on the disk stays the one in use.
        return download_images(earlier);
    }
    // The pictures of games that have left the list go with them, unless the games list shows them too.
    keep_named_pictures(engine().folders(), PictureList::promotion, picture_files(*answer));
    download_images(answer);
}

// Entries are compared by index, so a new order counts as a change. In `assets_data` the fields of
// the shown entries are looked up in the fresh ones; in `control_data` it is the other way round,
// and a missing `control_data` on either side counts as a change.
bool Crosspromo::same_as_shown(const Json& answer) const {
    const Json& shown = shown_raw_.at("assets_data");
    const Json& fresh = answer.at("assets_data");
    if (shown.size() != fresh.size()) return false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i].is_object() || !fresh[i].is_object()) return false;
        for (const auto& [key, value] : shown[i].items()) {
            if (!field_matches(value, member(fresh[i], key))) return false;
        }
    }
    const Json& old_control = member(shown_raw_, "control_data");
    const Json& new_control = member(answer, "control_data");
    if (!old_control.is_object() || !new_control.is_object()) return false;
    return std::ranges::all_of(new_control.items(),
                               [&](const auto& item) { return member(old_control, item.key()) == item.value(); });
}

void Crosspromo::download_images(const std::optional<Json>& list) {
    if (!list) return;
    cancel_timer("download_images_delay");
    const Path documents = engine().folders().documents;
    // Looks for the first missing picture, schedules it and returns. Once it has landed the search
    // starts again from the top, so a file that two entries name is fetched once.
    for (const PromoEntry& entry : read_list(*list)) {
        for (const PromoPicture* picture : {&entry.icon, &entry.creative}) {
            if (has_picture(documents / picture->file)) continue;
            log(fmt::format("Download {} ({}): {}", picture == &entry.icon ? "icon" : "creative", entry.app_sku,
                            picture->file));
            // Address and file are copied, because the entry does not outlive this loop and the
            // timer fires later.
            after("download_images_delay", kImageDelay,
                  [this, address = picture->address, file = picture->file, wanted = picture_files(*list)] {
                      const Path target = engine().folders().documents / file;
                      engine().network().request(
                          *this,
                          {.address = address,
                           .download_to = target,
                           .download_type = "image/png",
                           .make_room = room_for_picture(engine().folders(), PictureList::promotion, target, wanted)},
                          [this, address, target](const HttpResponse& response) {
                              if (response.is_error || response.status != 200) {
                                  return log("Download_image_listener - network error - download failed");
                              }
                              // A damaged or oversized picture is not kept, so that the icon never shows what cannot be
                              // drawn.
                              engine().textures().check_later(
                                  *this, target.string(), [this, address, target](const std::string& fault) {
                                      if (!fault.empty()) {
                                          remove_file(target);
                                          return log(fmt::format(
                                              "Download_image_listener - unusable picture ({}) - download failed: {}",
                                              fault, address));
                                      }
                                      log("Download_image_listener - download successful: " + address);
                                      // Reads the list from the disk again, as a newer one may
                                      // have been saved during the download.
                                      download_images(load_list_file());
                                  });
                          });
                  });
            return;
        }
    }
    // Reached only when each picture of the list is on the disk and readable.
    reload_shown_list(list);
    show_icon();
}

bool Crosspromo::check_images_downloaded(const std::optional<Json>& list) const {
    if (!list || !member(*list, "assets_data").is_array()) return false;
    const Path documents = engine().folders().documents;
    return std::ranges::all_of(read_list(*list), [&](const PromoEntry& entry) {
        return has_picture(documents / entry.icon.file) && has_picture(documents / entry.creative.file);
    });
}

std::vector<PromoEntry> Crosspromo::read_list(const Json& list) const {
    std::vector<PromoEntry> entries;
    const bool hd = engine().screen().hd;
    const Rect& area = engine().screen().area;
    // Chooses the creative for the screen's shape at the time of the call; a square screen counts
    // as landscape.
    const bool portrait = area.width() < area.height();
    for (const Json& entry : member(list, "assets_data")) {
        // A list kept by an earlier build may be longer than one that is kept now.
        if (entries.size() == kMostListedGames) break;
        const auto icon = read_picture(member(entry, "icon"), hd, {kDefaultIconSize, kDefaultIconSize});
        const auto creative =
            read_picture(member(entry, portrait ? "image_portrait" : "image_landscape"), hd, area.size());
        // An entry needs both pictures; one that lacks either is left out and takes no place in
        // the limit above.
        if (!icon || !creative) continue;
        // In seconds: 2.5 becomes 2500 ms, and a missing value gives the default of 60 seconds.
        const auto seconds = loose_number(member(entry, "display_time"));
        entries.push_back({.app_sku = loose_text(member(entry, "app_sku")).value_or(""),
                           .app_name = loose_text(member(entry, "app_name")).value_or(""),
                           .app_url = loose_text(member(entry, "app_url")).value_or(""),
                           .display_time = seconds ? Millis(*seconds * 1000) : kDefaultDisplayTime,
                           .icon = *icon,
                           .creative = *creative});
    }
    return entries;
}

std::set<Path> Crosspromo::picture_files(const Json& list) const {
    const Path documents = engine().folders().documents;
    // A set, as two entries may name the same file; entries that `read_list` leaves out add
    // nothing.
    std::set<Path> files;
    for (const PromoEntry& entry : read_list(list))
        files.insert({documents / entry.icon.file, documents / entry.creative.file});
    return files;
}

std::optional<Json> Crosspromo::load_list_file() const {
    auto list = load_table(engine().folders().documents / kListFile, kListBound);
    if (!list || !list->is_object()) return std::nullopt;
    return list;
}

// Sets both forms from one list, so that `same_as_shown` compares with what is on display. Passing
// no list clears both.
void Crosspromo::reload_shown_list(const std::optional<Json>& list) {
    shown_raw_ = list.value_or(Json());
    shown_ = list ? read_list(*list) : std::vector<PromoEntry>{};
}

void Crosspromo::show_icon(bool no_bounce) {
    // The button may have gone while a download ran.
    if (CrosspromoButton* button = button_.get()) button->show_if_allowed(no_bounce);
}

void Crosspromo::open_carousel(const std::string& sku) {
    // A second call while the carousel is open does nothing, nor does one with no entries to show.
    if (carousel_ || shown_.empty()) return;
    carousel_ = engine().stage().add<CrosspromoCarousel>(*this, sku);
    context_.analytics.log_event("crosspromo_opened", {{"opened", true}});
    context_.adverts->check_show_banner("crosspromo", "open");
    engine().events().emit(CrosspromoOpenEvent{true});
}

void Crosspromo::forget_button(std::optional<int> icon_id) {
    // Without an id the former one stays.
    if (icon_id) last_icon_id_ = icon_id;
}

void Crosspromo::log(std::string_view message) const { context_.print_debug("LIB CROSSPROMO ICON", message); }

}  // namespace nuffo
