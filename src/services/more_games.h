#pragma once

#include <optional>
#include <vector>

#include "engine/core/owner.h"
#include "foundation/game_object.h"
#include "platform/http.h"
#include "platform/json.h"

namespace nuffo {

class GamesGrid;

// New games have come in (`status` true), or the grid has shown them (false).
struct NewCrosspromoAppsEvent {
    static constexpr std::string_view kName = "new_crosspromo_apps";
    bool status = false;
};

// The more-games button's sizes: the title's, and two smaller ones for a screen with less room.
enum class MoreGamesButtonSize { normal, mini, micro };

// One of the maker's games in the grid.
struct ListedGame {
    std::string app_id;
    std::string app_name;
    std::string url_icon;
    std::string url_icon_hd;
    std::string icon_name;      // the file that the grid shows
    std::string download_name;  // the file that the screen's resolution fetches
    std::string download_address;
    std::string url_store;
    bool is_new = false;
};

// The games list of the title's more-games button: fetched from the maker's server with a version, so that the
// server may answer that nothing changed; its icons go to the documents folder, and games that were not in the
// previous list are new until the grid has shown them. When a list or its icons do not come in time, the grid
// shows the list that ships with the game.
class MoreGames : public Owner {
public:
    explicit MoreGames(Context& context);

    // Empty when the settings name no games-list server.
    std::string list_address() const;
    // Builds the button into the bottom-right corner of `group`.
    void add_button(Group& group, MoreGamesButtonSize size = MoreGamesButtonSize::normal);
    void open_grid();
    // The grid has gone: nobody waits for the check any more.
    void on_grid_closed() { cancel_timer("download_check"); }

    // What the grid shows, and the folder its icons are in.
    const std::vector<ListedGame>& grid_list() const { return grid_list_; }
    // Decides whether to ask the server or to show what is stored, for the grid, or for the button's prefetch.
    void load_games(GamesGrid* grid);
    // The button's prefetch, when the remote configuration turns it on.
    void prefetch();
    bool icons_complete() const;
    // The grid has shown its games: none is new any more.
    void mark_shown();

private:
    void ask_for_download(bool whole_list, GamesGrid* grid);
    void request_games_data(const std::string& version);
    void on_games_data(const HttpResponse& response, const std::optional<Json>& answer);
    void store_list(std::vector<ListedGame> games);
    void download_icons();
    void start_check(GamesGrid* grid);
    void on_download_check();

    std::optional<std::vector<ListedGame>> load_list() const;
    std::vector<ListedGame> fallback_list() const;
    Json version_file() const;
    void write_version(const Json& version) const;
    void log(std::string_view message) const;

    Context& context_;
    std::vector<ListedGame> grid_list_;
    std::optional<std::vector<ListedGame>> data_;
    Weak<GamesGrid> grid_;
    Weak<GamesGrid> checked_grid_;
    bool prefetching_ = false;
    int refreshes_ = 0;
    int current_check_ = 0;
    Handle request_;
    Handle download_;
};

// The button in the title's bottom-right corner that opens the games grid, with a badge while new games wait.
class MoreGamesButton : public GameObject {
public:
    MoreGamesButton(Group& parent, MoreGames& games, MoreGamesButtonSize size = MoreGamesButtonSize::normal);

private:
    // A size's art, and where its NEW badge stands from the art's centre.
    struct Art {
        const char* picture;
        Vec2 size;
        Vec2 badge_size;
        Vec2 badge_at;
    };
    static Art art(MoreGamesButtonSize size);

    void on_remote_config();
    void set_badge(bool shown);

    MoreGames& games_;
    Art art_;
    Group& button_;
    Weak<Node> badge_;
};

}  // namespace nuffo
