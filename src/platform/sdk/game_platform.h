#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/later.h"

namespace nuffo {

class Journal;

// The store's game services: sign-in, leaderboards, achievements, events and saved games in the cloud.
class GamePlatform {
public:
    // A saved game in the cloud, as it was opened.
    struct Snapshot {
        std::string contents;
        std::string description;
    };

    // What the service answers, for the call named in `name`.
    struct Answer {
        std::string name;  // "init", "login", "submit", "increment", "unlock", "load", "open", "save", "delete"
        bool is_error = false;
        std::string error_message{};
        std::string phase{};  // of a login: "cancelled", "logged in" or "logged out"
        std::vector<std::pair<std::string, int>> achievements{};  // id and current steps
        std::optional<Snapshot> snapshot{};
    };
    using Listener = std::function<void(const Answer&)>;

    virtual ~GamePlatform() = default;

    virtual void init(Listener listener) = 0;
    virtual void enable_debug() = 0;
    virtual void login(bool user_initiated, Listener listener) = 0;
    virtual void logout() = 0;
    virtual bool is_connected() = 0;
    // An empty id shows every leaderboard.
    virtual void show_leaderboard(const std::string& id, bool friends_only, const std::string& time_span) = 0;
    virtual void submit_score(const std::string& id, double score, Listener listener) = 0;
    virtual void show_achievements() = 0;
    virtual void increment_achievement(const std::string& id, int steps, Listener listener) = 0;
    virtual void unlock_achievement(const std::string& id, Listener listener) = 0;
    virtual void load_achievements(bool reload, Listener listener) = 0;
    virtual void increment_event(const std::string& id, int steps) = 0;
    virtual void show_snapshots(const std::string& title) = 0;
    virtual void open_snapshot(const std::string& file, bool create, Listener listener) = 0;
    // Writes into the snapshot last opened under that name.
    virtual void save_snapshot(const std::string& file, const Snapshot& snapshot, Listener listener) = 0;
    virtual void delete_snapshot(const std::string& file, Listener listener) = 0;
    virtual void load_snapshots(bool reload, Listener listener) = 0;
};

// The desktop's stand-in: it journals each call and answers a tick later that the service is not there.
std::unique_ptr<GamePlatform> make_game_platform(Journal& journal, Later later);

}  // namespace nuffo
