/*
 * Writes calls to the journal under "sdk" and keeps nothing between them. Entries that carry
 * arguments are recorded in place, while the rest go through one helper that adds the
 * "remote_values." prefix.
 */
#include "platform/sdk/remote_values.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public RemoteValues {
public:
    StandIn(Journal& journal, Later later) : journal_(journal), later_(std::move(later)) {}

    void set_debug_mode(bool on) override { journal_.record("sdk", "remote_values.set_debug_mode", {{"on", on}}); }
    void init_remote_config() override { record("init_remote_config"); }
    void fetch_remote_config(Listener listener) override {
        record("fetch_remote_config");
        // The listener moves into the closure because the parameter is gone once this method
        // returns. It must hold a function, since calling an empty one throws.
        later_([listener = std::move(listener)] { listener("failed"); });
    }
    void set_remote_config_defaults(const Json& defaults) override {
        journal_.record("sdk", "remote_values.set_remote_config_defaults", {{"defaults", defaults}});
    }
    std::optional<Json> get_remote_config_value(const std::string& key, const Json&) override {
        journal_.record("sdk", "remote_values.get_remote_config_value", {{"key", key}});
        // The second argument is ignored and earlier defaults were only journalled, so even a key
        // that was given a default yields nothing.
        return std::nullopt;
    }
    void set_remote_config_cache_expiration(double seconds) override {
        journal_.record("sdk", "remote_values.set_remote_config_cache_expiration", {{"seconds", seconds}});
    }
    // Neither of these two calls leaves a journal entry.
    bool get_installation_id() override { return false; }
    bool get_installation_auth_token() override { return false; }

private:
    void record(const std::string& call) { journal_.record("sdk", "remote_values." + call); }

    Journal& journal_;
    Later later_;
};

}  // namespace

std::unique_ptr<RemoteValues> make_remote_values(Journal& journal, Later later) {
    return std::make_unique<StandIn>(journal, std::move(later));
}

}  // namespace nuffo
