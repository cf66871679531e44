#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/json.h"

namespace nuffo {

class Journal;

// A parameter whose kind the analytics service must not guess, such as a revenue.
struct TypedValue {
    std::variant<std::string, double> value;

    bool operator==(const TypedValue&) const = default;
};

using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string, TypedValue>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

Json params_to_json(const AnalyticsParams& params);

// The analytics plugin.
class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;

    virtual void init() = 0;
    virtual void set_debug_mode(bool on) = 0;
    virtual void log_event(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void log_typed_event(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void log_error(const std::string& text) = 0;
    virtual void log_screen(const std::string& name) = 0;
};

// The desktop's stand-in: it journals each call and sends nothing.
std::unique_ptr<FirebaseAnalytics> make_firebase_analytics(Journal& journal);

}  // namespace nuffo
