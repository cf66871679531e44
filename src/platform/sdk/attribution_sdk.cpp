/*
 * Offers two forms of the attribution service: one writes its calls to the journal, the other
 * prints a warning and has no optional calls. In the first, `init` keeps the data sharing choice
 * that is read back later.
 */
#include "platform/sdk/attribution_sdk.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/error_stream.h"
#include "platform/journal.h"

namespace nuffo {
namespace {

class StandIn final : public AttributionSdk {
public:
    explicit StandIn(Journal& journal) : journal_(journal) {}

    void set_debug_mode(bool on) override { journal_.record("sdk", "attribution.set_debug_mode", {{"on", on}}); }
    void init(const Account& account) override {
        // Only the exact text "true" counts: "True", "1" and an empty text all give false. The
        // journal gets the text as it came.
        limit_data_sharing_ = account.limit_data_sharing == "true";
        // The fields are listed one by one so that `secret` stays out of the journal.
        journal_.record("sdk", "attribution.init",
                        {{"api_key", account.api_key},
                         {"logging", account.logging},
                         {"limit_data_sharing", account.limit_data_sharing}});
    }
    void log_event(const std::string& name, const Json& data) override {
        journal_.record("sdk", "attribution.log_event", {{"name", name}, {"data", data}});
    }
    // These names must match the optional methods below; one that is left out is reported as
    // missing even if it is implemented.
    bool has(std::string_view call) const override {
        return call == "log_impression_ironsource" || call == "get_limit_data_sharing";
    }
    void log_impression_ironsource(const Json& impression) override {
        journal_.record("sdk", "attribution.log_impression_ironsource", {{"data", impression}});
    }
    Json get_limit_data_sharing() override {
        journal_.record("sdk", "attribution.get_limit_data_sharing");
        return limit_data_sharing_;
    }

private:
    Journal& journal_;
    // Stays false until `init` has run, so asking earlier gives false.
    bool limit_data_sharing_ = false;
};

class Simulator final : public AttributionSdk {
public:
    void set_debug_mode(bool) override { say("SetDebugMode"); }
    void init(const Account&) override { say("init"); }
    void log_event(const std::string&, const Json&) override { say("log_event"); }
    bool has(std::string_view) const override { return false; }
    void log_impression_ironsource(const Json&) override {}
    // Gives a JSON null, which a caller can tell from a real false.
    Json get_limit_data_sharing() override { return {}; }

private:
    static void say(std::string_view call) { print_error("WARNING: Singular.{} not available on simulator\n", call); }
};

}  // namespace

std::unique_ptr<AttributionSdk> make_attribution_sdk(Journal& journal) { return std::make_unique<StandIn>(journal); }

std::unique_ptr<AttributionSdk> make_simulator_attribution_sdk() { return std::make_unique<Simulator>(); }

}  // namespace nuffo
