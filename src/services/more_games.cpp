/*
 * Keeps a list of games and their icons in the documents folder and decides, each time it is
 * asked, between the stored list, a refresh and a full download. Answers are checked entry by
 * entry, saved, and followed by a walk that fetches missing icons one at a time. Apart from that,
 * a timer looks at the stored files and tells the waiting grid to generate again, or to show the
 * shipped list once time is up. The button at the end opens the grid, and starts a prefetch when
 * the remote configuration turns it on.
 */
#include "services/more_games.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/display/texture.h"
#include "engine/network/network.h"
#include "foundation/context.h"
#include "foundation/kept_files.h"
#include "platform/address.h"
#include "services/games_grid.h"
#include "services/tap_button.h"

namespace nuffo {
namespace {

constexpr auto kListFile = "crosspromo_v3.json";
constexpr auto kVersionFile = "crosspromo_v3_version_local.json";
constexpr auto kPath = "/cooking_games/list.php";
// Together with the period below this gives a download 20 x 500 ms = 10 seconds before the grid
// falls back to the shipped list.
constexpr int kCheckTicks = 20;
constexpr Millis kCheckPeriod = 500ms;
// Counted over the life of the MoreGames object, as refreshes_ is never set back.
constexpr int kMaxRefreshes = 20;
constexpr std::int64_t kDay = 86400;

// A name that the server chose, fit to be a picture in the documents folder.
bool is_picture_name(const std::string& name) { return is_plain_file_name(name) && name.ends_with(".png"); }

// An entry of a list, or nothing when its addresses or names are not safe to use.
std::optional<ListedGame> read_entry(const Json& entry, const std::string& scheme, bool hd) {
    const auto url_icon = loose_text(member(entry, "url_icon"));
    if (!url_icon) return std::nullopt;
    // An HD screen takes the HD icon if the entry has one; otherwise both cases use url_icon, and
    // the two file names come out the same.
    const std::string chosen = hd ? loose_text(member(entry, "url_icon_hd")).value_or(*url_icon) : *url_icon;
    // An entry without an icon address is dropped, but a missing id, name or store address merely
    // becomes an empty string.
    ListedGame game{.app_id = loose_text(member(entry, "app_id")).value_or(""),
                    .app_name = loose_text(member(entry, "app_name")).value_or(""),
                    .url_icon = *url_icon,
                    .url_icon_hd = loose_text(member(entry, "url_icon_hd")).value_or(""),
                    .icon_name = last_segment(*url_icon),
                    .download_name = last_segment(chosen),
                    .download_address = {},
                    .url_store = loose_text(member(entry, "url_store")).value_or(""),
                    .is_new = is_set(member(entry, "new"))};
    std::string address = chosen;
    // Only the address to fetch changes, and only at the first match: "host/icons/a.png" becomes
    // "host/new_icons/a.png". The file name was already taken from the unchanged address.
    if (const auto icons = address.find("/icons/"); icons != std::string::npos)
        address.replace(icons, 7, "/new_icons/");
    game.download_address = scheme + address;
    // The list gives addresses without a scheme; the game puts its own in front.
    if (!is_picture_name(game.icon_name) || !is_picture_name(game.download_name) ||
        chosen.find("://") != std::string::npos || !is_web_address(game.download_address)) {
        return std::nullopt;
    }
    return game;
}

// The files that the games' icons are kept in.
std::set<Path> icon_files(const Path& documents, const std::vector<ListedGame>& games) {
    std::set<Path> files;
    // Both names are listed, so that neither the file shown nor the file fetched is taken for a
    // leftover.
    for (const ListedGame& game : games) files.insert({documents / game.icon_name, documents / game.download_name});
    return files;
}

Json write_entry(const ListedGame& game) {
    // File names and the download address are not written. read_entry() derives them again on
    // loading, so a stored list follows the current scheme and screen resolution.
    Json entry = {{"app_id", game.app_id},
                  {"app_name", game.app_name},
                  {"url_icon", game.url_icon},
                  {"url_store", game.url_store}};
    // Left out when empty, so that read_entry() finds it missing and falls back to url_icon.
    if (!game.url_icon_hd.empty()) entry["url_icon_hd"] = game.url_icon_hd;
    if (game.is_new) entry["new"] = true;
    return entry;
}

}  // namespace

MoreGames::MoreGames(Context& context) : Owner(context.engine), context_(context) {}

std::string MoreGames::list_address() const {
    const Settings& settings = context_.settings;
    return settings.server_address(settings.games_list_host, kPath);
}

void MoreGames::add_button(Group& group, MoreGamesButtonSize size) {
    if (list_address().empty()) return log("no games-list server");
    group.add<MoreGamesButton>(*this, size);
}

void MoreGames::open_grid() {
    // The weak pointer empties when the grid is destroyed, so a second tap is ignored while one is
    // open and a new grid can follow later.
    if (grid_) return;
    grid_ = engine().stage().add<GamesGrid>(*this);
}

bool MoreGames::icons_complete() const {
    const auto list = load_list();
    // A missing list is not complete: the grid would otherwise ask again and again, and never show the fallback.
    if (!list) return false;
    const Path documents = engine().folders().documents;
    // The stored list is judged, not data_ or grid_list_, and a file counts only if it can be
    // measured as a picture; its mere presence is not enough.
    return std::ranges::all_of(*list, [&](const ListedGame& game) {
        return measure_server_picture((documents / game.download_name).string()).has_value();
    });
}

void MoreGames::load_games(GamesGrid* grid) {
    // Cleared first, so that on the paths that ask the server the caller finds an empty list and
    // waits. Only the stored path below fills it again.
    grid_list_.clear();
    if (!file_exists(engine().folders().documents / kListFile)) {
        log("Load from web because file doesnt exist");
        return ask_for_download(true, grid);
    }
    log("New version?");
    // A missing date reads as 0, which makes the refresh due at once. Otherwise it falls due 86400
    // seconds after the last one: stored at 1000000, it is due from 1086400.
    const auto last_update = loose_number(member(version_file(), "last_update")).value_or(0);
    // The count matters when an answer fails or is slow: last_update then stays old, and a grid
    // whose icons are all stored comes back here at the next check. After 20 refreshes the stored
    // list is used, whatever its age.
    if (last_update + kDay <= static_cast<double>(engine().unix_time()) && refreshes_ < kMaxRefreshes) {
        log(fmt::format("Refresh datafile after 1 day: {}", refreshes_));
        ++refreshes_;
        return ask_for_download(false, grid);
    }
    if (icons_complete()) {
        log("Load existing datafile");
        grid_list_ = load_list().value_or(std::vector<ListedGame>{});
        // Games still marked new in the stored list bring the badge back, for instance after a
        // restart before the grid was opened.
        if (std::ranges::any_of(grid_list_, &ListedGame::is_new)) engine().events().emit(NewCrosspromoAppsEvent{true});
        return;
    }
    log("Download from web because we are missing some images");
    ask_for_download(true, grid);
}

void MoreGames::prefetch() {
    // Set before load_games(), because on_games_data() reads it to decide whether the icons are
    // fetched too.
    prefetching_ = true;
    load_games(nullptr);
    // load_games() may have started the check, and with no grid there is nobody for it to report
    // to.
    cancel_timer("download_check");
}

void MoreGames::ask_for_download(bool whole_list, GamesGrid* grid) {
    // A grid that asks wants its icons, whatever a prefetch left behind.
    if (grid) prefetching_ = false;
    // A list saved earlier in this run is still in data_, so only its missing icons need fetching.
    if (whole_list && data_) {
        download_icons();
    } else if (whole_list) {
        // Version 0 is stored before asking, so until an answer brings a version, later refreshes
        // also ask with 0 and not with the version of a list that is no longer there.
        write_version({{"version", 0}, {"last_update", engine().unix_time()}});
        request_games_data("0");
    } else {
        request_games_data(loose_text(member(version_file(), "version")).value_or("0"));
    }
    // Both calls come after the request: the grid shows its dots, and the check counts from zero
    // for this download. A prefetch passes null here and gets a check without a grid.
    if (grid) grid->show_loading();
    start_check(grid);
}

void MoreGames::request_games_data(const std::string& version) {
    const Settings& settings = context_.settings;
    const std::string address = settings.server_address(
        settings.games_list_host, kPath,
        {{"store", target_name(settings.target_platform)}, {"app", settings.more_games_app_id}, {"version", version}});
    // The earlier request is given up first, so that an older answer does not arrive after a newer
    // one and overwrite its list.
    request_.cancel();
    request_ = engine().network().get_json(
        *this, address, kGamesListAnswerBound,
        [this](const HttpResponse& response, std::optional<Json> answer) { on_games_data(response, answer); });
}

void MoreGames::on_games_data(const HttpResponse& response, const std::optional<Json>& answer) {
    if (response.is_error) return log("Network error!");
    // An error page is no answer: it leaves the stored version alone.
    if (response.status != 200) return log(fmt::format("bad status {}", response.status));
    if (!answer || !answer->is_object()) return;
    // Written before the games are looked at, so an answer without games still counts as the day's
    // refresh.
    write_version({{"version", member(*answer, "version")}, {"last_update", engine().unix_time()}});

    const Json& games = member(*answer, "games");
    // Without games in the answer, the stored list and its icons stay as they are.
    if (!games.is_array() || games.empty()) return;
    // Read before store_list() replaces the file, since new games are found by comparing with it.
    const auto cached = load_list();
    std::vector<ListedGame> received;
    const std::string& scheme = context_.settings.network_mode;
    for (const Json& entry : games) {
        // Counts the entries accepted so far; skipped ones do not use up the limit.
        if (received.size() == kMostListedGames) {
            log(fmt::format("kept the first {} games of a longer list", kMostListedGames));
            break;
        }
        auto game = read_entry(entry, scheme, engine().screen().hd);
        if (!game) {
            log("skipped an entry with unsafe names or addresses");
            continue;
        }
        // With ids 1 and 2 stored and 1, 2 and 3 received, only 3 is marked here. With no stored
        // list nothing is marked, or the whole first list would appear as new. A mark that the
        // server sent itself is kept either way.
        if (cached &&
            std::ranges::none_of(*cached, [&](const ListedGame& old) { return old.app_id == game->app_id; })) {
            game->is_new = true;
        }
        received.push_back(*game);
    }
    const bool any_new = std::ranges::any_of(received, &ListedGame::is_new);
    log(fmt::format("CHECK NEW APPS {}", any_new));
    if (any_new) engine().events().emit(NewCrosspromoAppsEvent{true});
    store_list(std::move(received));
    // The flag is reset as it is read, so a prefetch holds back the icons for one list only.
    if (!std::exchange(prefetching_, false)) {
        download_icons();
    } else {
        cancel_timer("download_check");
    }
}

void MoreGames::store_list(std::vector<ListedGame> games) {
    Json file = Json::object();
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Keys count from "1" without gaps, because load_list() stops at the first number that is
        // missing.
        const std::string key = std::to_string(i + 1);
        file[key] = write_entry(games[i]);
    }
    file["from_web"] = true;
    const Path documents = engine().folders().documents;
    // If saving fails, nothing else changes: data_ keeps its former value and no icons are
    // removed, so the old list still has its files.
    if (!save_table(file, documents / kListFile, kListBound)) return log("the list was not kept");
    // The icons of games that have left the list go with them, unless the promotion list shows them too.
    keep_named_pictures(engine().folders(), PictureList::games, icon_files(documents, games));
    // Moved last, since icon_files() above still reads `games`.
    data_ = std::move(games);
}

