#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/owner.h"
#include "platform/sdk/game_platform.h"

namespace nuffo {

class Context;

// What the game services have done, for whoever waits: `status` is "true" or "false".
struct GameServicesEvent {
    static constexpr std::string_view kName = "gameServicesEvent";
    std::string action;
    std::optional<std::string> status{};
    std::optional<std::string> real_name{};
    std::optional<std::string> value{};
};

// A wrapper of the store's game services for a build that wants them on the "play" target; the game itself loads
// none. Every outcome that a caller waits for comes as a GameServicesEvent.
class GameServices : public Owner {
public:
    // The levels of a saved game and of this device, for a save that must not overwrite a further game.
    struct Levels {
        std::function<std::optional<double>(const std::string& saved)> of_saved{};
        std::function<std::optional<double>()> of_device{};
    };

    // Starts itself 100 ms later.
    GameServices(Context& context, std::unique_ptr<GamePlatform> platform, Levels levels);

    bool init();
    void login(bool user_initiated = false);
    void logout();
    bool is_connected(bool report = false);
    void show_leaderboard(const std::string& id = {}, bool friends_only = false, const std::string& time_span = {});
    void submit_leaderboard_score(const std::string& id, const std::string& score, const std::string& name);
    void show_achievements();
    void increment_achievement(const std::string& id, std::optional<double> steps, const std::string& name);
    void unlock_achievement(const std::string& id, const std::string& name);
    void load_achievements(bool reload = false);
    void submit_event(const std::string& id, std::optional<double> steps, const std::string& name);
    void show_snapshots_dialog(const std::string& title = "My Savegames");
    bool save_snapshot(const std::string& file, const std::string& data, const std::string& description, bool guarded);
    void open_snapshot(const std::string& file, bool check = false);
    void load_snapshots(bool reload = false);
    bool delete_snapshot(const std::string& file);

    bool initialized() const { return initialized_; }

private:
    // Says so when nobody is signed in.
    bool signed_in();
    void report(std::string action, std::optional<bool> status, std::optional<std::string> real_name = {},
                std::optional<std::string> value = {});
    void log(std::string_view message) const;

    Context& context_;
    std::unique_ptr<GamePlatform> platform_;
    Levels levels_;
    bool initialized_ = false;
    bool initializing_ = false;
};

}  // namespace nuffo
