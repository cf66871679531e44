#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "services/analytics_remote_config.h"
#include "services/game_services.h"
#include "support/game.h"

namespace nuffo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts a platform's answers off to the stage's next tick. The returned function refers to the game
// and must not be used after it.
Later on_next_tick(Game& game) {
    return [&game](std::function<void()> answer) { game.stage().next_tick(std::move(answer)); };
}

TEST(AnalyticsRemoteConfig, WithoutTheServiceAFetchFailsAtOnceAndWithItOnALaterTick) {
    Game game;
    AnalyticsRemoteConfig without(game.context(), nullptr);
    std::vector<std::string> heard;
    // With no service the callback runs inside the call, so the result can be checked without a
    // wait.
    without.fetch_remote_config([&](const std::string& result) { heard.push_back(result); });
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(without.get_remote_config_value("key", Json()));

    AnalyticsRemoteConfig with(game.context(), make_remote_values(game.engine().journal(), on_next_tick(game)));
    with.fetch_remote_config([&](const std::string& result) { heard.push_back("later " + result); });
    with.get_firebase_installation_id();
    // Still one result: the second fetch has been asked but its answer waits for a tick. When it
    // comes it is a failure too, so the prefix "later" tells the two apart.
    EXPECT_EQ(heard.size(), 1);
    game.wait(50ms);
    EXPECT_THAT(heard, ElementsAre("failed", "later failed"));
}

