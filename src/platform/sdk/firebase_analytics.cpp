/*
 * Stands in for the analytics plugin by journalling each call under a "firebase." name. Event
 * parameters are first turned into one JSON object, each value by the visitor for its kind.
 */
#include "platform/sdk/firebase_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/journal.h"

namespace nuffo {
namespace {

// Overload choice does the sorting: a double or a TypedValue matches its own operator exactly and
// prefers it, while booleans, integers and texts fall to the generic one.
struct ValueToJson {
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(double number) const { return json_number(number); }
    // A typed 2.0 becomes {"value": 2, "kind": "double"}: the number loses its fraction on the
    // way, so the kind has to say what it was.
    Json operator()(const TypedValue& typed) const {
        return {{"value", std::visit(*this, typed.value)},
                {"kind", std::holds_alternative<double>(typed.value) ? "double" : "string"}};
    }
};

class StandIn final : public FirebaseAnalytics {
public:
    explicit StandIn(Journal& journal) : journal_(journal) {}

    void init() override { record("init", Json::object()); }
    void set_debug_mode(bool on) override { record("set_debug_mode", {{"on", on}}); }
    void log_event(const std::string& name, const AnalyticsParams& params) override {
        record("log_event", {{"name", name}, {"params", params_to_json(params)}});
    }
    void log_typed_event(const std::string& name, const AnalyticsParams& params) override {
        record("log_typed_event", {{"name", name}, {"params", params_to_json(params)}});
    }
    void log_error(const std::string& text) override { record("log_error", {{"text", text}}); }
    void log_screen(const std::string& name) override { record("log_screen", {{"name", name}}); }

private:
    void record(const std::string& call, const Json& data) { journal_.record("sdk", "firebase." + call, data); }

    Journal& journal_;
};

}  // namespace

Json params_to_json(const AnalyticsParams& params) {
    // Starts as an object so that no parameters give {} and not null.
    auto object = Json::object();
    for (const auto& [name, value] : params) object[name] = std::visit(ValueToJson{}, value);
    return object;
}

std::unique_ptr<FirebaseAnalytics> make_firebase_analytics(Journal& journal) {
    return std::make_unique<StandIn>(journal);
}

}  // namespace nuffo