void MoreGames::download_icons() {
    if (!data_) return;
    const Path documents = engine().folders().documents;
    for (const ListedGame& game : *data_) {
        const Path target = documents / game.download_name;
        // Pictures that are already there are passed over. That is how each new call moves on:
        // with the first of three stored, it requests the second and returns, and the callback's
        // call then reaches the third.
        if (measure_server_picture(target.string())) continue;
        log(fmt::format("download image ({}): {}", game.app_id, game.download_name));
        // The address and target are copied into the callback, because store_list() may replace
        // data_ while the request runs.
        download_ = engine().network().request(
            *this,
            {.address = game.download_address,
             .download_to = target,
             .download_type = "image/png",
             .make_room =
                 room_for_picture(engine().folders(), PictureList::games, target, icon_files(documents, *data_))},
            [this, address = game.download_address, target](const HttpResponse& response) {
                // Only a picture that came whole, and that the grid can draw, counts; anything else ends the walk, or
                // it would ask again and again.
                if (response.is_error || response.status != 200) return;
                // The picture check takes over the same handle, so one member stands for the step
                // of the walk that is under way.
                download_ = engine().textures().check_later(
                    *this, target.string(), [this, address, target](const std::string& fault) {
                        if (!fault.empty()) {
                            // Removed so that the file cannot pass for a finished icon; a later
                            // walk will then fetch it again. This walk ends here, and the check
                            // can still lead to the shipped list.
                            remove_file(target);
                            return log(fmt::format("Unusable picture ({}): {}", fault, address));
                        }
                        log("Download success: " + address);
                        download_icons();
                    });
            });
        // One download at a time: the callback above continues the walk.
        return;
    }
}

