#include "platform/json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/text.h"

namespace nuffo {

std::optional<Json> parse_json(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool too_deep = false;
    const auto within_depth = [&too_deep](int depth, Json::parse_event_t, Json&) {
        too_deep = too_deep || depth > kMaxDepth;
        return !too_deep;
    };
    auto value = Json::parse(text, within_depth, /*allow_exceptions=*/false);
    if (too_deep || value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string to_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json json_number(double number) {
    constexpr double kLargestExactInteger = 0x1p53;
    if (!std::isfinite(number)) return 0;
    if (std::trunc(number) == number && std::abs(number) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

const Json& member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

bool is_set(const Json& value) { return !value.is_null() && value != false; }

std::optional<double> loose_number(const Json& value) {
    double number = NAN;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) {
        std::istringstream text(value.get<std::string>());
        if (char rest = 0; !(text >> number) || text >> rest) return std::nullopt;
    }
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::string> loose_text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return number_text(value.get<double>());
    return std::nullopt;
}

std::optional<Json> load_table(const Path& file, std::size_t bound) {
    const auto text = read_file(file, bound);
    return text ? parse_json(*text) : std::nullopt;
}

bool save_table(const Json& table, const Path& file, std::size_t bound) {
    const std::string text = to_text(table);
    return text.size() <= bound && write_file(file, text);
}

}  // namespace nuffo