TEST(AnalyticsRemoteConfig, OnlyADeviceWithTheNativePluginsTakesTheServiceAndSetsItsDebugMode) {
    struct Case {
        const char* why;
        bool simulator;
        const char* setting;
        bool taken;
    };
    const Case cases[] = {
        {"on a device", false, "debug=true", true},
        {"in the simulator", true, "debug=true", false},
        {"without the native plugins", false, "nativeBuild=false", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        Options options{.settings = {each.setting}};
        options.system.is_simulator = each.simulator;
        Game game(options);
        // A service is handed over in each case, but only the first keeps it. The wrapper reports
        // itself initialised in all three.
        AnalyticsRemoteConfig config(game.context(), make_remote_values(game.engine().journal(), on_next_tick(game)));
        EXPECT_TRUE(config.initialised());
        std::vector<std::string> heard;
        config.fetch_remote_config([&](const std::string& result) { heard.push_back(result); });
        // No tick has passed yet, so a count of 0 means that the service was asked and its answer
        // is pending.
        EXPECT_EQ(heard.size(), each.taken ? 0 : 1) << "without the service a fetch fails at once";
        std::vector<std::string> calls;
        for (const auto& entry : game.entries("sdk")) {
            if (entry.name.starts_with("remote_values.")) calls.push_back(entry.name + " " + entry.data);
        }
        if (each.taken) {
            // The order matters: debug mode is set before the first fetch goes out.
            EXPECT_THAT(calls, ElementsAre(R"(remote_values.set_debug_mode {"on":true})",
                                           testing::StartsWith("remote_values.fetch_remote_config")));
        } else {
            EXPECT_THAT(calls, IsEmpty());
        }
    }
}

// A player signed in, with a saved game in the cloud at `cloud_level`.
class SignedIn final : public GamePlatform {
public:
    // The wrapper takes ownership of this object, so the calls are noted in the test's own vector,
    // which has to outlive it.
    explicit SignedIn(std::vector<std::string>& calls) : calls_(calls) {}

    // Listeners are answered inside the call itself, so once the wrapper has started the tests can
    // check results without waiting.
    void init(Listener listener) override { listener({.name = "init"}); }
    void enable_debug() override {}
    void login(bool, Listener listener) override { listener({.name = "login"}); }
    void logout() override {}
    bool is_connected() override { return true; }
    void show_leaderboard(const std::string&, bool, const std::string&) override {}
    void submit_score(const std::string&, double score, Listener listener) override {
        calls_.push_back(fmt::format("submit {}", score));
        listener({.name = "submit"});
    }
    void show_achievements() override {}
    void increment_achievement(const std::string&, int steps, Listener listener) override {
        calls_.push_back(fmt::format("increment {}", steps));
        listener({.name = "increment"});
    }
    void unlock_achievement(const std::string&, Listener) override {}
    void load_achievements(bool, Listener listener) override {
        listener({.name = "load", .achievements = {{"chef", 3}}});
    }
    void increment_event(const std::string&, int steps) override { calls_.push_back(fmt::format("event {}", steps)); }
    void show_snapshots(const std::string&) override {}
    // Whatever name is asked for, the same cloud save comes back.
    void open_snapshot(const std::string&, bool, Listener listener) override {
        listener({.name = "open", .snapshot = Snapshot{.contents = cloud_contents, .description = "cloud"}});
    }
    void save_snapshot(const std::string&, const Snapshot& snapshot, Listener listener) override {
        calls_.push_back("save " + snapshot.contents);
        listener({.name = "save"});
    }
    void delete_snapshot(const std::string&, Listener) override {}
    void load_snapshots(bool, Listener) override {}

    std::string cloud_contents = "level 9";

private:
    std::vector<std::string>& calls_;
};

TEST(GameServices, OnlyThePlayStoreStartsThemAndNobodySignedInGetsFailures) {
    // A platform is handed over here as well, so it is the target that keeps the services from
    // starting.
    Game game({.target = Target::kAmazon});
    std::vector<GameServicesEvent> events;
    game.stage().listen<GameServicesEvent>("test", [&](const GameServicesEvent& event) { events.push_back(event); });
    GameServices services(game.context(), make_game_platform(game.engine().journal(), on_next_tick(game)), {});
    game.wait(200ms);
    EXPECT_FALSE(services.initialized());
    services.login();
    services.unlock_achievement("chef", "Chef");
    services.submit_event("meal", 0, "Meal");
    EXPECT_FALSE(services.save_snapshot("save", "data", "", true));
    // Four calls make two events: the login and the refused save report nothing, and the save
    // tells its caller by returning false.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].action, "unlock_achievement");
    EXPECT_EQ(events[0].status, "false");
    EXPECT_EQ(events[1].action, "submit_event");
}

TEST(GameServices, AGuardedSaveNeverOverwritesAFurtherGame) {
    Game game;
    std::vector<std::string> calls;
    std::vector<GameServicesEvent> events;
    game.stage().listen<GameServicesEvent>("test", [&](const GameServicesEvent& event) { events.push_back(event); });
    // of_device reads this variable by reference, so changing it later changes the progress the
    // wrapper sees.
    double device_level = 5;
    GameServices services(game.context(), std::make_unique<SignedIn>(calls),
                          {.of_saved = [](const std::string&) { return std::optional(9.0); },
                           .of_device = [&] { return std::optional(device_level); }});
    game.wait(200ms);
    ASSERT_TRUE(services.initialized());
    // The cloud save stands at 9 and the device at 5, so the guard drops this save. With the
    // device at 9 the next one goes through: equal progress may overwrite.
    services.save_snapshot("save", "level 5", "mine", true);
    device_level = 9;
    services.save_snapshot("save", "level 9b", "mine", true);
    // A score that is no number never reaches the platform, while "12" arrives as 12. In the same
    // way an increment of 0 is dropped, and one without a number counts as 1.
    services.submit_leaderboard_score("board", "many", "Best");
    services.submit_leaderboard_score("board", "12", "Best");
    services.increment_achievement("chef", 0, "Chef");
    services.increment_achievement("chef", std::nullopt, "Chef");
    services.load_achievements();
    EXPECT_THAT(calls, ElementsAre("save level 9b", "submit 12", "increment 1"));
    ASSERT_EQ(events.size(), 3) << "a guarded save reports nothing";
    // The load is the last call, hence the last event. Its achievements travel as JSON text in
    // real_name.
    EXPECT_EQ(events[2].action, "get_achievements");
    EXPECT_EQ(events[2].real_name, R"({"chef":3})");
}

}  // namespace
}  // namespace nuffo