void MoreGames::start_check(GamesGrid* grid) {
    current_check_ = 0;
    // Held weakly, so a grid that is destroyed in the meantime reads as null when the check fires.
    checked_grid_ = grid;
    every(
        "download_check", kCheckPeriod, [this] { on_download_check(); }, kCheckTicks);
}

void MoreGames::on_download_check() {
    const bool complete = icons_complete();
    log(fmt::format("downloaded: {}, checkRetries: {}, currentCheck: {}", complete, kCheckTicks, current_check_));
    ++current_check_;
    // Two things end the check: complete icons or the last tick. Complete on the third tick, it
    // goes on with current_check_ at 3 and the grid generates from the stored files.
    if (!complete && current_check_ < kCheckTicks) return;
    cancel_timer("download_check");
    GamesGrid* grid = checked_grid_.get();
    // Tested before the grid's own case, so the 20th tick shows the shipped list even if the icons
    // were completed just then.
    if (current_check_ >= kCheckTicks) {
        grid_list_ = fallback_list();
        if (grid) grid->build(true);
    } else if (grid) {
        // The check fills no list itself; generate() goes back through load_games(), which reads
        // the stored one.
        grid->generate();
    }
}

std::vector<ListedGame> MoreGames::fallback_list() const {
    const std::string name =
        fmt::format("images/cross_v3/crosspromo_v3_{}.json", target_name(context_.settings.target_platform));
    const auto list = load_table(engine().folders().resource / name, kResourceBound);
    std::vector<ListedGame> games;
    // The shipped file is an array, unlike the stored one, which is an object with numbered keys.
    if (!list || !list->is_array()) return games;
    for (const Json& entry : *list) {
        // Passing false for HD leaves one icon name per game, the one taken from url_icon. The
        // entries go through the same checks as those from the server.
        if (auto game = read_entry(entry, context_.settings.network_mode, false)) games.push_back(*game);
    }
    return games;
}

