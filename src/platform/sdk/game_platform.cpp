/*
 * Stands in for the store's game services on a machine that has none. Calls that take a listener
 * are journalled and then answered with an error on a later tick; the others that act are only
 * journalled. The connection state is a plain false and leaves no entry.
 */
#include "platform/sdk/game_platform.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

constexpr auto kNotHere = "game services are not on this machine";

class StandIn final : public GamePlatform {
public:
    StandIn(Journal& journal, Later later) : journal_(journal), later_(std::move(later)) {}

    void init(Listener listener) override { fail("init", std::move(listener)); }
    void enable_debug() override { record("enable_debug"); }
    void login(bool, Listener listener) override { fail("login", std::move(listener)); }
    void logout() override { record("logout"); }
    bool is_connected() override { return false; }
    // Only the id reaches the journal; the friends filter and the time span are dropped.
    void show_leaderboard(const std::string& id, bool, const std::string&) override {
        journal_.record("sdk", "game_services.show_leaderboard", {{"id", id}});
    }
    // The short name serves twice, as the end of the journal entry and as the answer's `name`, so
    // changing it changes what listeners receive.
    void submit_score(const std::string&, double, Listener listener) override { fail("submit", std::move(listener)); }
    void show_achievements() override { record("show_achievements"); }
    void increment_achievement(const std::string&, int, Listener listener) override {
        fail("increment", std::move(listener));
    }
    void unlock_achievement(const std::string&, Listener listener) override { fail("unlock", std::move(listener)); }
    void load_achievements(bool, Listener listener) override { fail("load", std::move(listener)); }
    void increment_event(const std::string& id, int) override {
        journal_.record("sdk", "game_services.increment_event", {{"id", id}});
    }
    void show_snapshots(const std::string&) override { record("show_snapshots"); }
    void open_snapshot(const std::string&, bool, Listener listener) override { fail("open", std::move(listener)); }
    void save_snapshot(const std::string&, const Snapshot&, Listener listener) override {
        fail("save", std::move(listener));
    }
    void delete_snapshot(const std::string&, Listener listener) override { fail("delete", std::move(listener)); }
    // Shares the name "load" with the achievements call, so neither the answer nor the journal
    // entry tells the two apart; the listener has to know which call it was given to.
    void load_snapshots(bool, Listener listener) override { fail("load", std::move(listener)); }

private:
    void record(const std::string& call) { journal_.record("sdk", "game_services." + call); }
    void fail(const std::string& name, Listener listener) {
        record(name);
        later_([listener = std::move(listener), name] {
            if (listener) listener({.name = name, .is_error = true, .error_message = kNotHere});
        });
    }

    Journal& journal_;
    Later later_;
};

}  // namespace

std::unique_ptr<GamePlatform> make_game_platform(Journal& journal, Later later) {
    return std::make_unique<StandIn>(journal, std::move(later));
}

}  // namespace nuffo