std::optional<std::vector<ListedGame>> MoreGames::load_list() const {
    const auto file = load_table(engine().folders().documents / kListFile, kListBound);
    // No value means that there is no usable file, which differs from a list without entries:
    // icons_complete() and the search for new games both rely on that.
    if (!file || !file->is_object()) return std::nullopt;
    std::vector<ListedGame> games;
    // A list kept by an earlier build may be longer than one that is kept now.
    for (std::size_t position = 1; position <= kMostListedGames; ++position) {
        const Json& entry = member(*file, std::to_string(position));
        // The first missing number ends the list, while an entry that read_entry() refuses is
        // skipped and the reading goes on.
        if (!entry.is_object()) break;
        if (auto game = read_entry(entry, context_.settings.network_mode, engine().screen().hd)) games.push_back(*game);
    }
    return games;
}

void MoreGames::mark_shown() {
    // Cleared in memory and, below, in the stored list separately, because the grid may be showing
    // the shipped list.
    for (ListedGame& game : grid_list_) game.is_new = false;
    // The file is rewritten only if it still marks a game as new, which spares a save each time
    // the grid is built.
    if (auto stored = load_list(); stored && std::ranges::any_of(*stored, &ListedGame::is_new)) {
        for (ListedGame& game : *stored) game.is_new = false;
        store_list(std::move(*stored));
    }
    engine().events().emit(NewCrosspromoAppsEvent{false});
}

Json MoreGames::version_file() const {
    // An unreadable file becomes an empty object, so callers find no members and use their
    // defaults: date 0 and version "0".
    return load_table(engine().folders().documents / kVersionFile, kSettingsBound).value_or(Json::object());
}

void MoreGames::write_version(const Json& version) const {
    save_table(version, engine().folders().documents / kVersionFile, kSettingsBound);
}

void MoreGames::log(std::string_view message) const {
    context_.log_line(fmt::format("MORE VEMORA GAMES: ({}): {}", engine().unix_time(), message));
}

MoreGamesButton::Art MoreGamesButton::art(MoreGamesButtonSize size) {
    switch (size) {
        case MoreGamesButtonSize::micro:
            return {"images/cross_v3/more_vemora_micro.png", {34, 34}, {15, 15}, {11, -11}};
        case MoreGamesButtonSize::mini: return {"images/cross_v3/more_vemora_mini.png", {55, 33}, {15, 15}, {21, -13}};
        // The normal size leaves the switch and takes the art returned below it.
        case MoreGamesButtonSize::normal: break;
    }
    return {"images/cross_v3/more_vemora_games.png", {88, 83}, {25, 25}, {35, -12}};
}

// The title's art keeps its lowest 12 units clear and stands that far below the screen's edge; the smaller ones
// stand 10 above it.
MoreGamesButton::MoreGamesButton(Group& parent, MoreGames& games, MoreGamesButtonSize size)
    : GameObject(parent),
      games_(games),
      art_(art(size)),
      button_(add<TapButton>(TapButton::Params{
          .picture = art_.picture,
          .size = art_.size,
          .at = {screen().right - art_.size.x / 2 - 10,
                 screen().bottom - art_.size.y / 2 + (size == MoreGamesButtonSize::normal ? 12 : -10)},
          .bounce = {{100ms, 1.1, 0.9}, {90ms, 0.91, 1.09}, {80ms, 1.08, 0.92}, {70ms, 0.93, 1.07}, {60ms, 1}},
          .action = [this] { games_.open_grid(); }})) {
    // Starts from the settings as they are now; later changes arrive through the event below.
    visible = settings().more_vemora_games;
    listen<RemoteConfigEvent>("more games", [this](const RemoteConfigEvent&) { on_remote_config(); });
    listen<NewCrosspromoAppsEvent>("more games",
                                   [this](const NewCrosspromoAppsEvent& event) { set_badge(event.status); });
}

void MoreGamesButton::on_remote_config() {
    // Compared with `visible`, so a configuration that changes nothing starts no animation and no
    // second prefetch.
    if (settings().more_vemora_games && !visible) {
        visible = true;
        set_scale(0.01);
        bounce(*this, {{150ms, 1.1}, {70ms, 0.9}, {60ms, 1}});
        // Fetches the list before the grid is opened, so that the badge can already show new
        // games.
        games_.prefetch();
    } else if (!settings().more_vemora_games && visible) {
        // Hidden only once it has shrunk. It stays at 0.01, and the branch above sets the same
        // scale before it grows back.
        animate().to({.scale = 0.01}, 150ms).then([this] { visible = false; });
    }
}

void MoreGamesButton::set_badge(bool shown) {
    if (!shown) return badge_.destroy();
    // The event may come repeatedly, from the stored list and from the server, but one badge is
    // enough.
    if (badge_) return;
    // Added to the button's group and not to this object, so it moves with the button when that
    // bounces.
    badge_ = button_.add_picture("images/cross_v3/new_mini.png", art_.badge_size, art_.badge_at);
}

}  // namespace nuffo
